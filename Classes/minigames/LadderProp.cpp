// LadderProp: the cloud's pictures and their motions.
#include "minigames/LadderProp.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/platform/Random.h"
#include "minigames/MiniGameUtil.h"

namespace {
const char* path(const char* file) { return MiniGameUtil::getGetJumpLadderPath(file); }
const char* numbered(const char* format, long n) {
    return path(engine::String::createWithFormat(format, static_cast<int>(n))->getCString());
}
// Picks one of yun1 to yun4; yun5 is kept for the bomb.
const char* plainCloud() { return numbered("yun%d.png", engine::Random::lrand48() % 4 + 1); }
}  // namespace

LadderProp* LadderProp::create(bool isBomb, int itemFlag) {
    return engine::createWith<LadderProp>([&](LadderProp& prop) { return prop.build(isBomb, itemFlag); });
}

bool LadderProp::build(bool isBomb, int itemFlag) {
    if (!initWithFile(isBomb ? path("yun5.png") : plainCloud())) return false;
    // Hides this sprite's own picture only. Its size still counts and gives the centre on which
    // the cloud and the item are placed.
    setOpacity(0);
    const engine::Size size = getContentSize();
    const engine::Point centre(size.width * 0.5f, size.height * 0.5f);
    cloudSprite = engine::Sprite::create(isBomb ? path("yun5.png") : plainCloud());
    if (!cloudSprite) return false;
    cloudSprite->setPosition(centre);
    addChild(cloudSprite);
    // The wobble runs on the child, so neither this sprite nor the item is scaled by it. A round
    // takes 0.4 s and ends at full size, so it repeats without a jump.
    cloudSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 0.9f, 1.0f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f),
         engine::ScaleTo::create(0.1f, 1.0f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f)})));
    if (isBomb) {
        itemSprite = engine::Sprite::create(path("zd.png"));
        // Set even when the bomb's picture fails to load, so propKind, not itemSprite, tells what
        // the cloud holds.
        propKind = kBomb;
        if (itemSprite)
            itemSprite->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f))));
    } else if (itemFlag < 0) {
        // The numbers 1 to 10 double as propKind and stay clear of kNothing (0) and kBomb (11).
        // With an itemFlag of 0 or more this is skipped and the cloud stays bare.
        const long n = engine::Random::lrand48() % 10 + 1;
        itemSprite = engine::Sprite::create(numbered("daoju%d.png", n));
        propKind = static_cast<int>(n);
    }
    if (itemSprite) {
        // The item is held a fifth of the way up, so it stands out of the cloud: one 50 high
        // reaches 10 below the centre and 40 above it.
        itemSprite->setAnchorPoint(engine::Point(0.5f, 0.2f));
        itemSprite->setPosition(centre);
        addChild(itemSprite, 1);
    }
    return true;
}

void LadderProp::propFadeOut() {
    // A bare cloud has no item, hence the check. The item fades but stays a child, and propKind
    // keeps its value.
    if (itemSprite) itemSprite->runAction(engine::FadeOut::create(0.1f));
    // Only the visible cloud dips; the two moves cancel out, so it ends where it began, and this
    // sprite's own position does not change.
    if (cloudSprite)
        cloudSprite->runAction(engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Point(0, -10)),
                                                        engine::MoveBy::create(0.05f, engine::Point(0, 10))));
}
