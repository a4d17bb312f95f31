// PLACEHOLDER for the chocolate line's first step (making the mixture).
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class Choc_MakeMixtureScene {
public:
    // The stand-in step scene named "Choc_MakeMixtureScene"; null when a part is missing.
    static engine::Scene* scene();
};
