// MiniGameGetIcecreamScene: the girl and her cones, orders, the two buttons, the serve
// rule and the end of play through the girl's frown.
#include "minigames/MiniGameGetIcecreamScene.h"

#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "minigames/Girl.h"
#include "minigames/IceCream.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <vector>

namespace {

// One array holds both the order's scoops and the player's, and the shake tells them apart by the
// half of the screen they stand in. The scoop button sends one scoop falling and shuts both
// buttons; scoopLanded opens them again and raises stackCount. The serve button compares
// stackCount with orderCount and leads either to the girl's dip or to gameState 1. Each update
// runs the ending first and goes on to the clock and the shake only while gameState is 0.
const char* path(const char* file) { return MiniGameUtil::getGetIcecreamPath(file); }
constexpr int kServePoints = 10;
constexpr int kFrownFrames = 60;

// Copies the pointers out, so a caller can take scoops off the scene without walking the array it
// is about to clear.
std::vector<IceCream*> scoopsOf(engine::Array* scoops) {
    std::vector<IceCream*> out;
    for (std::size_t i = 0; i < scoops->count(); ++i) out.push_back(static_cast<IceCream*>(scoops->objectAtIndex(i)));
    return out;
}

void playRandomRight() {
    engine::SoundEngine::getInstance()->playEffect(
        engine::String::createWithFormat("slRight%d.mp3", createRandomInt(1, 3))->getCString());
}

}  // namespace

engine::Scene* MiniGameGetIcecreamScene::scene() {
    engine::Scene* scene = createGameScene(path("gj.png"));
    MiniGameGetIcecreamScene* game = create();
    return game ? game->finishBottomLayerScene(scene, game->bottomLayer.get()) : scene;
}

MiniGameGetIcecreamScene* MiniGameGetIcecreamScene::create() { return engine::createObject<MiniGameGetIcecreamScene>(); }

// 2700 frames are 45 s at 60 frames a second. The scoop size is measured here because init spaces
// the hands and the stack by it.
MiniGameGetIcecreamScene::MiniGameGetIcecreamScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {
    if (engine::Sprite* sample = engine::Sprite::create(path("bjl1.png"))) scoopSize = sample->getContentSize();
}

// The order of steps matters: AddGirlToScene needs designSize and works out orderPos, and
// InitIceCreamMatrix needs orderPos and the scoops array.
bool MiniGameGetIcecreamScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    bottomLayer = engine::Layer::create();
    scoops = engine::Array::create();
    if (!bottomLayer || !scoops) return false;
    AddGirlToScene();
    if (!girl) return false;
    InitIceCreamMatrix();

    engine::MenuItemImage* serve = engine::MenuItemImage::create(
        path("anniu1.png"), path("anniu1_1.png"), this, engine::menuSelector(&MiniGameGetIcecreamScene::TouchRight));
    engine::MenuItemImage* drop = engine::MenuItemImage::create(
        path("anniu2.png"), path("anniu2_1.png"), this,
        engine::menuSelector(&MiniGameGetIcecreamScene::TouchDownIceCream));
    if (!serve || !drop) return false;
    const engine::Size b = serve->getContentSize();
    serve->setPosition(b.width * 0.5f, b.height * 0.5f);
    // Placed by the serve picture's size, so the two buttons sit flush in their corners only while
    // both pictures share one size.
    drop->setPosition(designSize.width - b.width * 0.5f, b.height * 0.5f);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(serve);
    menu->addChild(drop);
    menu->setPosition(0, 0);
    bottomLayer->addChild(menu);
    serveItem = serve;
    scoopItem = drop;
    scheduleUpdate();
    return true;
}

void MiniGameGetIcecreamScene::AddGirlToScene() {
    girl = Girl::create(this);
    if (!girl) return;
    girl->setPosition(0, 0);
    girl->scheduleUpdate();
    addChild(girl);
    const engine::Size body = girl->bodySprite->getContentSize();
    const engine::Size hand = girl->leftHandSprite->getContentSize();
    // Left edge of the body when it is centred on the design width; the hand positions are offsets
    // from it and from the body's top.
    const float L = designSize.width * 0.5f - body.width * 0.5f;
    const float T = body.height;
    const float sh = scoopSize.height;
    orderPos = engine::Point(L + 23.5f - hand.width * 0.5f, T - 111.5f + sh * 0.25f);
    // One body height below the hand: a new order built here reaches orderPos when everything
    // moves up by that same height.
    orderPosLowered = engine::Point(orderPos.x, orderPos.y - body.height);
    stackPos = engine::Point(L + 117.5f + hand.width * 0.5f, T - 111.5f + sh * 0.25f);
}

