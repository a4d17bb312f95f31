// DrawScene: building in order, the brush from the drawing state, the tool buttons, and
// leaving with the new picture.
#include "draw/DrawScene.h"

#include "draw/Brush.h"
#include "draw/DrawPensMenu.h"
#include "draw/DrawStampsMenu.h"
#include "draw/ResourcesLoader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/WVAD.h"
#include "foundation/WVLoadingIndicator.h"

#include <cmath>

namespace PimradDraw {

namespace {

// Set at the start of every init.
float topBarHeight = 57;
float adBarHeight = 50;

// Loaded in init and removed in the destructor from this one list, so an entry added here is
// handled at both ends.
constexpr const char* kFrameLists[] = {
    "DrawResources/ui/common.plist",
    "DrawResources/ui/draw.plist",
    "DrawResources/stamp/stamp.plist",
};
// init starts the timed event under this key and backButtonPressedCallback ends it, so both must
// use the same key.
constexpr const char* kTimedEvent = "DrawScene";
// Drawing order: bars cover the canvas where they overlap, and the canvas covers the background.
// With H = 480 the canvas reaches up to 423 while the top bar starts at 373. A menu goes above all
// of them.
constexpr int kBackgroundZ = 1, kCanvasZ = 2, kBarZ = 3, kMenuZ = 9999;
constexpr float kEraserStartScale = 3.0f;

engine::TouchDispatcher& touchDispatcher() {
    return engine::Director::getInstance()->getTouchDispatcher();
}

}  // namespace

// Wraps the layer in a scene for the director. Returns null when either can't be made.
engine::Scene* DrawScene::scene(DrawSceneDelegate* delegate) {
    DrawScene* layer = create(delegate);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->addChild(layer);
    return scene;
}

// Shows the loading indicator before the slow building starts, so every way out has to hide it
// again: init does so on success, the check below on failure.
DrawScene* DrawScene::create(DrawSceneDelegate* delegate) {
    WVLoadingIndicator::showLoadingIndicator();
    DrawScene* layer = engine::createWith<DrawScene>(
        [&](DrawScene& s) { return s.initWithDelegate(delegate); });
    // A successful init hides it itself, as its last step.
    if (!layer) WVLoadingIndicator::hideLoadingIndicator();
    return layer;
}

// The canvas leaves the touch dispatcher first, so that no touch is sent to it once it is gone.
// The frames are dropped before the texture sweep because cached frames keep their textures in
// use.
DrawScene::~DrawScene() {
    if (drawPenCanvas) touchDispatcher().removeDelegate(drawPenCanvas);
    auto& frames = engine::SpriteFrameCache::instance();
    for (const char* list : kFrameLists) frames.removeSpriteFramesFromFile(list);
    engine::TextureCache::instance().removeUnusedTextures();
}

bool DrawScene::initWithDelegate(DrawSceneDelegate* delegate) {
    // The delegate must be set before init runs, since init asks it for the background and the
    // earlier doodle.
    setDrawDelegate(delegate);
    return init();
}

// Starting tool settings. The scales 0.5 for the light and two-colour pens and 1.0 for the others
// all put the menu's width slider at 0.25, so each pen opens at the same slider position.
void DrawScene::resetState() {
    selectedButtonType = DrawTopBar::kPen;
    penType = 0;
    normalPenColorIndex = 3;
    lightPenColorIndex = 6;
    doubleColorPenColorIndex = 3;
    chalkPenColorIndex = 1;
    stampIndex = 0;
    normalPenScale = 1.0f;
    lightPenScale = 0.5f;
    doubleColorPenScale = 0.5f;
    chalkPenScale = 1.0f;
    randomColorPenScale = 1.0f;
    eraserScale = kEraserStartScale;
}

// The order matters: the bar heights and drawing state come before the widgets that read them, and
// the sprite frames before the top bar and its buttons. A missing ad bar, top bar or canvas
// doesn't make init fail.
bool DrawScene::init() {
    if (!Layer::init()) return false;
    WVAD::showAD(true);
    adBarHeight = 50;
    WVAD::logFlurryTimedEvent(kTimedEvent);
    setKeypadEnabled(true);
    topBarHeight = 57;
    resetState();
    shownPopLayer = nullptr;
    leaving = false;
    setTouchEnabled(true);

    auto& frames = engine::SpriteFrameCache::instance();
    for (const char* list : kFrameLists) frames.addSpriteFramesWithFile(list);

    const engine::Size size = getContentSize();
    const float W = size.width, H = size.height;

    adBarLayer = engine::LayerColor::create(engine::Color4B{128, 128, 128, 255}, W, adBarHeight);
    if (adBarLayer) {
        adBarLayer->setAnchorPoint(engine::Point(0, 0));
        adBarLayer->setPosition(0, H - adBarHeight);
        addChild(adBarLayer, kBarZ);
    }

    if (DrawTopBar* bar = DrawTopBar::create(W, topBarHeight)) {
        bar->setContentSize(engine::Size(W, topBarHeight));
        bar->setAnchorPoint(engine::Point(0, 0));
        // Directly under the ad bar: with H = 480 the bar spans 480 - 50 - 57 = 373 up to 430.
        bar->setPosition(0, H - adBarHeight - topBarHeight);
        setDrawTopBar(bar);
        // These two need the bar already stored by setDrawTopBar; without it they return and the
        // buttons get no target.
        loadTopbarPenButton();
        loadTopbarStampButton();
        bar->getBackButton()->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawScene::backButtonPressedCallback),
            engine::kControlEventTouchUpInside);
        bar->getEraserButton()->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawScene::eraserButtonPressedCallback),
            engine::kControlEventTouchUpInside);
        addChild(bar, kBarZ);
    }

    loadBackground();

    // Its lower-left corner at the scene's origin: a scene point is a canvas texel.
    DrawPenCanvas* canvas =
        DrawPenCanvas::create(static_cast<int>(W), static_cast<int>(H - topBarHeight));
    if (canvas) {
        canvas->setPosition(W / 2, (H - topBarHeight) / 2);
        if (drawDelegate) {
            engine::Node* cover = drawDelegate->coverDoodleNode(this);
            if (cover) {
                setDoodleCoverNode(cover);
                cover->removeFromParentAndCleanup(true);
            }
            // The earlier doodle, taken out of its old parent above, becomes the canvas's starting
            // content. Null is passed on when the delegate has none.
            canvas->setStartNode(cover);
        }
        addChild(canvas, kCanvasZ);
        setDrawPenCanvas(canvas);
        // Has to follow setDrawPenCanvas, because loadBursh does nothing while no canvas is
        // stored.
        loadBursh();
    }

    WVLoadingIndicator::hideLoadingIndicator();
    return true;
}

