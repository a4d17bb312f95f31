// PropElement: falling pick-ups caught by the paddle, and the rocket's ride and flight.
#include "minigames/PropElement.h"

#include "foundation/GameGlobals.h"
#include "minigames/MiniGameBreakOutScene.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Plate.h"

// Moves pick-ups and the rocket frame by frame while play lasts. A falling pick-up that meets the
// paddle goes through caught, which asks the game for a ball or a rocket; a rocket is handled by
// RocketProcess alone and reports back when it leaves.
PropElement* PropElement::create(MiniGameBreakOutScene* game, const char* picture, int kind) {
    return engine::createWith<PropElement>([&](PropElement& prop) {
        if (!prop.initWithFile(MiniGameUtil::getBreakOutPath(picture))) return false;
        prop.game = game;
        prop.propKind = kind;
        return true;
    });
}

void PropElement::update(float) {
    // Nothing moves or is caught once play has ended.
    if (!game || game->getGameState() != 0) return;
    RocketProcess();
    if (!isFalling || game->getLiveBalls() < 1 || propKind == kRocket) return;
    setPositionY(getPositionY() - fallSpeed);
    Plate* plate = game->getPlate();
    // Overlap is not enough: with a paddle 30 high, the pick-up's own height must still be above
    // 24, so one that has sunk lower falls past.
    if (plate && boundingBox().intersectsRect(plate->boundingBox()) &&
        getPositionY() > game->getPlateSize().height * 0.8f)
        caught();
}

void PropElement::caught() {
    isFalling = false;
    setVisible(false);
    if (propKind == kExtraBall) game->AddBallToScene();
    else if (propKind == kRocketPickUp) game->addRocket();
}

void PropElement::RocketProcess() {
    if (propKind != kRocket) return;
    if (rocketState == kOnPaddle) {
        if (Plate* plate = game->getPlate()) setPositionX(plate->getPositionX());
        return;
    }
    setPositionY(getPositionY() + kRocketSpeed);
    if (getPositionY() > game->getFieldTop() + kMiniGameSizeDevice.height * 0.1f) {
        // The pointer is copied for the final call and then cleared, so a later update returns at
        // once. KeepAlive holds the rocket while its parent lets go of it.
        MiniGameBreakOutScene* owner = game;
        game = nullptr;
        engine::KeepAlive keep(this);
        removeFromParentAndCleanup(true);
        owner->rocketGone();
    }
}
