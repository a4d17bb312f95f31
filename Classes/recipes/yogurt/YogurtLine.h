// What every step of the frozen-yogurt line shares beyond the step skeleton: its Next button
// (the shared pictures at the bottom-right corner), its backdrop, its picture folders, its
// tip bubble the placing of its pictures and the frame animations of its streams and pots.
#pragma once

#include "engine/base/Geometry.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/LineStepScene.h"

#include <initializer_list>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

class YogurtLine {
public:
    static const NextButtonLook kNext;
    static constexpr const char* kBackground = "Uicommon/bj_bj_1.jpg";
    static constexpr int kTipZ = 10;

    // A step's skeleton: the line's backdrop and Next, textures dropped first.
    static constexpr StepSkeleton skeleton(std::array<StepLayer, 4> order, StepAd ad) {
        return {kBackground, order, &QBUtilities::scaleLayerToMiddleTop, ad, true, &kNext};
    }

    // "FrozenYogurt/<file>" and "Uicommon/<file>", valid until the frame ends.
    static const char* yogurt(const char* file);
    static const char* uicommon(const char* file);

    // The picture (a full path) added to `layer` at `z`, placed by its `anchor` at `position`.
    static engine::Sprite* place(engine::Node* layer, const char* file, engine::Point position, engine::Point anchor,
                                 int z);

    // The line's pictures shown in turn, `delay` s each, `loops` times; the last one stays.
    static engine::FiniteTimeAction* framesOf(std::initializer_list<const char*> pictures, float delay,
                                              unsigned int loops = 1);
};