void DrawScene::setBackgroundNode(engine::Node* node) {
    backgroundNode = node;
}

// Borrows the background from the delegate and centres it on the same point as the canvas.
// backButtonPressedCallback hands the node back when the scene is left. Without a delegate or a
// node the scene simply has no background.
void DrawScene::loadBackground() {
    if (backgroundNode) {
        backgroundNode->removeFromParentAndCleanup(true);
        backgroundNode = nullptr;
    }
    if (!drawDelegate) return;
    engine::Node* node = drawDelegate->backgroundNode(this);
    if (!node) return;
    // Held while it moves from the display scene's tree into this one.
    engine::RefPtr<engine::Node> keep = node;
    setBackgroundNode(node);
    node->removeFromParentAndCleanup(true);
    const engine::Size size = getContentSize();
    node->setPosition(size.width / 2, (size.height - topBarHeight) / 2);
    addChild(node, kBackgroundZ);
}

// Registers the canvas, not this layer, as the receiver of touches. onExit and the destructor take
// it out again.
void DrawScene::registerWithTouchDispatcher() {
    if (drawPenCanvas) touchDispatcher().addStandardDelegate(drawPenCanvas, drawPenCanvas, 0);
}

void DrawScene::onExit() {
    // Off the stage the canvas takes no touches either.
    if (drawPenCanvas) touchDispatcher().removeDelegate(drawPenCanvas);
    Layer::onExit();
}

