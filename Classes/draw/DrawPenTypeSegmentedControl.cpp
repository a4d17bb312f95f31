// DrawPenTypeSegmentedControl: the five type buttons and their tinted pen pictures.
#include "draw/DrawPenTypeSegmentedControl.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"
#include "draw/JXPlusControlButton.h"

namespace PimradDraw {

namespace {
// Builds five pen buttons in a row, each with a normal and a selected background, and shows the
// chosen pen by disabling its button. init layers icons on the backgrounds and keeps pointers to
// those that take a colour; the colour setters tint the normal and the selected copy together, so
// both match whichever is showing. A touch-down reaches segButtonPressedCallback, which finds the
// button's index, selects it and reports. The button tables in setSelectedIndex and the callback
// must keep the same order; the indices 0 to 4 equal the BrushType values of the pens.
constexpr float kWidth = 264, kHeight = 54;
constexpr float kNormalScale = 0.58f, kSelectedScale = 0.82f;
// The positions mirror each other around 132, half of kWidth: 27 + 237 and 80 + 184 both make 264.
constexpr float kButtonX[] = {27, 80, 132, 184, 237};

void tint(engine::Sprite* s, const engine::Color3B& c) {
    // The null check lets a colour setter run when a layer has no sprite.
    if (s) s->setColor(c);
}
}  // namespace

DrawPenTypeSegmentedControl* DrawPenTypeSegmentedControl::create() {
    return engine::createObject<DrawPenTypeSegmentedControl>();
}

JXMenuControlButton* DrawPenTypeSegmentedControl::addTypeButton(engine::Scale9Sprite* normal,
                                                                 engine::Scale9Sprite* selected,
                                                                 float x) {
    JXPlusControlButton* button = JXPlusControlButton::create();
    // init stores a null result and carries on; setSelectedIndex checks for null before it uses a
    // button.
    if (!button) return nullptr;
    setButtonBackground(button, normal, engine::kControlStateNormal);
    // The selected look belongs to the disabled state because setSelectedIndex marks a pen by
    // disabling its button.
    setButtonBackground(button, selected, engine::kControlStateDisabled);
    button->setPosition(scaled(x), scaled(kHeight / 2));
    button->setZoomOnTouchDown(false);
    button->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&DrawPenTypeSegmentedControl::segButtonPressedCallback),
        engine::kControlEventTouchDown);
    addChild(button);
    return button;
}

bool DrawPenTypeSegmentedControl::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(scaled(kWidth), scaled(kHeight)));

    engine::Scale9Sprite* n = frameBackground("draw_uiz.png");
    // The tintable layer is added before the fixed picture, and only the tintable one is kept, for
    // setNormalPenColor.
    normalPenColorSprN = addIcon(n, "draw_qbicd.png", kNormalScale);
    addIcon(n, "draw_qbic.png", kNormalScale);
    engine::Scale9Sprite* d = frameBackground("draw_uizd.png");
    normalPenColorSprD = addIcon(d, "draw_qbicd.png", kSelectedScale);
    addIcon(d, "draw_qbic.png", kSelectedScale);
    normalPenButton = addTypeButton(n, d, kButtonX[0]);

    n = frameBackground("draw_uizj.png");
    lightPenColorSprN = addIcon(n, "draw_ygbicd.png", kNormalScale);
    addIcon(n, "draw_ygbic.png", kNormalScale);
    // This pen has two tintable layers, one added on each side of the fixed picture;
    // setLightPenColor gives both the same colour.
    lightPenLightSprN = addIcon(n, "draw_ygbicg.png", kNormalScale);
    d = frameBackground("draw_uizjd.png");
    lightPenColorSprD = addIcon(d, "draw_ygbicd.png", kSelectedScale);
    addIcon(d, "draw_ygbic.png", kSelectedScale);
    lightPenLightSprD = addIcon(d, "draw_ygbicg.png", kNormalScale);
    lightPenButton = addTypeButton(n, d, kButtonX[1]);

    n = frameBackground("draw_uizj.png");
    // The first layer takes the first colour of setDoubleColorPenColor and the second layer the
    // second, so their order matters.
    doubleColorPenColor1SprN = addIcon(n, "draw_ssicd1.png", kNormalScale);
    doubleColorPenColor2SprN = addIcon(n, "draw_ssicd2.png", kNormalScale);
    addIcon(n, "draw_ssic.png", kNormalScale);
    d = frameBackground("draw_uizjd.png");
    doubleColorPenColor1SprD = addIcon(d, "draw_ssicd1.png", kSelectedScale);
    doubleColorPenColor2SprD = addIcon(d, "draw_ssicd2.png", kSelectedScale);
    addIcon(d, "draw_ssic.png", kSelectedScale);
    doubleColorPenButton = addTypeButton(n, d, kButtonX[2]);

    n = frameBackground("draw_uizj.png");
    chalkPenColorSprN = addIcon(n, "draw_fbicd.png", kNormalScale);
    addIcon(n, "draw_fbic.png", kNormalScale);
    d = frameBackground("draw_uizjd.png");
    chalkPenColorSprD = addIcon(d, "draw_fbicd.png", kSelectedScale);
    addIcon(d, "draw_fbic.png", kSelectedScale);
    chalkPenButton = addTypeButton(n, d, kButtonX[3]);

    n = frameBackground("draw_uiy.png");
    // This pen has no colour of its own to show, so no layer pointer is kept and there is no
    // setter for it.
    addIcon(n, "draw_sbic.png", kNormalScale);
    d = frameBackground("draw_uiyd.png");
    addIcon(d, "draw_sbic.png", kSelectedScale);
    randomColorPenButton = addTypeButton(n, d, kButtonX[4]);

    // Starting from -1 makes the call below a real change; with 0 it would return early and the
    // first button would stay enabled.
    selectedIndex = -1;
    setSelectedIndex(0);
    return true;
}

