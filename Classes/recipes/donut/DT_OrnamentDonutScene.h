// PLACEHOLDER for the donut line's decorate step.
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class DT_OrnamentDonutScene {
public:
    // The stand-in step scene named "DT_OrnamentDonutScene"; null when a part is missing.
    static engine::Scene* scene();
};