// Brings the pen button in line with the drawing state, at start and after each style report from
// the pens menu. Type and colour are set before the reload so that the button is rebuilt from the
// new values.
void DrawScene::loadTopbarPenButton() {
    if (!drawTopBar) return;
    drawTopBar->setSelectedButtonType(selectedButtonType);
    drawTopBar->setPenTypeSelectedIndex(penType);
    switch (penType) {
        case 0: drawTopBar->setPenColorSelectedIndex(normalPenColorIndex); break;
        case 1: drawTopBar->setPenColorSelectedIndex(lightPenColorIndex); break;
        case 2: drawTopBar->setPenColorSelectedIndex(doubleColorPenColorIndex); break;
        case 3: drawTopBar->setPenColorSelectedIndex(chalkPenColorIndex); break;
        // The random-colour pen has no colour index to pass on.
        default: break;
    }
    drawTopBar->reloadPenButton();
    // The target is added after the reload, to the button that getPenButton returns then. Adding
    // it earlier could leave the tap tied to a button the bar no longer shows.
    drawTopBar->getPenButton()->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&DrawScene::penButtonPressedCallback),
        engine::kControlEventTouchUpInside);
}

void DrawScene::loadTopbarStampButton() {
    if (!drawTopBar) return;
    drawTopBar->setStampSelectedIndex(stampIndex);
    drawTopBar->reloadStampButton();
    drawTopBar->getStampButton()->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&DrawScene::stampButtonPressedCallback),
        engine::kControlEventTouchUpInside);
}

// Makes a new brush from the drawing state and gives it to the canvas. State changes don't reach
// the canvas by themselves, so this must run after them: at start, when a menu closes and when the
// eraser is picked.
void DrawScene::loadBursh() {
    if (!drawPenCanvas) return;
    const ResourcesLoader* res = resources();
    auto used = [&](int index) { return entryAt(res->getUsedColors(), index); };
    Brush* brush = nullptr;
    if (selectedButtonType == DrawTopBar::kPen) {
        switch (penType) {
            case 0: {
                NormalPen* pen = NormalPen::create();
                pen->setColor(used(normalPenColorIndex));
                pen->setScale(normalPenScale);
                brush = pen;
                break;
            }
            case 1: {
                LightPen* pen = LightPen::create();
                // The picked colour tints both body and shadow, around a fixed white centre.
                pen->setMainColor(used(lightPenColorIndex));
                pen->setShadowColor(used(lightPenColorIndex));
                pen->setCenterColor(engine::Color3B{255, 255, 255});
                pen->setScale(lightPenScale);
                brush = pen;
                break;
            }
            case 2: {
                const DoubleColor& pair =
                    entryAt(res->getDoubleColors(), doubleColorPenColorIndex);
                DoubleColorPen* pen = DoubleColorPen::create();
                // In these pairs the first colour is the outside one, as setDoubleColorPenColor
                // also expects.
                pen->setOutsideColor(pair.first);
                pen->setInsideColor(pair.second);
                pen->setScale(doubleColorPenScale);
                brush = pen;
                break;
            }
            case 3: {
                ChalkPen* pen = ChalkPen::create();
                pen->setColor(used(chalkPenColorIndex));
                pen->setScale(chalkPenScale);
                brush = pen;
                break;
            }
            case 4: {
                RandomColorPen* pen = RandomColorPen::create();
                pen->setScale(randomColorPenScale);
                brush = pen;
                break;
            }
            default: break;
        }
    } else if (selectedButtonType == DrawTopBar::kStamp) {
        Stamp* stamp = Stamp::create();
        stamp->setFileName(entryAt(res->getStampFiles(), stampIndex).fileName);
        brush = stamp;
    } else if (selectedButtonType == DrawTopBar::kEraser) {
        Eraser* eraser = Eraser::create();
        eraser->setScale(eraserScale);
        brush = eraser;
    }
    // With no matching tool or pen type the canvas keeps the brush it had.
    if (brush) drawPenCanvas->setBrush(brush);
}

