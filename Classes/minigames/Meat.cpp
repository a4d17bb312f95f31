// Meat: rest, hop and flip, stepped in frames.
#include "minigames/Meat.h"

#include "engine/actions/Animate.h"
#include "engine/base/String.h"
#include "minigames/MiniGameTurnOverMeatScene.h"
#include "minigames/MiniGameUtil.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
const char* path(const char* file) { return MiniGameUtil::getTrunOverMeatPath(file); }
// Both numbers go into the file name, so kind 2 and frame 7 give "meet2_7.png".
const char* picture(int kind, int frame) {
    return path(engine::String::createWithFormat("meet%d_%d.png", kind, frame)->getCString());
}
}  // namespace

Meat* Meat::create(int pan) {
    return engine::createWith<Meat>([&](Meat& meat) {
        if (!meat.initWithFile(path("meet1_1.png"))) return false;
        meat.currentPan = pan;
        return true;
    });
}

MiniGameTurnOverMeatScene* Meat::game() const { return dynamic_cast<MiniGameTurnOverMeatScene*>(getParent()); }

// The start check runs before the step, so a jump begun in this frame already counts its first
// step frame here. Nothing moves without the scene as parent or once its game state leaves 0.
void Meat::update(float) {
    MiniGameTurnOverMeatScene* scene = game();
    if (!scene || scene->getGameState() != 0) return;
    ChangeMetToJump();
    MeatChangePostion();
}

void Meat::ChangeMetToJump() {
    MiniGameTurnOverMeatScene* scene = game();
    if (!scene) return;
    // The && order matters: restFrames grows only while the steak rests with no flip ordered. At
    // the 24th such frame isLanded drops, which is what lets the branch below and
    // MeatChangePostion run.
    if (flipKind == kIdle && isLanded && ++restFrames == kRestFrames) {
        isReady = true;
        restFrames = 0;
        isLanded = false;
    }
    // Only the idle hop raises isReady in this method; an ordered flip kind is ignored until the
    // flag is set as well.
    if (!isReady) return;
    if ((flipKind == kIdle && !isLanded) || flipKind == kSamePan) {
        ChangeMetToJumpProcess(0, flipKind == kIdle ? 1 : 2);
        showPicture(this, picture(1, 1));
        MeatRunJumpAction(1);
    } else if (flipKind == kRight || flipKind == kLeft) {
        // The distance is signed: from pan 3 to pan 1 it is -2, which makes stepX negative, while
        // the height uses its absolute value.
        const int d = scene->getTargetPan() - currentPan;
        ChangeMetToJumpProcess(static_cast<float>(d) * scene->getPanSize().width, d);
        showPicture(this, picture(flipKind, 1));
        MeatRunJumpAction(flipKind);
    }
}

void Meat::ChangeMetToJumpProcess(float dx, int n) {
    isReady = false;
    stepFrames = 0;
    stopAllActions();
    steps = 0;
    stepCount = 13;
    // For an idle hop n is 1 and rise is 2: velocityY starts at 24 and loses 4 a step, reaching
    // -24 at the 13th. The steps add up to zero, so the steak lands at its starting height after a
    // peak of 84.
    const float rise = static_cast<float>(std::abs(n) + 1);
    stepX = dx / 13.0f;
    velocityY = 12.0f * rise;
    accelY = -2.0f * rise;
    isLanded = false;
}

void Meat::MeatRunJumpAction(int kind) {
    std::vector<std::string> files;
    // Thirteen pictures of 0.1 s last 1.3 s, the same as 13 steps of 6 frames at 60 frames a
    // second. Changing one length means changing the other.
    for (int i = 1; i <= 13; ++i) files.push_back(picture(kind, i));
    if (engine::Animate* jump = animatePictures(files, 0.1f)) runAction(jump);
}

void Meat::MeatChangePostion() {
    if (isLanded) return;
    if (++stepFrames < kStepFrames) return;
    stepFrames = 0;
    // The position moves with the current speed before the speed drops; the reverse order would
    // lose the first full rise and end the jump below its start.
    setPosition(getPositionX() + stepX, getPositionY() + velocityY);
    velocityY += accelY;
    if (++steps == stepCount) land();
}

void Meat::land() {
    stopAllActions();  // the jump's pictures end with it
    isLanded = true;
    restFrames = 0;
    flipKind = kIdle;
    // currentPan keeps the pan the jump left until here, because the distance is measured from it;
    // landFlip then supplies the new value.
    if (MiniGameTurnOverMeatScene* scene = game()) currentPan = scene->landFlip(currentPan);
    showPicture(this, picture(1, 1));
}
