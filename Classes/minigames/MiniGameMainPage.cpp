// PLACEHOLDER mini-game hub: close pops it and ends the timed event.
#include "minigames/MiniGameMainPage.h"

#include "engine/scene/Director.h"
#include "foundation/WVAD.h"

engine::Scene* MiniGameMainPage::scene(int, bool) {
    return engine::createObject<MiniGameMainPage>();
}

void MiniGameMainPage::clickClose(engine::Ref*) {
    engine::Director::getInstance()->popScene();
    WVAD::endFlurryTimedEvent("MiniGames");
}
