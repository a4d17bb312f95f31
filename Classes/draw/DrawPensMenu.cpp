// DrawPensMenu: panel building, the width mapping and the report sequences.
#include "draw/DrawPensMenu.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"
#include "draw/JXMenuControlButton.h"
#include "draw/ResourcesLoader.h"
#include "draw/StarsBar.h"

namespace PimradDraw {

namespace {

// Title keys per pen type: as the menu opens, and after a type pick (capital P there).
constexpr const char* kOpenTitles[] = {"Pencil", "Highlighter", "Two-color pen", "Chalk", "Color Pen"};
// Both title tables are indexed by pen type, so their order must follow
// DrawPensListLayer::PenType.
constexpr const char* kPickTitles[] = {"Pencil", "Highlighter", "Two-color Pen", "Chalk", "Color Pen"};

// Taking the table by reference to an array of five makes the compiler reject one of another
// length. A type outside 0..4 gets the first title.
const char* titleOf(const char* const (&titles)[5], int penType) {
    return penType >= 0 && penType < 5 ? titles[penType] : titles[0];
}

// The light and two-colour pens draw at half the scale of the others.
bool halfWidth(int penType) {
    return penType == DrawPensListLayer::kLight || penType == DrawPensListLayer::kDoubleColor;
}

}  // namespace

DrawPensMenu* DrawPensMenu::create() {
    return engine::createObject<DrawPensMenu>();
}

// The slider's 0..1 becomes 0.5..2.5, or 0.25..1.25 for the half-width pens. At v = 0.25 a normal
// pen gets 2 * 0.25 + 0.5 = 1.0 and a light pen gets 0.5.
float DrawPensMenu::scaleForSliderValue(int penType, float v) {
    const float s = 2 * v + 0.5f;
    return halfWidth(penType) ? s / 2 : s;
}

// The exact inverse of scaleForSliderValue, and the two must change together. A light pen of scale
// 0.5 gives (2 * 0.5 - 0.5) / 2 = 0.25, the same slider position as a normal pen of scale 1.0.
float DrawPensMenu::sliderValueForScale(int penType, float scale) {
    return halfWidth(penType) ? (2 * scale - 0.5f) / 2 : (scale - 0.5f) / 2;
}

// Fails only when the base layer or the panel picture fails. Any other widget that can't be made
// is left out, which is why the methods below test their widget pointers before use.
bool DrawPensMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const engine::Size size = getContentSize();
    const float W = size.width, H = size.height;

    engine::Sprite* panel = engine::Sprite::create("DrawResources/ui/draw_uibg3.png");
    if (!panel) return false;
    panel->setPosition(W / 2, H / 2 - scaled(35));
    addChild(panel, -999);
    const engine::Size bsize = panel->getContentSize();
    const float bw = bsize.width, bh = bsize.height;

