// CS_BloodTestScene: the field, the lens and its bounds, the joystick and its sound.
#include "hall/CS_BloodTestScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CS_SpriteClass.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Builds the lens-and-joystick screen and drives it by polling. init fills three layers that
// scene() stacks over the background: the cell field in this layer, the lens and its frame in the
// bottom one, the joystick and buttons in the top one. The knob's touch callbacks look after the
// knob and the sound, while the scheduled moveLens reads where the knob is and steps the lens, so
// the two sides meet only in the knob's position. lastKnobWorld holds the last accepted knob
// position, and soundId the effect to stop, with 0 for none.
unsigned randomBelow(unsigned bound) { return engine::Random::arc4random() % bound; }

}  // namespace

engine::Scene* CS_BloodTestScene::scene() {
    QBBgLayer* background = QBBgLayer::layerWithFile("xibaobeij.jpg");
    if (!background) return nullptr;
    CS_BloodTestScene* layer = create();
    engine::Scene* scene = engine::Scene::create();
    if (!layer || !scene) return nullptr;
    scene->addChild(background, 0);
    // The head-up layers are siblings of the scene layer, not its children, so each keeps the
    // scale and alignment that init gave it.
    scene->addChild(layer->bottomLayer.get(), 1);
    scene->addChild(layer, 3);
    scene->addChild(layer->topLayer.get(), 4);
    return scene;
}

CS_BloodTestScene* CS_BloodTestScene::create() { return engine::createObject<CS_BloodTestScene>(); }

bool CS_BloodTestScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::showAD(true);
    WVAD::logFlurryEvent("CS_BloodTestScene");
    setTouchEnabled(true);
    // Margins, radii and steps are multiplied by this: the knob's limit of 20.5 becomes 41 when
    // high-resolution pictures are in use.
    scaleFactor = QBUtilities::shouldShowHighRetinaImages() ? 2.0f : 1.0f;
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;

    bottomLayer = engine::Layer::create();
    topLayer = engine::Layer::create();
    if (!bottomLayer || !topLayer) return false;
    QBUtilities::scaleLayerToMiddleBottom(this, kSizeDevice);
    QBUtilities::scaleLayerToMiddleBottom(bottomLayer.get(), kSizeDevice);
    QBUtilities::scaleLayerToMiddleTop(topLayer.get(), kSizeDevice);
    QBUtilities::addAdvert(topLayer.get());

    cellField = engine::Sprite::create("xibaobeij.jpg");
    if (!cellField) return false;
    // The picture itself is made transparent; what the sprite supplies is its content size, the
    // area in which cells are placed and drift.
    cellField->setOpacity(0);
    cellField->setPosition(W / 2, H / 2);
    addChild(cellField);
    addCells();

    frame = engine::Sprite::create("kuijing2.png");
    lens = engine::Sprite::create("jingtou.png");
    if (!frame || !lens) return false;
    // The point 51.7 % across and 53 % up the frame's picture is what lands on the lens's
    // position, here and in moveLens.
    frame->setAnchorPoint(engine::Point(0.517f, 0.53f));
    frame->setPosition(W / 2, H / 2);
    lens->setPosition(W / 2, visibleHeight() / 2);
    frame->setPosition(lens->getPosition());
    bottomLayer->addChild(lens, 5);
    bottomLayer->addChild(frame, 5);

    joystickBase = engine::Sprite::create("yaogan1.png");
    knob = KRTouchableSprite::spriteWithFileName("yaogan2.png");
    if (!joystickBase || !knob) return false;
    const engine::Size baseSize = joystickBase->getContentSize();
    joystickBase->setPosition(W - baseSize.width / 2, H - 60 * scaleFactor - baseSize.height / 2);
    topLayer->addChild(joystickBase, 6);
    // Knob and base share a parent, so their positions compare directly; didEndMovingSprite relies
    // on this when it sends the knob back to the base's position.
    knob->setPosition(joystickBase->getPosition());
    knob->setDelegate(this);
    topLayer->addChild(knob, 6);

    backItem = engine::MenuItemImage::create("ui_back_11.png", "ui_back_22.png", this,
                                             engine::menuSelector(&CS_BloodTestScene::back));
    // The back button and the ad picture are optional: if one cannot be made the screen goes
    // without it, while a missing lens, frame or joystick part makes init fail.
    if (backItem) {
        const engine::Size size = backItem->getContentSize();
        backItem->setPosition(size.width / 2, H - 60 * scaleFactor - size.height / 2);
        engine::Menu* menu = engine::Menu::createWithItem(backItem);
        menu->setPosition(0, 0);
        topLayer->addChild(menu, 6);
    }
    if (engine::Sprite* ad = engine::Sprite::create("ui_ad.png")) {
        ad->setAnchorPoint(engine::Point(0, 1));
        ad->setPosition(0, H);
        topLayer->addChild(ad, 30);
    }

    schedule(engine::scheduleSelector(&CS_BloodTestScene::moveLens), 1.0f / 60);
    return true;
}

