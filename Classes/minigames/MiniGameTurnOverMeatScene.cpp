// MiniGameTurnOverMeatScene: the pans, the steak, the arrows and the hit pictures.
#include "minigames/MiniGameTurnOverMeatScene.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "minigames/Meat.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Pan.h"

namespace {
// Runs a round in which arrow buttons flip a steak between pans. init builds the pans first, then
// the steak, whose place is worked out from the first pan, then the arrows and two hit pictures. A
// press that counts draws a target pan, tells the steak which way to flip and marks a flip as
// pending; the landing steak collects that target through landFlip. Meanwhile update runs
// GameTimeUpdate and counts the frames until the hit pictures are hidden again.
const char* path(const char* file) { return MiniGameUtil::getTrunOverMeatPath(file); }
}  // namespace

engine::Scene* MiniGameTurnOverMeatScene::scene() {
    engine::Scene* scene = createGameScene(path("bj_cf.png"));
    MiniGameTurnOverMeatScene* game = create();
    return game ? game->finishBottomLayerScene(scene, game->bottomLayer.get()) : scene;
}

MiniGameTurnOverMeatScene* MiniGameTurnOverMeatScene::create() {
    return engine::createObject<MiniGameTurnOverMeatScene>();
}

MiniGameTurnOverMeatScene::MiniGameTurnOverMeatScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

bool MiniGameTurnOverMeatScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    // init gives this layer no parent, so the RefPtr field is its owner until scene() passes it
    // on.
    bottomLayer = engine::Layer::create();
    if (!bottomLayer) return false;
    AddPanToScene();
    // Pan 1 is the one that must exist: it supplies the size and position from which
    // AddMeatToScene places the steak.
    if (!panAt(1)) return false;
    AddMeatToScene();
    if (!meat) return false;

    arrows = engine::Menu::create();
    arrows->setPosition(0, 0);
    for (int i = 0; i < kPans; ++i) {
        engine::MenuItemImage* arrow =
            engine::MenuItemImage::create(path("up_1.png"), path("up_2.png"), this,
                                          engine::menuSelector(&MiniGameTurnOverMeatScene::TouchTurnOverArrow));
        if (!arrow) return false;
        // Tags are pan numbers from 1 to 4; TouchTurnOverArrow and arrowAt both depend on that.
        arrow->setTag(i + 1);
        // Puts the arrows at 0.125, 0.375, 0.625 and 0.875 of the width, the same columns
        // AddPanToScene uses for the fires.
        arrow->setPosition(designSize.width * 0.25f * (static_cast<float>(i) + 0.5f),
                           arrow->getContentSize().height * 0.5f);
        arrows->addChild(arrow);
    }
    addChild(arrows);

    scoreSprite = engine::Sprite::create(path("zi_10.png"));
    praiseSprite = engine::Sprite::create(path("cool.png"));
    if (!scoreSprite || !praiseSprite) return false;
    scoreSprite->setPosition(designSize.width * 0.5f, designSize.height * 0.5f);
    scoreSprite->setVisible(false);
    addChild(scoreSprite);
    praiseSprite->setPosition(designSize.width * 0.5f, designSize.height * 0.6f);
    praiseSprite->setVisible(false);
    addChild(praiseSprite);
    scheduleUpdate();
    return true;
}

void MiniGameTurnOverMeatScene::AddPanToScene() {
    for (int i = 0; i < kPans; ++i) {
        const engine::Point fireAt(designSize.width * 0.25f * (static_cast<float>(i) + 0.5f), designSize.height * 0.33f);
        Pan* pan = Pan::create(fireAt);
        if (!pan) return;
        pan->setPosition(0, 0);
        // Pan tags count from kFirstTag with i starting at 0, so panAt takes 1 off its pan number:
        // panAt(3) looks for kFirstTag + 2.
        pan->setTag(Pan::kFirstTag + i);
        pan->scheduleUpdate();
        addChild(pan);
        if (i == 0) {
            panSize = pan->panSprite->getContentSize();
            firstPanPos = pan->panSprite->getPosition();
        }
    }
}

