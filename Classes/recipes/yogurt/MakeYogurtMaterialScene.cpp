// MakeYogurtMaterialScene: the pot of mixture poured into the yogurt machine.
#include "recipes/yogurt/MakeYogurtMaterialScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/yogurt/MakeYogurtSolidScene.h"
#include "recipes/yogurt/YogurtLine.h"

namespace {

const char* yogurt(const char* file) { return YogurtLine::yogurt(file); }

const StepSkeleton kSkeleton = YogurtLine::skeleton(
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top}, StepAd::Banner);

// The pot's pictures for each taste (0 plain, 1 strawberry): upright, pouring, the stream's two frames.
struct PotLook {
    const char* upright;
    const char* pouring;
    const char* streamFirst;
    const char* streamSecond;
};

constexpr PotLook kPotLooks[] = {
    {"tjyl_ng_1.png", "tjyl_ng_2.png", "tjyl_ng_3.png", "tjyl_ng_4.png"},
    {"tjyl_cm_1.png", "tjyl_cm_2.png", "tjyl_cm_3.png", "tjyl_cm_4.png"},
};

const PotLook& potLook() { return kPotLooks[GameSharedService::getGameInstance()->yogurtTaste == 1 ? 1 : 0]; }

void showPicture(engine::Sprite* sprite, const char* file) {
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(yogurt(file)))
        sprite->setTextureWithFullRect(texture);
}

}  // namespace

engine::Scene* MakeYogurtMaterialScene::scene() { return sceneOf<MakeYogurtMaterialScene>(); }

MakeYogurtMaterialScene* MakeYogurtMaterialScene::create() { return engine::createObject<MakeYogurtMaterialScene>(); }

const StepSkeleton& MakeYogurtMaterialScene::skeleton() const { return kSkeleton; }

engine::Scene* MakeYogurtMaterialScene::nextStepScene() { return MakeYogurtSolidScene::scene(); }

bool MakeYogurtMaterialScene::init() {
    if (!LineStepScene::init()) return false;
    YogurtLine::place(getBottomLayer(), yogurt("nyj_nyj_1.png"), at(0.5f, 0), {0.5f, 0.55f}, 1);
    engine::Sprite* front = YogurtLine::place(getBottomLayer(), yogurt("nyj_nyj_2.png"), at(0.5f, 0), {0.5f, 0.24f}, 2);
    const engine::Size f = front->getContentSize();
    YogurtLine::place(front, yogurt("nyj_nyj_4.png"), {0.5f * f.width, 0.82f * f.height}, {0.5f, 0}, 0);

    readyToPourOuMaterial();
    return potSprite != nullptr;
}

void MakeYogurtMaterialScene::readyToPourOuMaterial() {
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_milk", at(0.5f, 0.36f), YogurtLine::kTipZ, false);
    const PotLook& look = potLook();
    potSprite = KRPourOutAccelerateSprite::spriteWithFileName(yogurt(look.upright));
    if (!potSprite) return;
    const engine::Size pot = potSprite->getContentSize();
    potSprite->setPosition(size.width + pot.width, 0.72f * size.height);
    getBottomLayer()->addChild(potSprite, kPotZ);
    potSprite->setDelegate(this);
    potSprite->setTouchEnabled(false);
    potSprite->setAccelerometerEnabled(false);
    streamSprite = StepPictures::sprite(yogurt(look.streamFirst));
    streamSprite->setPosition(0.1f * pot.width, 0.81f * pot.height);
    streamSprite->setAnchorPoint(engine::Point(0, 1));
    streamSprite->setOpacity(0);
    streamSprite->setRotation(53);
    potSprite->addChild(streamSprite);
    potSprite->setPourOutAngleRange(0, kPotTipped, 0);
    materialMoveinOrMoveout(potSprite, at(0.7f, 0.72f),
                            engine::callfuncNSelector(&MakeYogurtMaterialScene::readyToPourOutMaterialCallFunc));
}

void MakeYogurtMaterialScene::readyToPourOutMaterialCallFunc(engine::Node*) {
    if (stage != Stage::PotArriving) return;
    stage = Stage::Waiting;
    armAccelerateTool(potSprite);
    if (engine::Sprite* arrow = potSprite->getTipSprite())
        arrow->setPosition(0.52f * size.width, potSprite->getPositionY());
}

void MakeYogurtMaterialScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    if (stage != Stage::Waiting || sprite != potSprite) return;
    stage = Stage::Pouring;
    const PotLook& look = potLook();
    hideTip();
    startRepeating(pourSound);
    disarmAccelerateTool(potSprite);
    showPicture(potSprite, look.pouring);
    streamSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kStreamFadeSeconds),
        YogurtLine::framesOf({look.streamFirst, look.streamSecond}, kStreamFrameSeconds, kStreamLoops),
        engine::CallFunc::create(this, engine::callfuncSelector(&MakeYogurtMaterialScene::stopPouroutMaterial))));
}

void MakeYogurtMaterialScene::soundWaterschedule(float) { repeatSound(pourSound); }

void MakeYogurtMaterialScene::stopPouroutMaterial() {
    if (stage != Stage::Pouring) return;
    stage = Stage::PotLeaving;
    engine::SoundEngine::getInstance()->stopAllEffects();
    stopRepeating(pourSound);
    showPicture(potSprite, potLook().upright);
    streamSprite->removeFromParent();
    streamSprite = nullptr;
    potSprite->runAction(engine::Sequence::create(
        engine::RotateBy::create(kPotTurnSeconds, kPotReturn),
        engine::MoveTo::create(kMaterialMoveSeconds,
                               engine::Point(size.width + potSprite->getContentSize().width, potSprite->getPositionY())),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&MakeYogurtMaterialScene::stopPouroutMaterialCallFunc))));
}

void MakeYogurtMaterialScene::stopPouroutMaterialCallFunc(engine::Node* pot) {
    if (stage != Stage::PotLeaving) return;
    stage = Stage::Done;
    pot->removeFromParent();
    potSprite = nullptr;
    showNextSceneButton();
}
