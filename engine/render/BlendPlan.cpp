// The pairs the game uses map onto Porter-Duff operators; {SRC_ALPHA, ...} pairs scale the
// premultiplied source by its alpha once more, as the fixed-function blend would.
#include "engine/render/BlendPlan.h"

namespace engine {

BlendPlan planBlend(BlendFunc blend) {
    BlendPlan p;
    auto is = [&](unsigned src, unsigned dst) { return blend.src == src && blend.dst == dst; };
    if (is(kBlendOne, kBlendOneMinusSrcAlpha)) {
        p.op = PIXMAN_OP_OVER;
    } else if (is(kBlendZero, kBlendOneMinusSrcAlpha)) {
        p.op = PIXMAN_OP_OUT_REVERSE;
        p.alphaOnly = true;
    } else if (is(kBlendZero, kBlendSrcAlpha)) {
        p.op = PIXMAN_OP_IN_REVERSE;
        p.alphaOnly = true;
        p.bounded = false;
    } else if (is(kBlendSrcAlpha, kBlendOneMinusSrcAlpha)) {
        p.outReverseFirst = true;
        p.op = PIXMAN_OP_ADD;
        p.selfAlpha = true;
    } else if (is(kBlendSrcAlpha, kBlendOne)) {
        p.op = PIXMAN_OP_ADD;
        p.selfAlpha = true;
    } else if (is(kBlendOne, kBlendOne)) {
        p.op = PIXMAN_OP_ADD;
    } else if (is(kBlendOne, kBlendZero)) {
        p.op = PIXMAN_OP_SRC;
        p.bounded = false;
    } else if (is(kBlendZero, kBlendOne)) {
        p.skip = true;
    } else {
        p.unsupported = true;
        p.op = PIXMAN_OP_OVER;
    }
    return p;
}

}  // namespace engine