void CS_BloodTestScene::addCells() {
    // 15 to 19 rounds, each trying to place one "xibao" and one "pao" cell, so at most 38 sprites.
    // cellCount holds the rounds, not the sprites.
    cellCount = 15 + static_cast<int>(randomBelow(5));
    const engine::Size field = cellField->getContentSize();
    auto place = [&](const std::string& picture) {
        CS_SpriteClass* cell = CS_SpriteClass::initSprite(picture.c_str());
        if (!cell) return;
        // Cells start on a grid of tenths from 0 to 0.9 of the field: with a width of 320, a draw
        // of 7 gives x 224. Several cells may share a spot.
        cell->setPosition(field.width * static_cast<float>(randomBelow(10)) / 10,
                          field.height * static_cast<float>(randomBelow(10)) / 10);
        cellField->addChild(cell);
    };
    for (int i = 0; i < cellCount; ++i) {
        place("xibao" + std::to_string(1 + randomBelow(8)) + ".png");
        place("pao" + std::to_string(1 + randomBelow(7)) + ".png");
    }
}

void CS_BloodTestScene::onExit() {
    stopSound();
    QBIAPScene::onExit();
}

// With scale factor 1 and a lens 100 wide this is 5 + 50 = 55; on a width of 320 maxLensX then
// gives 265.
float CS_BloodTestScene::minLensX() const { return kSideMargin * scaleFactor + lens->getContentSize().width / 2; }
float CS_BloodTestScene::maxLensX() const { return kSizeDevice.width - minLensX(); }
float CS_BloodTestScene::minLensY() const { return minLensX(); }
// The lens's width serves as its diameter in both directions. With a visible height of 480, scale
// factor 1 and a width of 100, the bound is 480 - (50 + 50) = 380.
float CS_BloodTestScene::maxLensY() const {
    return visibleHeight() - (kTopMargin * scaleFactor + lens->getContentSize().width / 2);
}

// The lens lives in the bottom layer, which sits on the window's bottom edge at the fit
// scale: on a window taller than the design the screen's top lies above 480 there.
float CS_BloodTestScene::visibleHeight() const {
    const float scale = bottomLayer ? bottomLayer->getScaleY() : 1.0f;
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // A window 1136 high at scale 2 gives 568 layer points. A scale of zero or less falls back to
    // the design height, which avoids the division.
    return scale > 0 ? windowHeight / scale : kSizeDevice.height;
}

engine::Point CS_BloodTestScene::baseCentreInWorld() const {
    const engine::Size size = joystickBase->getContentSize();
    return joystickBase->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

engine::Point CS_BloodTestScene::knobOffset() const {
    const engine::Size size = knob->getContentSize();
    // Both centres are taken to world space, so the offset is right whatever scale the top layer
    // has, and also while the knob is gliding back.
    return knob->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)) - baseCentreInWorld();
}

void CS_BloodTestScene::moveLens(float) {
    if (!lens || !knob) return;
    const engine::Point d = knobOffset();
    const float half = kDeadRadius * scaleFactor / 2;
    const float step = kLensStep * scaleFactor;
    // At scale factor 1 the threshold is 7.75: an offset of (10, -3) steps the lens by (6, 0). How
    // far the knob leans beyond the threshold does not change the speed.
    auto along = [&](float offset) { return offset > half ? step : (offset < -half ? -step : 0.0f); };
    engine::Point p = lens->getPosition();
    // std::clamp needs its lower bound not to exceed the upper one, so the lens picture must stay
    // small enough for both pairs of bounds.
    p.x = std::clamp(p.x + along(d.x), minLensX(), maxLensX());
    p.y = std::clamp(p.y + along(d.y), minLensY(), maxLensY());
    lens->setPosition(p);
    frame->setPosition(p);
}

void CS_BloodTestScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (sprite != knob) return;
    // Noted at touch down, so that even a first move beyond the limit has a place to return to.
    lastKnobWorld = knob->getParent()->convertToWorldSpace(knob->getPosition());
    knob->stopAllActions();  // a return to the centre under way gives way to the finger
    // Ends an earlier repeat and effect before soundId is overwritten with the new one.
    stopSound();
    soundId = engine::SoundEngine::getInstance()->playEffect(kJoystickSound);
    schedule(engine::scheduleSelector(&CS_BloodTestScene::repeatSound), kSoundRepeatSeconds);
}

void CS_BloodTestScene::repeatSound(float) {
    soundId = engine::SoundEngine::getInstance()->playEffect(kJoystickSound);
}

void CS_BloodTestScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (sprite != knob) return;
    const engine::Point d = knobOffset();
    // The limit is a circle, not a box: at scale factor 1 an offset of (14, 14) has length 19.8
    // and is kept, while (15, 15) has 21.2 and is undone.
    if (std::hypot(d.x, d.y) > kKnobRadius * scaleFactor) {
        // Back to where it last was allowed to be.
        knob->setPosition(knob->getParent()->convertToNodeSpace(lastKnobWorld));
        return;
    }
    lastKnobWorld = knob->getParent()->convertToWorldSpace(knob->getPosition());
}

void CS_BloodTestScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (sprite != knob) return;
    stopSound();
    // The lens goes on stepping during this return until the knob is back within the threshold,
    // because moveLens reads the position and not the touch.
    knob->runAction(engine::MoveTo::create(kKnobReturnSeconds, joystickBase->getPosition()));
}

void CS_BloodTestScene::stopSound() {
    unschedule(engine::scheduleSelector(&CS_BloodTestScene::repeatSound));
    if (soundId != 0) engine::SoundEngine::getInstance()->stopEffect(soundId);
    // With the id back at 0, a further call, such as the one from onExit after a release, stops no
    // effect twice.
    soundId = 0;
}

void CS_BloodTestScene::back(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kMainButtonSound);
    engine::Director::getInstance()->popScene();
}