void DrawPenTypeSegmentedControl::setSelectedIndex(int i) {
    if (i == selectedIndex) return;
    JXMenuControlButton* buttons[] = {normalPenButton, lightPenButton, doubleColorPenButton,
                                      chalkPenButton, randomColorPenButton};
    auto at = [&](int k) -> JXMenuControlButton* {
        // An index outside 0 to 4 gives null: it is still stored, the old button is enabled, and
        // no button looks selected.
        return k >= 0 && k < 5 ? buttons[k] : nullptr;
    };
    const int old = selectedIndex;
    selectedIndex = i;
    if (old >= 0)
        if (JXMenuControlButton* b = at(old)) b->setEnabled(true);
    if (JXMenuControlButton* b = at(i)) b->setEnabled(false);
}

void DrawPenTypeSegmentedControl::setNormalPenColor(const engine::Color3B& c) {
    tint(normalPenColorSprN, c);
    tint(normalPenColorSprD, c);
}

void DrawPenTypeSegmentedControl::setLightPenColor(const engine::Color3B& c) {
    tint(lightPenColorSprN, c);
    tint(lightPenColorSprD, c);
    // The button shows a single colour on its colour and light layers, although a LightPen brush
    // holds three.
    tint(lightPenLightSprN, c);
    tint(lightPenLightSprD, c);
}

void DrawPenTypeSegmentedControl::setDoubleColorPenColor(const engine::Color3B& c1,
                                                         const engine::Color3B& c2) {
    tint(doubleColorPenColor1SprN, c1);
    tint(doubleColorPenColor1SprD, c1);
    tint(doubleColorPenColor2SprN, c2);
    tint(doubleColorPenColor2SprD, c2);
}

void DrawPenTypeSegmentedControl::setChalkPenColor(const engine::Color3B& c) {
    tint(chalkPenColorSprN, c);
    tint(chalkPenColorSprD, c);
}

void DrawPenTypeSegmentedControl::segButtonPressedCallback(engine::Ref* sender,
                                                           engine::ControlEvent) {
    const engine::Ref* buttons[] = {normalPenButton, lightPenButton, doubleColorPenButton,
                                    chalkPenButton, randomColorPenButton};
    for (int k = 0; k < 5; ++k) {
        // The sender is matched by pointer; one that is not in the table changes nothing and sends
        // no report.
        if (buttons[k] != sender) continue;
        // The new index is in place before the report, so the listener can read it from the
        // control it is given.
        setSelectedIndex(k);
        report(listener, valueChangedSelector, this);
        return;
    }
}

}  // namespace PimradDraw
