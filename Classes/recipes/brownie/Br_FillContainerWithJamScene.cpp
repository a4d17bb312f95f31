// Br_FillContainerWithJamScene: the oil, then the batter, into the tin.
#include "recipes/brownie/Br_FillContainerWithJamScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_BakeBrowniesScene.h"
#include "recipes/brownie/Br_TastePictures.h"
#include "recipes/brownie/BrownieLine.h"
#include "recipes/common/StepPictures.h"

#include <string>

namespace {

const StepSkeleton kSkeleton = {
    BrownieLine::kBackground,
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToMiddleTop,
    StepAd::Banner,
    true,
    &BrownieLine::kNext,
};

const char* brownie(const char* file) { return BrownieLine::brownie(file); }

}  // namespace

engine::Scene* Br_FillContainerWithJamScene::scene() { return sceneOf<Br_FillContainerWithJamScene>(); }

Br_FillContainerWithJamScene* Br_FillContainerWithJamScene::create() {
    return engine::createObject<Br_FillContainerWithJamScene>();
}

const StepSkeleton& Br_FillContainerWithJamScene::skeleton() const { return kSkeleton; }

engine::Scene* Br_FillContainerWithJamScene::nextStepScene() { return Br_BakeBrowniesScene::scene(); }

// Starts the whole chain: readyToPourOil slides the bottle in, its callback arms it, startPourOut
// runs the pour, and the end of each action sequence calls the next method until
// stopPourJamCallFunc shows the next button. The base init comes first because the layer and the
// size used below come from it.
bool Br_FillContainerWithJamScene::init() {
    if (!LineStepScene::init()) return false;
    tinSprite = StepPictures::sprite(brownie("tjyl_tjyl_3.png"));
    // The anchor is the middle of the bottom edge, so the tin's y is its foot, and offRight can
    // add the full height to reach the rim.
    tinSprite->setAnchorPoint(engine::Point(0.5f, 0));
    tinSprite->setPosition(at(0.5f, 0.2f));
    getBottomLayer()->addChild(tinSprite, 1);
    taste = GameSharedService::getGameInstance()->brownieTaste;
    chocolateNumber = Br_TastePictures::chocolateNumber(taste);
    // offRight reads winSize and tinSprite, so both must be set before readyToPourOil runs.
    winSize = engine::Director::getInstance()->getWinSize();
    readyToPourOil();
    return true;
}

// A whole sprite width is added so that nothing peeks in: with a window 1000 wide and a
// middle-anchored sprite of 200, x is 1200 and the sprite's left edge stands at 1100.
engine::Point Br_FillContainerWithJamScene::offRight(const engine::Node* sprite) const {
    return engine::Point(winSize.width + sprite->getContentSize().width,
                         tinSprite->getPositionY() + tinSprite->getContentSize().height);
}

// --- oil ------------------------------------------------------------------------------------

void Br_FillContainerWithJamScene::readyToPourOil() {
    stage = Stage::OilArriving;
    oilBottle = BrownieLine::pourContainer(brownie("tjyl_yp_1.png"), this, -100);
    if (!oilBottle) return;
    oilBottle->setPosition(offRight(oilBottle));
    getBottomLayer()->addChild(oilBottle, 4);
    oilStream = StepPictures::onOrigin(oilBottle, brownie("tjyl_yp_3.png"), 0);
    oilStream->setOpacity(0);

    // The oil lies at z 2 and the batter filling is added later at z 1, so the batter rises
    // beneath the oil.
    oilInTin = StepPictures::childOf(tinSprite, brownie("tjyl_yp_6.png"), 2, {0.515f, 0.5f});
    oilInTin->setOpacity(0);
    oilSplash = StepPictures::childOf(tinSprite, brownie("tjyl_yp_5.png"), 3, {0.5f, 0.5f});
    oilSplash->setOpacity(0);
    // The splash starts at nothing because startPourOut grows it from 0 to 1 and on to 2.
    oilSplash->setScale(0);
    materialMoveinOrMoveout(oilBottle, engine::Point(0.75f * size.width, oilBottle->getPositionY()),
                            engine::callfuncNSelector(&Br_FillContainerWithJamScene::readyToPourOilCallFunc));
}

