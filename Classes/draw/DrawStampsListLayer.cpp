// DrawStampsListLayer: one cell per stamp.
#include "draw/DrawStampsListLayer.h"

#include "draw/DrawWidgetParts.h"
#include "draw/ResourcesLoader.h"

namespace PimradDraw {

namespace {
// Fills the base grid with one cell per stamp, each built from a normal and a selected background
// carrying the same stamp picture.
const std::vector<int> kRows{4, 4, 4, 4, 4, 4};
constexpr float kStampScale = 0.45f;
}  // namespace

DrawStampsListLayer* DrawStampsListLayer::create(float width, float height) {
    return engine::createWith<DrawStampsListLayer>(
        [&](DrawStampsListLayer& l) { return l.initWithWidthAndHeight(width, height); });
}

bool DrawStampsListLayer::initWithWidthAndHeight(float width, float height) {
    // The base grid has to be set up before loadButtons hands it cells.
    if (!DrawCellGrid::initWithWidthAndHeight(width, height)) return false;
    loadButtons();
    return true;
}

void DrawStampsListLayer::loadButtons() {
    Cells cells;
    const auto& stamps = resources()->getStampFiles();
    for (std::size_t k = 0; k < stamps.size(); ++k) {
        const char* frame = stamps[k].fileName.c_str();
        engine::Scale9Sprite* normal = frameBackground("draw_xkd.png");
        addIcon(normal, frame, kStampScale);
        engine::Scale9Sprite* selected = frameBackground("draw_xjd.png");
        addIcon(selected, frame, kStampScale, 1);
        // The cell gets the stamp's position k in the resource list, not its position in cells, so
        // a cell that could not be made leaves the later numbers unchanged: stamp 6 is still made
        // with 6.
        if (JXPlusControlButton* cell = makeCell(static_cast<int>(k), normal, selected))
            cells.emplace_back(cell);
    }
    setAllButtons(cells);
    setLayout(kRows);
}

}  // namespace PimradDraw