void MiniGameTurnOverMeatScene::AddMeatToScene() {
    const int pan = createRandomInt(1, kPans);
    meat = Meat::create(pan);
    if (!meat) return;
    // Steps right by whole pan widths: pan 3 lies two widths from the first pan.
    meat->setPosition(firstPanPos.x + static_cast<float>(pan - 1) * panSize.width,
                      firstPanPos.y + panSize.height * 0.08f);
    meat->isLanded = true;
    meat->scheduleUpdate();
    addChild(meat);
}

Pan* MiniGameTurnOverMeatScene::panAt(int pan) const {
    return dynamic_cast<Pan*>(getChildByTag(Pan::kFirstTag + pan - 1));
}

engine::Node* MiniGameTurnOverMeatScene::arrowAt(int pan) const { return arrows ? arrows->getChildByTag(pan) : nullptr; }

void MiniGameTurnOverMeatScene::TouchTurnOverArrow(engine::Ref* sender) {
    if (gameState != 0) return;
    auto* arrow = dynamic_cast<engine::Node*>(sender);
    if (!arrow) return;
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    const int pan = arrow->getTag();
    if (pan != meat->currentPan || !meat->isLanded) return;
    // The draw may give the steak's own pan. From pan 2, a 4 flips right, a 1 flips left and a 2
    // is a kSamePan flip.
    targetPan = createRandomInt(1, kPans);
    if (targetPan == meat->currentPan)
        meat->flipKind = Meat::kSamePan;
    else
        meat->flipKind = targetPan > meat->currentPan ? Meat::kRight : Meat::kLeft;
    meat->isReady = true;
    Pan* sizzling = panAt(pan);
    if (sizzling) sizzling->startSizzling();
    // Points are given at the press, not at the landing, and do not depend on the pan being found.
    score += kHitPoints;
    if (sizzling) AddEffectToScene(sizzling->panSprite->getPosition());
    isFlipPending = true;
}

int MiniGameTurnOverMeatScene::landFlip(int pan) {
    // The flag makes an order good for one landing. After a flip from pan 2 to 4 the first call
    // answers 4; later calls hand back the pan they are given until another flip is ordered.
    if (!isFlipPending) return pan;
    isFlipPending = false;
    return targetPan;
}

void MiniGameTurnOverMeatScene::AddEffectToScene(const engine::Point& point) {
    if (isEffectOn) return;
    scoreSprite->stopAllActions();
    scoreSprite->setPosition(point);
    // The last fade-out left the picture at opacity 0, so without this the next hit would rise
    // unseen.
    scoreSprite->setOpacity(255);
    scoreSprite->setVisible(true);
    scoreSprite->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Point(0, designSize.height * 0.1f)), engine::FadeOut::create(0.3f)));
    praiseSprite->stopAllActions();
    // 30 of the 91 values from 0 to 90 are below 30, so about one hit in three shows "cool.png".
    showPicture(praiseSprite, path(createRandomInt(0, 90) < 30 ? "cool.png" : "Perfect.png"));
    praiseSprite->setOpacity(0);
    praiseSprite->setVisible(true);
    praiseSprite->runAction(engine::Sequence::create(engine::FadeIn::create(0.4f), engine::FadeOut::create(0.4f)));
    isEffectOn = true;
}

void MiniGameTurnOverMeatScene::EffectProcess() {
    if (!isEffectOn) return;
    // The 48th call hides the pictures, 0.8 s at 60 frames a second, which matches both action
    // sequences (0.5 + 0.3 s and 0.4 + 0.4 s). Change the durations and kEffectFrames together.
    if (++effectFrames < kEffectFrames) return;
    scoreSprite->setVisible(false);
    praiseSprite->setVisible(false);
    praiseSprite->setPosition(designSize.width * 0.5f, designSize.height * 0.6f);
    isEffectOn = false;
    effectFrames = 0;
}

void MiniGameTurnOverMeatScene::update(float) {
    // Stops only this layer's clock and effects; the pans and the steak have updates of their own.
    if (gameState != 0) return;
    GameTimeUpdate();
    EffectProcess();
}