// --- tools ---------------------------------------------------------------------------

void DrawScene::penButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    if (drawTopBar) drawTopBar->setSelectedButtonType(DrawTopBar::kPen);
    // The tool changes at once, but the canvas keeps its old brush until the menu closes and
    // loadBursh runs.
    selectedButtonType = DrawTopBar::kPen;
    DrawPensMenu* menu = DrawPensMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(engine::menuSelector(&DrawScene::pensMenuClosedCallback));
    menu->setPenStyleChangedSelector(
        engine::menuSelector(&DrawScene::pensMenuPenStypeChangedCallback));
    // The menu edits this copy, and copyPenSettings brings it back. A new pen setting has to be
    // added to both copies and to DataControl, or it is lost when the menu opens or closes.
    DrawPensMenu::DataControl data;
    data.penType = penType;
    data.normalPenColorIndex = normalPenColorIndex;
    data.lightPenColorIndex = lightPenColorIndex;
    data.doubleColorPenColorIndex = doubleColorPenColorIndex;
    data.chalkPenColorIndex = chalkPenColorIndex;
    data.normalPenScale = normalPenScale;
    data.lightPenScale = lightPenScale;
    data.doubleColorPenScale = doubleColorPenScale;
    data.chalkPenScale = chalkPenScale;
    data.randomColorPenScale = randomColorPenScale;
    menu->setDataControl(data);
    showMenu(menu);
}

void DrawScene::stampButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    if (drawTopBar) drawTopBar->setSelectedButtonType(DrawTopBar::kStamp);
    selectedButtonType = DrawTopBar::kStamp;
    DrawStampsMenu* menu = DrawStampsMenu::create();
    if (!menu) return;
    menu->setListener(this);
    menu->setCloseSelector(engine::menuSelector(&DrawScene::stampsMenuClosedCallback));
    menu->setStampChangedSelector(
        engine::menuSelector(&DrawScene::stampsMenuPenStypeChangedCallback));
    // Opens the menu with the current stamp marked; the pick comes back through
    // stampsMenuPenStypeChangedCallback.
    menu->setSelectedIndex(stampIndex);
    showMenu(menu);
}

// Puts the menu in a drop-down layer over the whole scene and holds strokes until
// hidePopLayerCallback runs. If that layer can't be made, the method returns before holding
// anything, so drawing goes on as before.
void DrawScene::showMenu(engine::Node* menu) {
    const engine::Size size = getContentSize();
    JXDropDownPopLayer* pop = JXDropDownPopLayer::create(size.width, size.height);
    if (!pop) return;
    pop->setSubNode(menu);
    pop->setAnchorPoint(engine::Point(0, 0));
    pop->setPosition(0, 0);
    addChild(pop, kMenuZ);
    pop->show(true);
    shownPopLayer = pop;
    // A stroke begun before the menu opened must not go on painting under it.
    if (drawPenCanvas) drawPenCanvas->setStrokesHeld(true);
    pop->setWillHideTarget(this, engine::notificationSelector(&DrawScene::hidePopLayerCallback));
}

// The menu doesn't know its drop-down layer, so the layer is found as the menu's parent. A sender
// that is no node, or whose parent is no pop layer, is ignored.
void DrawScene::hideMenu(engine::Ref* menu) {
    auto* node = dynamic_cast<engine::Node*>(menu);
    if (!node) return;
    if (auto* pop = dynamic_cast<JXPopLayer*>(node->getParent())) pop->hide(true, true);
}

// A type or colour pick updates the state and the top bar only. The brush waits for the close
// report.
void DrawScene::pensMenuPenStypeChangedCallback(engine::Ref* sender) {
    if (auto* menu = dynamic_cast<DrawPensMenu*>(sender)) copyPenSettings(menu->dataControl);
    loadTopbarPenButton();
}

