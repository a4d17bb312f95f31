// GameSharedService: the lazily created singleton and its resets.
#include "foundation/GameSharedService.h"

GameSharedService* GameSharedService::getGameInstance() {
    // Lives until the process ends: the catalogue it holds is read by every scene.
    static GameSharedService* const instance = new GameSharedService();
    return instance;
}

void GameSharedService::resetCakeChoices() {
    cakeType = 1;
    brownieTaste = 0;
    yogurtTaste = 0;
    donutMouldIndex = 0;
    firstCupIndex = 0;
    secondCupIndex = 0;
    chocolateTaste = 0;
    iceCreamTasteIndex = 0;
    presetTaste = 0;
}

void GameSharedService::resetForTests() {
    resetCakeChoices();
    musicOn = true;
    selectedCakeIndex = 0;
    materialsArray = nullptr;
    cakesArray = nullptr;
}
