// What every step of the brownie line shares beyond the skeleton: its Next button (at the
// bottom-right corner, in the shared pictures), the folders of its pictures and the moves
// its ingredients make.
#pragma once

#include "recipes/common/RecipeStepScene.h"

class BrownieLine {
public:
    static const NextButtonLook kNext;
    static constexpr const char* kBackground = "Uicommon/bj_bj_1.jpg";
    static constexpr float kFrameSeconds = 0.3f;

    // "Brownie/<file>" and "Uicommon/<file>", valid until the frame ends.
    static const char* brownie(const char* file);
    static const char* uicommon(const char* file);
};
