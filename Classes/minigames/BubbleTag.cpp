// BubbleTag: rising, then fading.
#include "minigames/BubbleTag.h"

#include "engine/actions/FadeActions.h"
#include "minigames/MiniGameUtil.h"

BubbleTag* BubbleTag::create() {
    return engine::createWith<BubbleTag>(
        [](BubbleTag& bubble) { return bubble.initWithFile(MiniGameUtil::getFishingPath("pao.png")); });
}

void BubbleTag::update(float) {
    if (bubbleState == kRising) {
        if (getPositionY() < topY) return;
        // The rising pushes must end before the fade starts, as stopping actions afterwards would
        // cancel the fade too.
        stopAllActions();
        runAction(engine::FadeOut::create(1.0f));
        bubbleState = kFading;
        return;
    }
    // Counts updates, not seconds: 60 of them match the one-second fade at 60 frames a second.
    if (++frameCounter == kFadeFrames) removeFromParentAndCleanup(true);
}
