// PLACEHOLDER for the frozen yogurt's decorate step. That step is not built yet: the factory
// leads to a named stand-in step (tool bar, Back to the hall) that already takes over the cup
// front and the spoon the dispensing step hands it, where the real step will hold them.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class DecorateScene {
public:
    static constexpr int kCupFrontTag = 90000;
    static constexpr int kSpoonTag = 90001;

    // The stand-in step named "DecorateScene" holding the two sprites; null when a part is
    // missing.
    static engine::Scene* scene(engine::Sprite* cupFront, engine::Sprite* spoon);
};
