// Choc_BakeChocolateMixtureScene: the oven, its switch and tip; baking between the switch's
// start and stop reports.
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"
#include "recipes/common/StepPictures.h"

namespace {

constexpr StepSkeleton kSkeleton{
    "Uicommon/bjt_bjt_3.jpg",
    {StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene},
    &QBUtilities::scaleLayerToMiddleTop, StepAd::BannerAndChartBoost, true, &ChocolateLine::kNext};

const char* ui(const char* file) { return ChocolateLine::uicommon(file); }

}  // namespace

engine::Scene* Choc_BakeChocolateMixtureScene::scene() { return sceneOf<Choc_BakeChocolateMixtureScene>(); }

Choc_BakeChocolateMixtureScene* Choc_BakeChocolateMixtureScene::create() {
    return engine::createObject<Choc_BakeChocolateMixtureScene>();
}

const StepSkeleton& Choc_BakeChocolateMixtureScene::skeleton() const { return kSkeleton; }

engine::Scene* Choc_BakeChocolateMixtureScene::nextStepScene() { return Choc_SelectTasteToBoilScene::scene(); }

bool Choc_BakeChocolateMixtureScene::init() {
    if (!LineStepScene::init()) return false;
    buildOven();

    const float frontHeight = ovenFront ? ovenFront->getContentSize().height : 0;
    timerSwitch = Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        ui("kx_andp.png"), ui("kx_ant.png"), ui("kx_jt2.png"), kSwitchMaxAngle, kSwitchMode);
    if (timerSwitch) {
        timerSwitch->setPosition(160, 0.8f * frontHeight);
        mainLayer->addChild(timerSwitch, 5);
        timerSwitch->setDelegate(this);
    }
    tipBubble = makeTipBubble(mainLayer.get(), "move_micro_wave_switch2", tipPosition(), 10, true);
    return true;
}

engine::Sprite* Choc_BakeChocolateMixtureScene::addOvenPicture(const char* picture, int z) {
    engine::Sprite* sprite = StepPictures::sprite(picture);
    sprite->setAnchorPoint(engine::Point(0.5f, 0));
    sprite->setPosition(160, 0);
    mainLayer->addChild(sprite, z);
    return sprite;
}

void Choc_BakeChocolateMixtureScene::buildOven() {
    addOvenPicture(ui("kx_kxj.png"), 1);  // behind the mould
    mouldSprite = addOvenPicture(ChocolateLine::chocolate("kx_mj.png"), 2);
    bakedSprite = addOvenPicture(ChocolateLine::chocolate("kx_mj1.png"), 3);
    bakedSprite->setOpacity(0);
    ovenFront = addOvenPicture(ui("kx_kxm.png"), 4);
}

engine::Point Choc_BakeChocolateMixtureScene::tipPosition() const {
    if (!mouldSprite) return engine::Point(160, 0);
    return engine::Point(mouldSprite->getPositionX(), mouldSprite->getContentSize().height);
}

void Choc_BakeChocolateMixtureScene::didStartRunning(Br_MicroWaveSwitchSptrite*) {
    if (stage != Stage::Waiting) return;
    stage = Stage::Baking;
    hideTip();
    playStepEffect("oven_start.mp3");
    startRepeating(tickSound);
    startBaking();
}

void Choc_BakeChocolateMixtureScene::startBaking() {
    if (bakedSprite) bakedSprite->runAction(engine::FadeIn::create(kBakeSeconds));
}

void Choc_BakeChocolateMixtureScene::didStopRunnin(Br_MicroWaveSwitchSptrite*) {
    if (stage != Stage::Baking) return;
    stage = Stage::Done;
    playStepEffect("oven_end.mp3");
    stopRepeating(tickSound);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(nextDelay()),
        engine::CallFunc::create(this, engine::callfuncSelector(&Choc_BakeChocolateMixtureScene::showNextMenu))));
}

void Choc_BakeChocolateMixtureScene::showNextMenu() { showNextSceneButton(); }
