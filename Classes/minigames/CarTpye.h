// One of the card game's sixteen picture slots: the card type it deals and whether a card
// has taken it.
#pragma once

#include "engine/base/Ref.h"

class CarTpye : public engine::Ref {
public:
    static constexpr int kNoType = 255;
    static CarTpye* create();
    bool init() { return true; }

    int slotType = kNoType;
    bool slotTaken = false;
};
