// One slot of a whack wave: the type of item it asks for (kNoWhackType when empty) and
// whether a hole was armed for it already.
#pragma once

#include "engine/base/Ref.h"

// The whack game's item types: coins of three values (the last needs two taps), a clock that
// gives 5 s and a bomb that takes 5 s.
enum whackType { kWhackCoin = 0, kWhackDoubleCoin = 1, kWhackArmouredCoin = 2, kWhackClock = 3, kWhackBomb = 4 };
constexpr int kNoWhackType = 255;
constexpr int kWhackTypeCount = 5;

// The pictures of the types, by type.
extern const char* const picName[kWhackTypeCount];

class whackSelectState : public engine::Ref {
public:
    static whackSelectState* create();
    bool init() { return true; }

    int slotType = kNoWhackType;
    bool slotTaken = false;
};
