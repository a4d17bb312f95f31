// DrawPensListLayer: the cells of each pen type's colours.
#include "draw/DrawPensListLayer.h"

#include "draw/DrawWidgetParts.h"
#include "draw/ResourcesLoader.h"

namespace PimradDraw {

namespace {

// Row lengths for setLayout: four sixes place 24 colour cells, and kSingleRow places the one
// random-colour cell.
const std::vector<int> kColourRows{6, 6, 6, 6};
const std::vector<int> kSingleRow{1};


// The swatch of one colour entry in a cell background, `drop` points lower when selected.
void addSwatch(engine::Scale9Sprite* bg, int penType, const engine::Color3B& colour,
               const engine::Color3B& outside, float drop) {
    // Only the two-colour pen uses `outside`: it adds two tinted pictures, the inner colour first
    // and the outer one after it. A type without a case leaves the background bare.
    switch (penType) {
        case DrawPensListLayer::kNormal:
            addTintedIcon(bg, "draw_qbbc.png", 1.0f, colour, drop);
            break;
        case DrawPensListLayer::kLight:
            addTintedIcon(bg, "draw_scb.png", 0.6f, colour, drop);
            break;
        case DrawPensListLayer::kDoubleColor:
            addTintedIcon(bg, "draw_sscb1.png", 1.0f, colour, drop);
            addTintedIcon(bg, "draw_sscb2.png", 1.0f, outside, drop);
            break;
        case DrawPensListLayer::kChalk:
            addTintedIcon(bg, "draw_fbbc.png", 1.0f, colour, drop);
            break;
        default:
            break;
    }
}

// How far the swatch moves down in a selected cell; the normal background passes 0 instead.
float dropOf(int penType) {
    switch (penType) {
        case DrawPensListLayer::kDoubleColor: return 2;
        case DrawPensListLayer::kChalk: return 4;
        default: return 1;
    }
}

}  // namespace

DrawPensListLayer* DrawPensListLayer::create(float width, float height) {
    return engine::createWith<DrawPensListLayer>(
        [&](DrawPensListLayer& l) { return l.initWithWidthAndHeight(width, height); });
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    if (!DrawCellGrid::initWithWidthAndHeight(width, height)) return false;
    // -1 matches no pen type, so the call below gets past setPenType's same-type check. Were
    // kNormal already stored here, that call would return at once and build no cells.
    penType = -1;
    setPenType(kNormal);
    return true;
}

// A cell's index is its entry's position in the loader's file list. DrawPensMenu uses that same
// index to look up the colour in getUsedColors or getDoubleColors, so the lists must keep the same
// order.
void DrawPensListLayer::setPenType(int type) {
    if (type == penType) return;
    penType = type;
    const ResourcesLoader* res = resources();

    // The colours of each entry: the swatch's tint, and the outer one of a colour pair.
    std::vector<std::pair<engine::Color3B, engine::Color3B>> entries;
    switch (type) {
        case kNormal:
            for (const auto& f : res->getNormalPenFiles()) entries.emplace_back(f.color, f.color);
            break;
        case kLight:
            for (const auto& f : res->getLightPenFiles()) entries.emplace_back(f.color, f.color);
            break;
        // The pair holds the inside colour first. The pairs of getDoubleColors run the other way
        // round, outside first.
        case kDoubleColor:
            for (const auto& f : res->getDoubleColorPenFiles())
                entries.emplace_back(f.insideColor, f.outsideColor);
            break;
        case kChalk:
            for (const auto& f : res->getChalkPenFiles()) entries.emplace_back(f.color, f.color);
            break;
        default:
            break;
    }

    Cells cells;
    // The random-colour pen has no entries to loop over, so its one cell is made here, with index
    // 0 and no selected background.
    if (type == kRandomColor) {
        if (JXPlusControlButton* cell = makeCell(0, frameBackground("draw_cbd.png"), nullptr))
            cells.emplace_back(cell);
        setAllButtons(cells);
        setLayout(kSingleRow);
        return;
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        engine::Scale9Sprite* normal = frameBackground("draw_xzd1.png");
        addSwatch(normal, type, entries[k].first, entries[k].second, 0);
        engine::Scale9Sprite* selected = frameBackground("draw_xzd.png");
        addSwatch(selected, type, entries[k].first, entries[k].second, dropOf(type));
        if (JXPlusControlButton* cell = makeCell(static_cast<int>(k), normal, selected))
            cells.emplace_back(cell);
    }
    setAllButtons(cells);
    setLayout(kColourRows);
}

}  // namespace PimradDraw
