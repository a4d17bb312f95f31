// DrawTopBar: button layout, pen icon composition and the selected tool.
#include "draw/DrawTopBar.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"
#include "draw/ResourcesLoader.h"
#include "engine/render/Sprite.h"


namespace PimradDraw {

namespace {

// Builds each tool button from composed background pictures and keeps one tool selected at a time.
// A reload throws the old button away, draws a new one from the stored indices and passes it to
// placeButton(), which positions it and restores its selected look. setSelectedButtonType() moves
// the selection between existing buttons without rebuilding them. The x values here are left edges
// before scaling, 52 apart.
constexpr float kBackX = 4, kPenX = 56, kStampX = 108, kEraserX = 160;
constexpr float kPenIconScale = 0.7f, kPenIconSelectedScale = 1.0f;
constexpr float kStampIconScale = 0.5f, kStampIconSelectedScale = 0.65f;

// The pen type drawn in its colour, icons in their stacking order.
void addPenIcons(engine::Scale9Sprite* bg, int penType, int colorIndex, float scale) {
    const ResourcesLoader* res = resources();
    // Looked up only when a case calls it, because colorIndex means different lists for different
    // pens: for type 2 it picks a colour pair, and the default pen has no colour at all.
    auto used = [&] { return entryAt(res->getUsedColors(), colorIndex); };
    switch (penType) {
        case 0:
            addTintedIcon(bg, "draw_qbicd.png", scale, used());
            addIcon(bg, "draw_qbic.png", scale);
            break;
        case 1:
            addTintedIcon(bg, "draw_ygbicd.png", scale, used());
            addIcon(bg, "draw_ygbic.png", scale);
            addTintedIcon(bg, "draw_ygbicg.png", scale, used());
            break;
        case 2: {
            // One index gives both tints: the first colour goes to the first part of the icon and
            // the second to the other, with the untinted picture added last.
            const DoubleColor& pair = entryAt(res->getDoubleColors(), colorIndex);
            addTintedIcon(bg, "draw_ssicd1.png", scale, pair.first);
            addTintedIcon(bg, "draw_ssicd2.png", scale, pair.second);
            addIcon(bg, "draw_ssic.png", scale);
            break;
        }
        case 3:
            addTintedIcon(bg, "draw_fbicd.png", scale, used());
            addIcon(bg, "draw_fbic.png", scale);
            break;
        default:
            addIcon(bg, "draw_sbic.png", scale);
            break;
    }
}

}  // namespace

DrawTopBar* DrawTopBar::create(float width, float height) {
    return engine::createWith<DrawTopBar>(
        [&](DrawTopBar& bar) { return bar.initWithWidthAndHeight(width, height); });
}

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    if (!Layer::init()) return false;
    // The tool and indices are set before the reloads below, which read them. With kNone no button
    // starts out selected.
    selectedButtonType = kNone;
    penTypeSelectedIndex = 0;
    penColorSelectedIndex = 0;
    stampSelectedIndex = 0;
    // The size must be set before any button is placed, as placeButton() centres buttons on the
    // content height.
    setContentSize(engine::Size(width, height));
    if (engine::Sprite* strip = engine::Sprite::create("DrawResources/ui/draw_xdt.png")) {
        strip->setPosition(width / 2, height / 2);
        addChild(strip, -1);
    }
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

// Gives null for kNone and unknown types, and also while a tool's button has not been built, so
// callers check the result.
DrawTopBarButton* DrawTopBar::toolButton(int type) const {
    switch (type) {
        case kPen: return penButton;
        case kStamp: return stampButton;
        case kEraser: return eraserButton;
        default: return nullptr;
    }
}

// Going from pen (0) to eraser (2) deselects penButton and then selects eraserButton. Passing
// kNone only deselects, as no button belongs to it.
void DrawTopBar::setSelectedButtonType(int type) {
    if (type == selectedButtonType) return;
    const int old = selectedButtonType;
    selectedButtonType = type;
    if (old >= 0)
        if (DrawTopBarButton* b = toolButton(old)) b->setSelected(false);
    if (DrawTopBarButton* b = toolButton(type)) b->setSelected(true);
}

void DrawTopBar::placeButton(engine::ControlButton* button, float x, int type) {
    // Anchored at the middle of the left edge, so x is where the button starts, whatever its
    // width.
    button->setAnchorPoint(engine::Point(0, 0.5f));
    button->setPosition(scaled(x), getContentSize().height / 2);
    button->setZoomOnTouchDown(false);
    addChild(button, 0);
    // The type >= 0 test keeps the back button out: it is placed with kNone (-1), which equals
    // selectedButtonType while no tool is chosen and would otherwise show it selected.
    if (type >= 0 && type == selectedButtonType) button->setSelected(true);
}

void DrawTopBar::reloadBackButton() {
    // The child list holds the old button, so it is removed while the pointer still refers to it;
    // on the first load the pointer is null and there is nothing to remove.
    if (backButton) removeChild(backButton, true);
    backButton = engine::ControlButton::create();
    engine::Scale9Sprite* normal = frameBackground("draw_zfh1.png");
    addIcon(normal, "draw_jtz.png", 1.0f);
    engine::Scale9Sprite* pressed = frameBackground("draw_zfh2.png");
    addIcon(pressed, "draw_jtz.png", 0.9f);
    setButtonBackground(backButton, normal, engine::kControlStateNormal);
    // The back button is no tool and has no selected look; its second picture is for the pressed
    // state, with the arrow shrunk to 0.9.
    setButtonBackground(backButton, pressed, engine::kControlStateHighlighted);
    placeButton(backButton, kBackX, kNone);
}

void DrawTopBar::reloadPenButton() {
    if (penButton) removeChild(penButton, true);
    penButton = DrawTopBarButton::create();
    engine::Scale9Sprite* normal = frameBackground("draw_zjt1.png");
    // Both backgrounds get the same pen and colour and differ in frame and icon size: 0.7
    // normally, 1.0 when selected.
    addPenIcons(normal, penTypeSelectedIndex, penColorSelectedIndex, kPenIconScale);
    engine::Scale9Sprite* selected = frameBackground("draw_zjtd.png");
    addPenIcons(selected, penTypeSelectedIndex, penColorSelectedIndex, kPenIconSelectedScale);
    setButtonBackground(penButton, normal, engine::kControlStateNormal);
    setButtonBackground(penButton, selected, engine::kControlStateSelected);
    placeButton(penButton, kPenX, kPen);
}

void DrawTopBar::reloadStampButton() {
    if (stampButton) removeChild(stampButton, true);
    stampButton = DrawTopBarButton::create();
    const auto& stamps = resources()->getStampFiles();
    // Uses the index stored by the setter, so a new stamp shows only once this reload runs after
    // it.
    const std::string& frame = entryAt(stamps, stampSelectedIndex).fileName;
    engine::Scale9Sprite* normal = frameBackground("draw_zjt1.png");
    addIcon(normal, frame.c_str(), kStampIconScale);
    engine::Scale9Sprite* selected = frameBackground("draw_zjtd.png");
    addIcon(selected, frame.c_str(), kStampIconSelectedScale);
    setButtonBackground(stampButton, normal, engine::kControlStateNormal);
    setButtonBackground(stampButton, selected, engine::kControlStateSelected);
    placeButton(stampButton, kStampX, kStamp);
}

void DrawTopBar::reloadEraserButton() {
    if (eraserButton) removeChild(eraserButton, true);
    eraserButton = DrawTopBarButton::create();
    engine::Scale9Sprite* normal = frameBackground("draw_zjt1.png");
    addIcon(normal, "draw_xp.png", kPenIconScale);
    engine::Scale9Sprite* selected = frameBackground("draw_zjtd.png");
    addIcon(selected, "draw_xp.png", kPenIconSelectedScale);
    setButtonBackground(eraserButton, normal, engine::kControlStateNormal);
    setButtonBackground(eraserButton, selected, engine::kControlStateSelected);
    // Passing kEraser lets a rebuilt button come back selected if the eraser is the current tool.
    placeButton(eraserButton, kEraserX, kEraser);
}

}  // namespace PimradDraw