    if (JXMenuControlButton* close = makeCloseButton()) {
        // The close button is a child of the layer, not of the panel, so its place is worked out
        // from the layer's centre. The panel itself sits 35 lower than centre, so a drop of 50
        // leaves the button 15 below the panel's top edge, matching the 15 from its right edge.
        close->setPosition((W + bw) / 2 - scaled(15), (H + bh) / 2 - scaled(50));
        close->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawPensMenu::closeButtonPressedCallback),
            engine::kControlEventTouchUpInside);
        addChild(close, 999);
    }

    if (JXSticker* title = makeTitleSticker(kOpenTitles[0])) {
        title->setPosition(bw / 2, bh - scaled(34));
        panel->addChild(title, 0);
        setTitleSticker(title);
    }
    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(bw / 2, bh - scaled(16));
        panel->addChild(stars, 0);
    }

    // Track and progress are sprites created without a picture; the size set below is what gives
    // the slider its 170 x 37 area.
    engine::Sprite* track = engine::Sprite::create();
    engine::Sprite* progress = engine::Sprite::create();
    engine::Sprite* thumb = engine::Sprite::createWithSpriteFrameName("draw_tan.png");
    if (track && progress && thumb) {
        track->setContentSize(engine::Size(scaled(170), scaled(37)));
        progress->setContentSize(engine::Size(scaled(170), scaled(37)));
        if (engine::ControlSlider* slider = engine::ControlSlider::create(track, progress, thumb)) {
            slider->setDefaultTouchPriority(-128);
            slider->setMinimumValue(0);
            slider->setMaximumValue(1);
            slider->setValue(0.5f);
            slider->setAnchorPoint(engine::Point(0.5f, 0.5f));
            slider->setPosition(bw / 2 - scaled(28), scaled(72));
            panel->addChild(slider, 0);
            setPenWidthSlider(slider);
        }
    }

    if (engine::Sprite* dot = engine::Sprite::create("DrawResources/brush/pen_brush_1.png")) {
        dot->setColor(engine::Color3B{255, 255, 255});
        dot->setPosition(bw / 2 + scaled(100), scaled(72));
        panel->addChild(dot, 0);
        setPenWidthIndicator(dot);
    }
    // Attached only now: the first value above must not reach an indicator that does not
    // exist yet.
    if (penWidthSlider)
        penWidthSlider->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawPensMenu::penWidthSliderValueChangedCallback),
            engine::kControlEventValueChanged);

    if (DrawPenTypeSegmentedControl* types = DrawPenTypeSegmentedControl::create()) {
        types->setAnchorPoint(engine::Point(0.5f, 0.5f));
        types->setPosition(bw / 2, bh - scaled(68));
        types->setListener(this);
        types->setValueChangedSelector(
            engine::menuSelector(&DrawPensMenu::penTypeSegmentedControlValueChangedCallback));
        panel->addChild(types, 0);
        setPenTypeSegmentedControl(types);
    }

    if (DrawPensListLayer* grid = DrawPensListLayer::create(scaled(250), scaled(210))) {
        grid->setAnchorPoint(engine::Point(0.5f, 0.5f));
        grid->setPosition(bw / 2, bh / 2);
        grid->setListener(this);
        grid->setValueChangedSelector(
            engine::menuSelector(&DrawPensMenu::drawPensListLayerValueChangedCallback));
        panel->addChild(grid, 0);
        setDrawPensListLayer(grid);
    }
    return true;
}

// Returns a reference into the working copy so that the slider callback can assign through it.
// Normal and unknown types share the default case.
float& DrawPensMenu::scaleOf(int penType) {
    switch (penType) {
        case DrawPensListLayer::kLight: return dataControl.lightPenScale;
        case DrawPensListLayer::kDoubleColor: return dataControl.doubleColorPenScale;
        case DrawPensListLayer::kChalk: return dataControl.chalkPenScale;
        case DrawPensListLayer::kRandomColor: return dataControl.randomColorPenScale;
        default: return dataControl.normalPenScale;
    }
}

// The random-colour pen stores no colour index; 0 selects its single cell.
int DrawPensMenu::colorIndexOf(int penType) const {
    switch (penType) {
        case DrawPensListLayer::kNormal: return dataControl.normalPenColorIndex;
        case DrawPensListLayer::kLight: return dataControl.lightPenColorIndex;
        case DrawPensListLayer::kDoubleColor: return dataControl.doubleColorPenColorIndex;
        case DrawPensListLayer::kChalk: return dataControl.chalkPenColorIndex;
        default: return 0;
    }
}

// dataControl.penType must already equal penType here: setValue runs the slider callback, which
// writes to the scale of dataControl.penType. With the old type still stored, the new pen's width
// would overwrite the old pen's.
void DrawPensMenu::showWidth(int penType) {
    const float v = sliderValueForScale(penType, scaleOf(penType));
    // Raises value-changed, which writes back the same scale and sets the indicator.
    if (penWidthSlider) penWidthSlider->setValue(v);
    // The indicator uses the undivided scale for all pens, so a light pen of scale 0.5 shows its
    // dot at 2 * 0.25 + 0.5 = 1.0. Setting it here also covers a menu without a slider.
    if (penWidthIndicator) penWidthIndicator->setScale(2 * v + 0.5f);
}

