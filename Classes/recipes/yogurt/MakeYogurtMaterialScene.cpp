// MakeYogurtMaterialScene: the pot of mixture poured into the yogurt machine.
#include "recipes/yogurt/MakeYogurtMaterialScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "recipes/yogurt/MakeYogurtSolidScene.h"
#include "recipes/yogurt/YogurtLine.h"

namespace {

// Fits the shared tilt-and-pour step to the yogurt machine. The constructor picks a pour look from
// the shared taste and hands it to the base class, which runs the pour; the overrides here supply
// the machine's pictures, the pot's height, an early tip and a different arming step. They work on
// the base's own stage, bowlSprite and tipBubble, so a change to the base's order of calls reaches
// this scene too.
const char* yogurt(const char* file) { return YogurtLine::yogurt(file); }

const StepSkeleton kSkeleton = YogurtLine::skeleton(
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top}, StepAd::Banner);

// Taste 1 gives strawberry and other values plain. It is a free function because the constructor
// needs its result before the base class exists; a later change of taste does not alter the look
// already chosen.
const TiltPourLook& pourOfTheTaste() {
    return GameSharedService::getGameInstance()->yogurtTaste == 1 ? MakeYogurtMaterialScene::kStrawberryPour
                                                                  : MakeYogurtMaterialScene::kPlainPour;
}

}  // namespace

// The pot pours at -50 degrees and turns back only +45 on its way out, short of upright, as it
// always has; it stands behind the machine (z -1).
const TiltPourLook MakeYogurtMaterialScene::kPlainPour = {
    "FrozenYogurt/tjyl_ng_1.png", "FrozenYogurt/tjyl_ng_2.png", "FrozenYogurt/tjyl_ng_3.png", "FrozenYogurt/tjyl_ng_4.png",
    {0.1f, 0.81f}, {0, 1}, 53, -50, 45, 0.7f, -1};
// Differs from kPlainPour in its four pictures alone; a change to the pour's numbers belongs in
// both.
const TiltPourLook MakeYogurtMaterialScene::kStrawberryPour = {
    "FrozenYogurt/tjyl_cm_1.png", "FrozenYogurt/tjyl_cm_2.png", "FrozenYogurt/tjyl_cm_3.png", "FrozenYogurt/tjyl_cm_4.png",
    {0.1f, 0.81f}, {0, 1}, 53, -50, 45, 0.7f, -1};

engine::Scene* MakeYogurtMaterialScene::scene() { return sceneOf<MakeYogurtMaterialScene>(); }

MakeYogurtMaterialScene* MakeYogurtMaterialScene::create() { return engine::createObject<MakeYogurtMaterialScene>(); }

MakeYogurtMaterialScene::MakeYogurtMaterialScene() : Choc_PourChocolateMixtureScene(pourOfTheTaste()) {}

const StepSkeleton& MakeYogurtMaterialScene::skeleton() const { return kSkeleton; }

engine::Scene* MakeYogurtMaterialScene::nextStepScene() { return MakeYogurtSolidScene::scene(); }

void MakeYogurtMaterialScene::buildStage() {
    // With the anchor at 0.55 of its height on the bottom edge, a picture 1000 tall shows its top
    // 450.
    YogurtLine::place(getBottomLayer(), yogurt("nyj_nyj_1.png"), at(0.5f, 0), {0.5f, 0.55f}, 1);
    engine::Sprite* front = YogurtLine::place(getBottomLayer(), yogurt("nyj_nyj_2.png"), at(0.5f, 0), {0.5f, 0.24f}, 2);
    const engine::Size f = front->getContentSize();
    // A child of the front, so its place is a fraction of that picture; MakeYogurtSolidScene puts
    // the same picture at the same 0.82.
    YogurtLine::place(front, yogurt("nyj_nyj_4.png"), {0.5f * f.width, 0.82f * f.height}, {0.5f, 0}, 0);
}

float MakeYogurtMaterialScene::bowlY() const { return 0.72f * size.height; }

void MakeYogurtMaterialScene::readyToPourOuMaterial() {
    tipBubble = makeTipBubble(getBottomLayer(), "tilt_milk", at(0.5f, 0.36f), YogurtLine::kTipZ, false);
    Choc_PourChocolateMixtureScene::readyToPourOuMaterial();
}

void MakeYogurtMaterialScene::readyToPourOutMaterialCallFunc(engine::Node*) {
    // Lets the pot be armed once: a repeated call finds Waiting or later and does nothing.
    if (stage != Stage::Arriving) return;
    stage = Stage::Waiting;
    armAccelerateTool(bowlSprite);
    // The arrow is optional; without one the pot is armed all the same.
    if (engine::Sprite* arrow = bowlSprite->getTipSprite())
        arrow->setPosition(0.52f * size.width, bowlSprite->getPositionY());
}

void MakeYogurtMaterialScene::stopPouroutMaterial(engine::Node* stream) {
    // Tested before the base call and only while pouring, because stopAllEffects silences every
    // effect, not just this scene's.
    if (stage == Stage::Pouring) engine::SoundEngine::getInstance()->stopAllEffects();
    Choc_PourChocolateMixtureScene::stopPouroutMaterial(stream);
}
