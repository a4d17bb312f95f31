// picture_gen: writes every placeholder picture of the manifest into an asset folder.
// Usage: picture_gen <manifest> <asset root>
#include "Canvas.h"
#include "FrameSheet.h"
#include "ImageWriter.h"
#include "Manifest.h"
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace picture_gen;

namespace {

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

bool isJpeg(const std::string& path) { return fs::path(path).extension() == ".jpg"; }

// A colour of its own for the n-th frame: hues a golden angle apart, so frames next to each
// other by name (a button and its selected or disabled look) never look alike.
Rgba frameColour(std::size_t n, Rgba base) {
    const float hue = std::fmod(static_cast<float>(n) * 137.508f, 360.0f) / 60.0f;
    const float c = 0.55f, m = 0.35f;
    const float x = c * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    auto byte = [&](float v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b), base.a};
}

// The text column of a sheet row: the frame list, then after ':' the frames the game tints,
// comma-separated; those stay white so that the tint shows as it is.
bool renderSheet(const PictureRow& row, const fs::path& manifestFolder, TextRenderer& text,
                 Canvas& sheet, std::string& error) {
    const std::size_t colon = row.text.find(':');
    const std::string list = row.text.substr(0, colon);
    std::set<std::string> white;
    if (colon != std::string::npos) {
        std::stringstream names(row.text.substr(colon + 1));
        for (std::string name; std::getline(names, name, ',');) white.insert(name);
    }
    const std::vector<SheetFrame> frames = readFrameList((manifestFolder / list).string(), error);
    if (!error.empty()) return false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const SheetFrame& f = frames[i];
        if (f.width <= 0 || f.height <= 0) continue;
        Canvas box(f.width, f.height);
        const Rgba colour =
            white.count(f.name) ? Rgba{255, 255, 255, row.colour.a} : frameColour(i, row.colour);
        box.drawShape(Shape::Rect, colour);
        text.drawCaption(box, stemOf(f.name), textColourOn(colour));
        sheet.copyFrom(box, f.x, f.y);
    }
    return true;
}

Canvas render(const PictureRow& row, TextRenderer& text) {
    Canvas canvas(row.width, row.height);
    canvas.drawShape(row.shape, row.colour);
    switch (row.shape) {
    case Shape::Digit:
        text.drawGlyphs(canvas, row.text.empty() ? stemOf(row.path) : row.text, row.colour);
        break;
    case Shape::Label: {
        // Label texts use '_' for a blank, since manifest fields cannot hold one.
        std::string caption = row.text;
        std::replace(caption.begin(), caption.end(), '_', ' ');
        if (caption.empty()) caption = stemOf(row.path);
        text.drawGlyphs(canvas, caption, row.colour);
        break;
    }
    case Shape::Disc:
    case Shape::Fill:
    case Shape::Sheet:
        break;  // no caption: a brush's colour is what it paints; a sheet's frames name themselves
    default:
        text.drawCaption(canvas, stemOf(row.path), textColourOn(row.colour));
        break;
    }
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <manifest> <asset root>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "picture_gen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    ManifestResult manifest = parseManifest(buffer.str());
    for (const auto& e : manifest.errors) std::fprintf(stderr, "%s:%s\n", argv[1], e.c_str());
    if (!manifest.errors.empty()) return 1;

    auto text = TextRenderer::create("DejaVu Sans");
    if (!text) {
        std::fprintf(stderr, "picture_gen: no font for DejaVu Sans\n");
        return 1;
    }
    const fs::path root(argv[2]);
    for (const PictureRow& row : manifest.rows) {
        const fs::path out = root / row.path;
        std::error_code ec;
        fs::create_directories(out.parent_path(), ec);
        Canvas canvas = render(row, *text);
        std::string error;
        if (row.shape == Shape::Sheet &&
            !renderSheet(row, fs::path(argv[1]).parent_path(), *text, canvas, error)) {
            std::fprintf(stderr, "picture_gen: %s: %s\n", row.path.c_str(), error.c_str());
            return 1;
        }
        bool ok = isJpeg(row.path) ? writeJpeg(canvas, out.string(), error)
                                   : writePng(canvas, out.string(), error);
        if (!ok) {
            std::fprintf(stderr, "picture_gen: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("picture_gen: %zu pictures\n", manifest.rows.size());
    return 0;
}
