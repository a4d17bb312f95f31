// FishTag: swimming, hooked, flown to the boat.
#include "minigames/FishTag.h"

#include "engine/base/String.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
const char* path(const char* file) { return MiniGameUtil::getFishingPath(file); }
constexpr int kSpecialFrames = 300;
}  // namespace

FishTag* FishTag::create(int fishType) {
    return engine::createWith<FishTag>([&](FishTag& fish) {
        if (!fish.initWithFile(path(engine::String::createWithFormat("y%d.png", fishType)->getCString()))) return false;
        fish.fishType = fishType;
        fish.fishSize = fish.getContentSize();
        return true;
    });
}

// The scene is looked up through the parent, so this gives null once the fish has been removed or
// when its parent is another kind of node; update then does nothing.
MiniGameFishingScene* FishTag::game() const { return dynamic_cast<MiniGameFishingScene*>(getParent()); }

void FishTag::update(float) {
    MiniGameFishingScene* scene = game();
    if (!scene) return;
    // Both swim and the boat branch take the fish out of its parent, and fishType is still read
    // afterwards, so the fish is held until update returns.
    engine::KeepAlive keep(this);
    if (catchState == kSwimming) {
        swim(scene);
    } else if (catchState == kOnHook) {
        if (scene->getHookState() == MiniGameFishingScene::kReeling) {
            const engine::Sprite* hook = scene->getHook();
            setPosition(hook->getPositionX(), hook->getPositionY() - hook->getContentSize().height);
        } else {
            setRotation(0);
            catchState = kFlying;
            scene->flyToBoat(this, 0.1f);
        }
    } else if (getPosition() == scene->getBoatPoint()) {
        // The replacement is asked for through the pointer fetched at the start, as game() finds
        // nothing after the removal.
        scene->addOneFishToScene();
        removeFromParentAndCleanup(true);
        scene->scoreCatch(fishType > 5 ? 5 : 2, path(fishType > 5 ? "j5.png" : "j2.png"));
    }
}

void FishTag::swim(MiniGameFishingScene* scene) {
    const float x = getPositionX() + speed;
    setPositionX(x);
    const float w = fishSize.width;
    // A fish counts as gone two widths beyond either side: one 50 wide is replaced below x = -100.
    if (x < -2 * w || x > scene->getDesignSize().width + 2 * w) {
        scene->addOneFishToScene();
        removeFromParentAndCleanup(true);
        return;
    }
    if (!scene->catchOnHook(this, fishType <= 5 ? 1.0f : 0.5f)) return;
    catchState = kOnHook;
    // Horizontal scaling is undone before the fish is turned to the line; a line angle of 0 gives
    // a rotation of 90.
    setScaleX(1);
    setRotation(scene->getLineAngle() + 90);
    if (isSpecial) {
        scene->giveBackFrames(kSpecialFrames);
        stopAllActions();
        showRisingPicture(scene, path("j5s.png"), getPosition(), 10, 60, 0.5f, 0.5f);
    }
}
