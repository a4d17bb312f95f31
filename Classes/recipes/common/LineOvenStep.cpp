// LineOvenStep: the oven's pictures, the switch, the tick between its start and stop, Next.
#include "recipes/common/LineOvenStep.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/common/StepPictures.h"

// Runs an oven step from the timer switch's two callbacks. init stacks the look's pictures, adds
// the switch with this step as its delegate and prepares the tip and the tick. The switch's start
// then moves the stage from Waiting to Baking and its stop from Baking to Done, after which Next
// appears with a delay.
bool LineOvenStep::init() {
    if (!LineStepScene::init()) return false;
    const LineOvenLook& look = ovenLook();
    engine::Layer* bottom = getBottomLayer();
    for (const OvenPicture& picture : look.pictures) {
        engine::Sprite* sprite = StepPictures::sprite(picture.file);
        sprite->setAnchorPoint(engine::Point(0.5f, 0));
        sprite->setPosition(at(0.5f, 0));
        sprite->setOpacity(picture.opacity);
        bottom->addChild(sprite, picture.z);
        ovenPictures.push_back(sprite);
    }
    const engine::Sprite* front = ovenPictures.at(look.frontIndex);

    const char* (*ui)(const char*) = &QBUtilities::getUICommonPath;
    timerSwitch = Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        ui("kx_andp.png"), ui("kx_ant.png"), ui("kx_jt2.png"), kSwitchMaxAngle, kSwitchMode);
    if (!timerSwitch) return false;
    // Placed by the front picture's height: a front 300 high puts the switch at y 240.
    timerSwitch->setPosition(0.5f * size.width, 0.8f * front->getContentSize().height);
    bottom->addChild(timerSwitch, 5);
    timerSwitch->setDelegate(this);

    tipBubble = makeTipBubble(bottom, look.tipKey, tipPosition(front), 10, false);
    // The selector comes from the look, so it has to be set before didStartRunning starts the
    // repeating sound.
    tickSound.selector = look.tick;
    return true;
}

void LineOvenStep::didStartRunning(Br_MicroWaveSwitchSptrite*) {
    // Only the first start counts; turning the switch again while baking or afterwards changes
    // nothing.
    if (stage != Stage::Waiting) return;
    stage = Stage::Baking;
    hideTip();
    playStepEffect("oven_start.mp3");
    startRepeating(tickSound);
    startBaking();
}

void LineOvenStep::didStopRunnin(Br_MicroWaveSwitchSptrite*) {
    // A stop without a running bake is ignored, so the bell and Next come once.
    if (stage != Stage::Baking) return;
    stage = Stage::Done;
    // The tick ends first, so that none is heard over the bell.
    stopRepeating(tickSound);
    playStepEffect("oven_end.mp3");
    runAction(engine::Sequence::create(
        engine::DelayTime::create(ovenLook().nextDelay),
        engine::CallFunc::create(this, engine::callfuncSelector(&LineOvenStep::showNextMenu))));
}

void LineOvenStep::showNextMenu() { showNextSceneButton(); }
