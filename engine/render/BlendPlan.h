// How a blend-function pair is carried out with pixman operators on premultiplied pixels.
#pragma once

#include "engine/base/Color.h"

#include <pixman.h>

namespace engine {

struct BlendPlan {
    // Nothing to draw ({ZERO, ONE}).
    bool skip = false;
    // The pair has no pixman form; it is drawn premultiplied-over instead.
    bool unsupported = false;
    // Runs first with the same source: dst x (1 - src alpha).
    bool outReverseFirst = false;
    pixman_op_t op = PIXMAN_OP_OVER;
    // The source colour is multiplied by its own alpha ({SRC_ALPHA, ...} pairs).
    bool selfAlpha = false;
    // Only the source alpha matters, so a tint changes nothing.
    bool alphaOnly = false;
    // A transparent source leaves the destination as it is; otherwise the shape of the
    // quad must bound the operator.
    bool bounded = true;
};

BlendPlan planBlend(BlendFunc blend);

}  // namespace engine