// The working copy is replaced first because showWidth, further down, reads and writes it. Nothing
// here reports to the listener.
void DrawPensMenu::setDataControl(const DataControl& d) {
    dataControl = d;
    const ResourcesLoader* res = resources();
    const auto& used = res->getUsedColors();
    const auto& pairs = res->getDoubleColors();
    if (penTypeSegmentedControl) {
        penTypeSegmentedControl->setSelectedIndex(d.penType);
        penTypeSegmentedControl->setNormalPenColor(entryAt(used, d.normalPenColorIndex));
        penTypeSegmentedControl->setLightPenColor(entryAt(used, d.lightPenColorIndex));
        const DoubleColor& pair = entryAt(pairs, d.doubleColorPenColorIndex);
        penTypeSegmentedControl->setDoubleColorPenColor(pair.first, pair.second);
        penTypeSegmentedControl->setChalkPenColor(entryAt(used, d.chalkPenColorIndex));
    }
    if (drawPensListLayer) {
        // The type comes before the index: building another type's cells drops the selection, so
        // an index set earlier would be lost.
        drawPensListLayer->setPenType(d.penType);
        drawPensListLayer->setSelectedIndex(colorIndexOf(d.penType));
    }
    showWidth(d.penType);
    setTitleText(titleSticker, titleOf(kOpenTitles, d.penType));
}

// Stores the new width in the working copy without reporting it. The listener gets it with the
// next report, at the latest when the menu closes.
void DrawPensMenu::penWidthSliderValueChangedCallback(engine::Ref*, engine::ControlEvent) {
    if (!penWidthSlider || closing) return;
    const float v = penWidthSlider->getValue();
    scaleOf(dataControl.penType) = scaleForSliderValue(dataControl.penType, v);
    if (penWidthIndicator) penWidthIndicator->setScale(2 * v + 0.5f);
}

// Each pen type keeps its own colour index and width, so a type pick brings back what that pen
// last used. The report goes out last, when the working copy and widgets agree, and the menu stays
// open for a colour pick.
void DrawPensMenu::penTypeSegmentedControlValueChangedCallback(engine::Ref*) {
    if (!penTypeSegmentedControl || closing) return;
    const int type = penTypeSegmentedControl->getSelectedIndex();
    dataControl.penType = type;
    if (drawPensListLayer) {
        // Rebuilds the cells from inside the type button's touch-down.
        drawPensListLayer->setPenType(type);
        drawPensListLayer->setSelectedIndex(colorIndexOf(type));
    }
    showWidth(type);
    setTitleText(titleSticker, titleOf(kPickTitles, type));
    report(listener, penStyleChangedSelector, this);
}

// Stores the picked index for the current type, recolours that type's button, then reports the
// style and closes. The random-colour pen takes the default case: it has nothing to store, but its
// cell still reports and closes.
void DrawPensMenu::drawPensListLayerValueChangedCallback(engine::Ref*) {
    if (!drawPensListLayer || closing) return;
    const int i = drawPensListLayer->getSelectedIndex();
    const ResourcesLoader* res = resources();
    switch (dataControl.penType) {
        case DrawPensListLayer::kNormal:
            dataControl.normalPenColorIndex = i;
            if (penTypeSegmentedControl)
                penTypeSegmentedControl->setNormalPenColor(entryAt(res->getUsedColors(), i));
            break;
        case DrawPensListLayer::kLight:
            dataControl.lightPenColorIndex = i;
            if (penTypeSegmentedControl)
                penTypeSegmentedControl->setLightPenColor(entryAt(res->getUsedColors(), i));
            break;
        case DrawPensListLayer::kDoubleColor: {
            dataControl.doubleColorPenColorIndex = i;
            const DoubleColor& pair = entryAt(res->getDoubleColors(), i);
            if (penTypeSegmentedControl) penTypeSegmentedControl->setDoubleColorPenColor(pair.first, pair.second);
            break;
        }
        case DrawPensListLayer::kChalk:
            dataControl.chalkPenColorIndex = i;
            if (penTypeSegmentedControl)
                penTypeSegmentedControl->setChalkPenColor(entryAt(res->getUsedColors(), i));
            break;
        default:
            break;
    }
    // The listener closes the menu on the second report.
    engine::KeepAlive self(this);
    // The style report must come before the close report, since the listener updates its top bar
    // only on the first. `self` keeps this menu alive for the second call, which still reads its
    // members.
    report(listener, penStyleChangedSelector, this);
    reportClose();
}

void DrawPensMenu::closeButtonPressedCallback(engine::Ref*, engine::ControlEvent) { reportClose(); }

void DrawPensMenu::keyBackClicked() { reportClose(); }

void DrawPensMenu::reportClose() {
    if (closing) return;
    // Set before reporting, so a second close request raised from inside the listener's callback
    // stops at the check above.
    closing = true;
    report(listener, closeSelector, this);
}

}  // namespace PimradDraw