void Br_FillContainerWithJamScene::readyToPourOilCallFunc(engine::Node*) {
    // Arming is tied to the arrival stage, so a second call would neither build another bubble nor
    // arm the bottle again.
    if (stage != Stage::OilArriving) return;
    stage = Stage::Oil;
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_milk", engine::Point(0.5f * size.width, tinSprite->getPositionY()),
                              10, false);
    if (tipBubble) {
        tipBubble->setAnchorPoint(engine::Point(0.5f, 0.8f));
        tipBubble->fadeIn();
    }
    // The bottle is armed only once it has arrived; a report during the slide would be ignored by
    // startPourOut too, since the stage is not yet Oil.
    armAccelerateTool(oilBottle);
}

// Called with the stream that ran the sequence. The pointer is cleared as soon as the stream is
// removed, then the bottle turns, waits a moment and leaves. The turn of 100 is the opposite of
// the -100 given to pourContainer, so change the two together.
void Br_FillContainerWithJamScene::stopToPourOil(engine::Node* stream) {
    stream->removeFromParentAndCleanup(true);
    oilStream = nullptr;
    oilBottle->runAction(engine::Sequence::create(
        engine::RotateBy::create(0.5f, 100), engine::DelayTime::create(0.1f),
        engine::MoveTo::create(kMaterialMoveSeconds, offRight(oilBottle)),
        engine::CallFuncN::create(this,
                                  engine::callfuncNSelector(&Br_FillContainerWithJamScene::stopToPourOilCallFunc))));
}

// The batter starts only after the bottle has left the screen, so the two containers are never
// there together.
void Br_FillContainerWithJamScene::stopToPourOilCallFunc(engine::Node* bottle) {
    bottle->removeFromParentAndCleanup(true);
    oilBottle = nullptr;
    readyToPourJam();
}

// --- batter ---------------------------------------------------------------------------------

void Br_FillContainerWithJamScene::readyToPourJam() {
    stage = Stage::BatterArriving;
    const int k = chocolateNumber;
    batterBowl = BrownieLine::pourContainer(brownie("tjyl_tjyl_1.png"), this, -60);
    if (!batterBowl) return;
    batterBowl->setPosition(offRight(batterBowl));
    getBottomLayer()->addChild(batterBowl, 4);
    // The batter at z 1 sits between the bowl itself and its front at z 2, which makes it look
    // inside; the stream at z 3 runs over both.
    batterBowlFront = StepPictures::onOrigin(batterBowl, brownie("tjyl_tjyl_2.png"), 2);
    batterInBowl = StepPictures::onOrigin(batterBowl, Br_TastePictures::numbered("tjyl_jamInPot_%d.png", k).c_str(), 1);
    batterStream = StepPictures::onOrigin(batterBowl, Br_TastePictures::numbered("tjyl_jam_liquid_%d.png", k).c_str(), 3);
    batterStream->setOpacity(0);

    // The filling is picked by the taste itself, while the bowl's batter and the stream go by the
    // chocolate number.
    fillingSprite = StepPictures::childOf(tinSprite, Br_TastePictures::fillingPicture(taste), 1, {0.515f, 0.5f});
    fillingSprite->setOpacity(0);
    materialMoveinOrMoveout(batterBowl, engine::Point(0.6f * size.width, batterBowl->getPositionY()),
                            engine::callfuncNSelector(&Br_FillContainerWithJamScene::readyToPourJamCallFunc));
}

void Br_FillContainerWithJamScene::readyToPourJamCallFunc(engine::Node*) {
    if (stage != Stage::BatterArriving) return;
    stage = Stage::Batter;
    showTip("tilt_milk");
    armAccelerateTool(batterBowl);
    // The hint may be null, so it is checked first; for a bowl 300 wide it moves 30 to the right.
    if (engine::Sprite* hint = batterBowl->getTipSprite())
        hint->setPositionX(hint->getPositionX() + 0.1f * batterBowl->getContentSize().width);
}

