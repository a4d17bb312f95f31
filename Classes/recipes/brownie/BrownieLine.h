// What every step of the brownie line shares beyond the skeleton: its Next button (at the
// bottom-right corner, in the shared pictures), the folders of its pictures and the moves
// its ingredients make.
#pragma once

#include "recipes/common/RecipeStepScene.h"

class KRPourOutAccelerateSprite;
class KRPourOutAccelerateSpriteDelegate;

class BrownieLine {
public:
    static const NextButtonLook kNext;
    static constexpr const char* kBackground = "Uicommon/bj_bj_1.jpg";
    static constexpr float kFrameSeconds = 0.3f;

    // "Brownie/<file>" and "Uicommon/<file>", valid until the frame ends.
    static const char* brownie(const char* file);
    static const char* uicommon(const char* file);

    // A container that pours when turned anticlockwise to `pourAngle` (from and back to 0),
    // reporting to `delegate`; its touch and tilt stay off until the step arms it. Null when
    // the picture cannot be loaded.
    static KRPourOutAccelerateSprite* pourContainer(const char* picture, KRPourOutAccelerateSpriteDelegate* delegate,
                                                    float pourAngle);
};
