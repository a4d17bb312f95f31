// ShellTag: lying, opening, hooked, flown to the boat or faded away.
#include "minigames/ShellTag.h"

#include "engine/actions/Animate.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/RepeatActions.h"
#include "minigames/MiniGameFishingScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Steps a shell through its states, one update per frame, with the fishing scene found as its
// parent. A lying shell either reaches the end of its life and fades, or is caught, follows the
// hook and flies to the boat. Both ways end with removal and shellGone; only the flight also
// scores.
const char* path(const char* file) { return MiniGameUtil::getFishingPath(file); }
constexpr int kShellPoints = 10;
}  // namespace

ShellTag* ShellTag::create(int lifeFrames) {
    return engine::createWith<ShellTag>([&](ShellTag& shell) {
        if (!shell.initWithFile(path("beike1.png"))) return false;
        shell.lifeFrames = lifeFrames;
        return true;
    });
}

MiniGameFishingScene* ShellTag::game() const { return dynamic_cast<MiniGameFishingScene*>(getParent()); }

void ShellTag::update(float) {
    MiniGameFishingScene* scene = game();
    if (!scene) return;
    // Removal may drop the last reference, so the shell is held until update returns. The scene
    // was fetched earlier because the parent is gone by then.
    engine::KeepAlive keep(this);
    switch (shellState) {
        case kLying: lie(scene); break;
        case kOnHook:
            if (scene->getHookState() == MiniGameFishingScene::kReeling) {
                setPosition(scene->getHook()->getPosition());
            } else {
                shellState = kFlying;
                scene->flyToBoat(this, 0.2f);
            }
            break;
        case kFlying:
            // Arrival is an exact comparison, so the flight has to end on the very boat point.
            if (getPosition() == scene->getBoatPoint()) {
                removeFromParentAndCleanup(true);
                scene->shellGone();
                scene->scoreCatch(kShellPoints, path("j10.png"));
            }
            break;
        default:
            if (++frameCounter == kFadeFrames) {
                stopAllActions();
                removeFromParentAndCleanup(true);
                scene->shellGone();
            }
            break;
    }
}

void ShellTag::lie(MiniGameFishingScene* scene) {
    ++frameCounter;
    // Tested before opening, so a life of 90 frames or fewer fades without ever opening or being
    // hooked. The count is already 1 on the first test, so a life of 0 does not match.
    if (frameCounter == lifeFrames) {
        stopAllActions();
        runAction(engine::FadeOut::create(1.5f));
        shellState = kFading;
        // The fading state counts its own 90 frames from here.
        frameCounter = 0;
        return;
    }
    if (frameCounter == kOpenFrames) {
        stopAllActions();
        // A fade-in still running was just stopped, which could leave the shell half transparent.
        setOpacity(255);
        if (engine::Animate* open = animatePictures(
                {path("beike1.png"), path("beike2.png"), path("beike3.png"), path("beike2.png"), path("beike1.png")},
                0.5f))
            runAction(engine::RepeatForever::create(open));
    }
    // The hook is asked last, once the shell is open and play is on. After a catch lie no longer
    // runs, so the life stops counting.
    if (frameCounter >= kOpenFrames && scene->getGameState() == 0 && scene->catchOnHook(this, 1.0f))
        shellState = kOnHook;
}