void DrawScene::pensMenuClosedCallback(engine::Ref* sender) {
    if (auto* menu = dynamic_cast<DrawPensMenu*>(sender)) {
        // Copied again at close because moving the width slider sends no report; without this, a
        // width changed just before closing would be lost. The copy must come before loadBursh,
        // which reads the scales.
        copyPenSettings(menu->dataControl);
        hideMenu(menu);
    }
    loadBursh();
}

// The only place that takes the stamp index from the menu; the close callback relies on it having
// been stored here.
void DrawScene::stampsMenuPenStypeChangedCallback(engine::Ref* sender) {
    if (auto* menu = dynamic_cast<DrawStampsMenu*>(sender)) stampIndex = menu->getSelectedIndex();
    loadTopbarStampButton();
}

void DrawScene::stampsMenuClosedCallback(engine::Ref* sender) {
    hideMenu(sender);
    loadBursh();
}

void DrawScene::copyPenSettings(const DrawPensMenu::DataControl& data) {
    penType = data.penType;
    normalPenColorIndex = data.normalPenColorIndex;
    lightPenColorIndex = data.lightPenColorIndex;
    doubleColorPenColorIndex = data.doubleColorPenColorIndex;
    chalkPenColorIndex = data.chalkPenColorIndex;
    normalPenScale = data.normalPenScale;
    lightPenScale = data.lightPenScale;
    doubleColorPenScale = data.doubleColorPenScale;
    chalkPenScale = data.chalkPenScale;
    randomColorPenScale = data.randomColorPenScale;
}

void DrawScene::eraserButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    if (drawTopBar) drawTopBar->setSelectedButtonType(DrawTopBar::kEraser);
    selectedButtonType = DrawTopBar::kEraser;
    // Each press returns the eraser to its starting size. There is no menu to wait for, so the
    // brush is changed right away.
    eraserScale = kEraserStartScale;
    loadBursh();
}

// Undoes showMenu: the back key leaves the scene again, and strokes are accepted again.
void DrawScene::hidePopLayerCallback(engine::Ref*) {
    shownPopLayer = nullptr;
    if (drawPenCanvas) drawPenCanvas->setStrokesHeld(false);
}

// --- leaving -------------------------------------------------------------------------

void DrawScene::saveCanvas() {
    // Without a canvas the cover node stays as it was, so the delegate gets back the doodle it
    // gave, or null.
    if (!drawPenCanvas) return;
    const engine::Size size = getContentSize();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture) return;
    // Cleared to full transparency, so places without paint let the background show through.
    picture->beginWithClear(0, 0, 0, 0);
    // Centred with its corner on a whole texel, as the canvas paints the picture back.
    const engine::Size& canvasSize = drawPenCanvas->getContentSize();
    // The picture has the full layer size while the canvas is 57 shorter. With heights 480 and
    // 423, floor(57 / 2) = 28 is the lower edge and 28 + 211.5 = 239.5 the centre. Without the
    // floor the edge would fall at 28.5, between two texels, and blur the picture.
    drawPenCanvas->setPosition(std::floor((size.width - canvasSize.width) / 2) + canvasSize.width / 2,
                               std::floor((size.height - canvasSize.height) / 2) + canvasSize.height / 2);
    engine::RenderTexture::visitNode(drawPenCanvas);
    picture->end();
    setDoodleCoverNode(picture);
}

void DrawScene::backButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    // The back button and the back key in one frame must not hand the picture back twice
    // nor pop the display scene too.
    if (leaving) return;
    leaving = true;
    // Must come before didDoodleFinish, which hands over the cover node that saveCanvas sets. The
    // scene is popped last, after everything that still reads its members.
    saveCanvas();
    WVAD::endFlurryTimedEvent(kTimedEvent);
    WVAD::showAD(false);
    if (drawDelegate) drawDelegate->didDoodleFinish(getBackgroundNode(), getDoodleCoverNode());
    engine::Director::getInstance()->popScene();
}

void DrawScene::keyBackClicked() {
    // While a menu is shown the back key belongs to it: the menu sends its own close report, and
    // the scene must not leave on the same key press.
    if (shownPopLayer) return;
    backButtonPressedCallback(nullptr, 0);
}

}  // namespace PimradDraw
