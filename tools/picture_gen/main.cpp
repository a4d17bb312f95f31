// picture_gen: writes every placeholder picture of the manifest into an asset folder.
// Usage: picture_gen <manifest> <asset root>
#include "Canvas.h"
#include "ImageWriter.h"
#include "Manifest.h"
#include "TextRenderer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace picture_gen;

namespace {

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

bool isJpeg(const std::string& path) { return fs::path(path).extension() == ".jpg"; }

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
