// PLACEHOLDER for the fruit-cake line's juicer step.
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class FR_MakeStrawberryJuicerScene {
public:
    // The stand-in step scene named "FR_MakeStrawberryJuicerScene"; null when a part is missing.
    static engine::Scene* scene();
};