IceCream* MiniGameGetIcecreamScene::InitOneIceCream(float x, float y) {
    IceCream* scoop = IceCream::create(this, createRandomInt(1, 3));
    if (!scoop) return nullptr;
    scoop->setPosition(x, y);
    // A tilt of up to 5 degrees; draws of 51 and above turn it the other way.
    int turn = createRandomInt(0, 5);
    if (createRandomInt(0, 100) >= 51) turn = -turn;
    scoop->setRotation(static_cast<float>(turn));
    addChild(scoop);
    scoops->addObject(scoop);
    scoop->scheduleUpdate();
    // Only a scoop made above the screen falls; order scoops stay where they are put. The target
    // uses the landed count, so with 2 on the cone the third stops one full scoop height above
    // stackPos (2 x 0.5).
    if (y > designSize.height)
        scoop->fallTo(engine::Point(stackPos.x, stackPos.y + static_cast<float>(stackCount) * scoopSize.height * 0.5f));
    return scoop;
}

void MiniGameGetIcecreamScene::InitIceCreamMatrix() {
    for (int i = 0; i < orderCount; ++i)
        InitOneIceCream(orderPos.x, orderPos.y + static_cast<float>(i) * scoopSize.height * 0.5f);
}

void MiniGameGetIcecreamScene::ConfirmIceCreamNum() {
    // Draws again until the count differs. The opening order is 2, so the first draw from 3 to 5
    // is accepted at once.
    int count = lastOrderCount;
    while (count == lastOrderCount) count = createRandomInt(3, 5);
    orderCount = lastOrderCount = count;
}

void MiniGameGetIcecreamScene::ChangIceCreamMatrix() {
    for (IceCream* scoop : scoopsOf(scoops.get())) {
        scoop->setVisible(false);
        scoop->removeFromParentAndCleanup(true);
    }
    scoops->removeAllObjects();
    // Must come before the loop below, which builds as many scoops as the new orderCount says.
    ConfirmIceCreamNum();
    for (int i = 0; i < orderCount; ++i)
        InitOneIceCream(orderPosLowered.x, orderPosLowered.y + static_cast<float>(i) * scoopSize.height * 0.5f);
    stackCount = 0;
    score += kServePoints;
}

// A move down and a later move up cancel out, so scoops present for both end where they began.
void MiniGameGetIcecreamScene::AllIceCreamDownAndUp(bool down) {
    const float by = girl->bodySprite->getContentSize().height * (down ? -1.0f : 1.0f);
    for (IceCream* scoop : scoopsOf(scoops.get())) scoop->runAction(engine::MoveBy::create(0.15f, engine::Point(0, by)));
}

void MiniGameGetIcecreamScene::AllRightIceShake() {
    // Cleared first, so one landing gives one shake and not one per frame.
    shakeStack = false;
    for (IceCream* scoop : scoopsOf(scoops.get())) {
        // Scoops in the left half belong to the order and stay still.
        if (scoop->getPositionX() <= designSize.width * 0.5f) continue;
        scoop->runAction(engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Point(0, 7.5f)),
                                                  engine::MoveBy::create(0.05f, engine::Point(0, -7.5f))));
    }
}

void MiniGameGetIcecreamScene::TouchDownIceCream(engine::Ref*) {
    if (gameState != 0 || !canDrop) return;
    InitOneIceCream(stackPos.x, designSize.height + scoopSize.height);
    // Shut until scoopLanded, so one scoop falls at a time; a second would aim at the same height,
    // as stackCount rises only on landing.
    canDrop = false;
    canServe = false;
}

void MiniGameGetIcecreamScene::scoopLanded() {
    canDrop = true;
    canServe = true;
    ++stackCount;
    girl->shakeHand = true;
    shakeStack = true;
    playRandomRight();
}

void MiniGameGetIcecreamScene::TouchRight(engine::Ref*) {
    if (gameState != 0 || !canServe) return;
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    if (stackCount == orderCount) {
        girl->startDip();
        sound->playEffect(minigamesounds::kTouchWrong);
    } else {
        gameState = 1;
        sound->playEffect(minigamesounds::kTouchCorrect);
    }
}

void MiniGameGetIcecreamScene::GameOverUpdate() {
    // Catches the scoop too many without a press of the serve button: with an order of 3, the
    // fourth landing ends play.
    if (stackCount > orderCount && gameState == 0) gameState = 1;
    if (gameState != 1) return;
    if (endFrames == 0) {
        girl->frown();
        engine::SoundEngine::getInstance()->playEffect(minigamesounds::kTouchCorrect);
    }
    // The counter runs on past 60, and testing for equality opens the panel once.
    if (++endFrames == kFrownFrames) addGameOver();
}

void MiniGameGetIcecreamScene::GameTimeUpdate() {
    if (advanceClock()) gameState = 1;
}

void MiniGameGetIcecreamScene::update(float) {
    // Runs before the state check because the frown's frames are counted after play has stopped.
    GameOverUpdate();
    if (gameState != 0) return;
    GameTimeUpdate();
    if (shakeStack) AllRightIceShake();
}
