// The process-wide game state: the ordered cake, the per-line choices, the music switch and
// the catalogue. Scenes read and write its fields directly; GL thread only.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class GameSharedService : public engine::Ref {
public:
    // The one instance, created on the first call and never destroyed.
    static GameSharedService* getGameInstance();

    // Back to the values of a fresh ordered cake: cakeType 1, every choice 0. The music
    // switch and the catalogue stay.
    void resetCakeChoices();
    // Every field back to its initial value, catalogue dropped (tests).
    void resetForTests();

    bool musicOn = true;
    // Position = material number - 1.
    engine::RefPtr<engine::Array> materialsArray;
    // Position = cake type - 1.
    engine::RefPtr<engine::Array> cakesArray;
    int brownieTaste = 0;
    int yogurtTaste = 0;
    int donutMouldIndex = 0;
    int firstCupIndex = 0;
    int secondCupIndex = 0;
    int chocolateTaste = 0;
    int iceCreamTasteIndex = 0;
    int presetTaste = 0;
    int cakeType = 1;
    // The six-cake chooser's pick (0 to 5); nothing reads it.
    int selectedCakeIndex = 0;

private:
    GameSharedService() = default;
};