// Mirrors stopToPourOil, with one step more: changeTexture runs after the bowl has turned by 60,
// the opposite of its -60, and before it slides away.
void Br_FillContainerWithJamScene::stopPourJam(engine::Node* stream) {
    stream->removeFromParentAndCleanup(true);
    batterStream = nullptr;
    batterBowl->runAction(engine::Sequence::create(
        engine::RotateBy::create(0.5f, 60),
        engine::CallFunc::create(this, engine::callfuncSelector(&Br_FillContainerWithJamScene::changeTexture)),
        engine::DelayTime::create(0.1f), engine::MoveTo::create(kMaterialMoveSeconds, offRight(batterBowl)),
        engine::CallFuncN::create(this,
                                  engine::callfuncNSelector(&Br_FillContainerWithJamScene::stopPourJamCallFunc))));
}

// Puts back the picture the bowl arrived with, in place of the pouring one set by startPourOut. If
// the texture can't be loaded, the pouring picture stays.
void Br_FillContainerWithJamScene::changeTexture() {
    const std::string picture = Br_TastePictures::numbered("tjyl_jamInPot_%d.png", chocolateNumber);
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture))
        batterInBowl->setTexture(texture);
}

// The batter picture is a child of the bowl and goes with it, so its pointer is cleared here as
// well.
void Br_FillContainerWithJamScene::stopPourJamCallFunc(engine::Node* bowl) {
    bowl->removeFromParentAndCleanup(true);
    batterBowl = nullptr;
    batterInBowl = nullptr;
    stage = Stage::Done;
    showNextSceneButton();
}

// --- pouring --------------------------------------------------------------------------------

void Br_FillContainerWithJamScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    // Both containers report here, so the stage and the sprite together choose the pour. Moving to
    // Oiling at once makes any further report from the bottle fall through.
    if (stage == Stage::Oil && sprite == oilBottle) {
        stage = Stage::Oiling;
        hideTip();
        disarmAccelerateTool(oilBottle);
        // The two halves of 0.9 seconds add up to the 1.8 seconds in which the oil fades in, so
        // the splash is gone just as the oil is fully there.
        oilSplash->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeTo::create(0.9f, 200), engine::ScaleTo::create(0.9f, 1)),
            engine::Spawn::create(engine::FadeTo::create(0.9f, 0), engine::ScaleTo::create(0.9f, 2))));
        oilInTin->runAction(engine::FadeIn::create(1.8f));
        // CallFuncN hands the stream itself to stopToPourOil, which removes it; nothing else ends
        // the pour.
        oilStream->runAction(engine::Sequence::create(
            engine::FadeIn::create(0.5f),
            streamAnimation(brownie("tjyl_yp_3.png"), brownie("tjyl_yp_4.png"), 3, kFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Br_FillContainerWithJamScene::stopToPourOil))));
    } else if (stage == Stage::Batter && sprite == batterBowl) {
        stage = Stage::Pouring;
        const int k = chocolateNumber;
        hideTip();
        disarmAccelerateTool(batterBowl);
        // The batter in the bowl changes to its pouring picture while the bowl is tilted; a failed
        // load leaves the old one in place.
        const std::string pouring = Br_TastePictures::numbered("tjyl_jam_pour_%d.png", k);
        if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(pouring))
            batterInBowl->setTexture(texture);
        fillingSprite->runAction(engine::FadeIn::create(1.8f));
        // The oil lies over the filling, so it is thinned to 50 of 255, about a fifth, to let the
        // batter show through.
        oilInTin->runAction(engine::FadeTo::create(1.5f, 50));
        batterStream->runAction(engine::Sequence::create(
            engine::FadeIn::create(0.3f),
            streamAnimation(Br_TastePictures::numbered("tjyl_qkl_jam_%d.png", k).c_str(),
                            Br_TastePictures::numbered("tjyl_jam_liquid_%d.png", k).c_str(), 3, kFrameSeconds),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&Br_FillContainerWithJamScene::stopPourJam))));
    }
}
