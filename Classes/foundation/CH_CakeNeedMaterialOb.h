// One line of the material shop's shopping list: a material number and the units needed.
#pragma once

#include "engine/base/Ref.h"

class CH_CakeNeedMaterialOb : public engine::Ref {
public:
    // Both fields 0; auto-released.
    static CH_CakeNeedMaterialOb* create();
    bool init() { return true; }

    int materialIndex = 0;  // 1-based material number
    int needNum = 0;        // uses of the material in the cake's list
};
