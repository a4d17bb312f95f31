// NCP_MakingJamScene: the cooker, the knob's one run, the flames and the coating.
#include "recipes/cakepop/NCP_MakingJamScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/QBUtilities.h"
#include "recipes/cakepop/NCP_DipSauceScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/StepPictures.h"

#include <string>
#include <tuple>

namespace {

// Runs the cooking step from one tap on the knob. init() stacks the cooker, the knob and two
// pictures of the sauce, with the finished one transparent. The tap starts a sequence on the knob
// that calls the other methods at fixed times: turn the knob, light the flames and cross-fade the
// sauce, turn the knob back, show Next. The stage goes from Waiting to Cooking to Done and never
// back, so the run happens once per scene. The scene's constants must agree with each other, since
// no method waits for an earlier one's actions to finish.
const PopStepLook kCookingLook = {
    false, true, &QBUtilities::scaleLayerToRightbottom,
    {PopLayer::RightBottom, PopLayer::LeftBottom, PopLayer::None}, PopLayer::LeftTop,
    PopLayer::LeftTop, 1, PopStepScene::kPopNext, PopLayer::RightBottom, 3, "sub_button.wav"};

// Shared by both cooker pictures and the flames, so that they stay lined up when the cooker is
// moved.
constexpr float kCookerY = 0.48f;

}  // namespace

engine::Scene* NCP_MakingJamScene::scene() { return sceneOf<NCP_MakingJamScene>(); }

NCP_MakingJamScene* NCP_MakingJamScene::create() { return engine::createObject<NCP_MakingJamScene>(); }

const PopStepLook& NCP_MakingJamScene::popLook() const { return kCookingLook; }

engine::Scene* NCP_MakingJamScene::nextStepScene() { return NCP_DipSauceScene::scene(); }

bool NCP_MakingJamScene::init() {
    if (!PopStepScene::init()) return false;
    NCP_MaterialObj* record = NCP_MaterialObj::getInstance();
    // The path was stored by NCP_PrepareMakingJamScene::init, so that scene has to be set up
    // before this one is.
    sauceSprite = StepPictures::sprite(record->sauceImage.c_str());
    sauceSprite->setPosition(at(0.5f, 0.59f));
    addChild(sauceSprite, 7);

    for (const auto& [picture, y, z] : {std::tuple{ui("gz_gz_2.png"), kCookerY, 2},
                                        std::tuple{pop("gz_gz_1.png"), kCookerY, 5},
                                        std::tuple{pop("gz_kg_1.png"), 0.18f, 3}}) {
        engine::Sprite* part = StepPictures::sprite(picture);
        part->setPosition(at(0.5f, y));
        addChild(part, z);
    }

    knobItem = engine::MenuItemImage::create(pop("gz_kg_2.png"), pop("gz_kg_3.png"), this,
                                             engine::menuSelector(&NCP_MakingJamScene::makingJamBtn));
    if (!knobItem) return false;
    knobItem->setPosition(at(0.5f, 0.18f));
    engine::Menu* knobMenu = engine::Menu::createWithItem(knobItem);
    // A menu item is placed relative to its menu; with the menu at the origin, the knob lands
    // exactly where at() put it.
    knobMenu->setPosition(engine::Point(0, 0));
    addChild(knobMenu, 4);

    // Pictures are numbered from 1 and sauceIndex from 0, so index 2 loads gz_jam_3.png.
    jamSprite = StepPictures::sprite(pop(("gz_jam_" + std::to_string(record->sauceIndex + 1) + ".png").c_str()));
    jamSprite->setPosition(at(0.5f, QBUtilities::isIpad() ? 0.58f : 0.59f));
    jamSprite->setOpacity(0);
    addChild(jamSprite, 6);
    stage = Stage::Waiting;
    return true;
}

void NCP_MakingJamScene::makingJamBtn(engine::Ref*) {
    if (stage != Stage::Waiting) return;
    stage = Stage::Cooking;
    knobItem->setEnabled(false);
    // Counted from the tap: the knob turns at 0 s, the flames start at 0.5 s, the knob turns back
    // at 3.6 s and Next appears at 4.4 s. The knob's 0.4 s turn fits before the flames, and the 3
    // s of cooking ends at 3.5 s, just before the turn back.
    knobItem->runAction(engine::Sequence::create(
        {engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::switchStart)),
         engine::DelayTime::create(kToFlame),
         engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::makingJam)),
         engine::DelayTime::create(kToFinish),
         engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::finishMakingJam)),
         engine::DelayTime::create(kToNext),
         engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::next))}));
}

void NCP_MakingJamScene::switchStart() {
    knobItem->runAction(engine::Sequence::create(
        engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::switchRotate)),
        engine::DelayTime::create(0.1f)));
}

void NCP_MakingJamScene::switchRotate() {
    knobItem->selected();
    engine::SoundEngine::getInstance()->playEffect("switch.mp3");
    // RotateTo takes an absolute angle, so the quarter turn is added to the current one.
    // switchBack() subtracts the same 90 and relies on this turn having finished.
    knobItem->runAction(engine::RotateTo::create(kKnobTurnSeconds, knobItem->getRotation() + 90));
}

void NCP_MakingJamScene::makingJam() {
    flameSprite = StepPictures::sprite(ui("gz_gz_4.png"));
    flameSprite->setPosition(at(0.5f, kCookerY));
    flameSprite->setOpacity(0);
    // Depth 3 puts the flames between the cooker's back picture at 2 and its front one at 5.
    addChild(flameSprite, 3);
    engine::Animation* flicker = engine::Animation::create();
    flicker->addSpriteFrameWithFileName(ui("gz_gz_3.png"));
    flicker->addSpriteFrameWithFileName(ui("gz_gz_4.png"));
    flicker->setDelayPerUnit(kFlameFrameSeconds);
    // Two frames of 0.15 s make a 0.3 s cycle; nine cycles take 2.7 s, and with the 0.3 s fade-in
    // the flames fill the 3 s of kCookSeconds.
    flicker->setLoops(kFlameCycles);
    flameSprite->runAction(engine::Sequence::create(engine::FadeIn::create(kFlameFadeSeconds),
                                                    engine::Animate::create(flicker)));
    // Both sauces turn by the same angle in the same time, so the cross-fade looks like one sauce
    // changing while it swirls.
    sauceSprite->runAction(engine::Spawn::create(engine::FadeOut::create(kCookSeconds),
                                                 engine::RotateBy::create(kCookSeconds, -30)));
    jamSprite->runAction(engine::Spawn::create(engine::FadeIn::create(kCookSeconds),
                                               engine::RotateBy::create(kCookSeconds, -30)));
}

void NCP_MakingJamScene::finishMakingJam() {
    engine::SoundEngine::getInstance()->playEffect("switch.mp3");
    knobItem->runAction(engine::Sequence::create(
        {engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::switchBack)),
         engine::DelayTime::create(kKnobTurnSeconds),
         engine::CallFunc::create(this, engine::callfuncSelector(&NCP_MakingJamScene::switchUnselect))}));
}

void NCP_MakingJamScene::switchBack() {
    knobItem->runAction(engine::RotateTo::create(kKnobTurnSeconds, knobItem->getRotation() - 90));
}

void NCP_MakingJamScene::switchUnselect() { knobItem->unselected(); }

void NCP_MakingJamScene::next() {
    stage = Stage::Done;
    knobItem->setEnabled(false);
    knobItem->unselected();
    showNextSceneButton();
    // The flicker stops at about 3.5 s, but the flame stays visible until this fade takes it away.
    if (flameSprite) flameSprite->runAction(engine::FadeOut::create(0.5f));
}
