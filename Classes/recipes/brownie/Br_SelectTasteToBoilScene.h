// PLACEHOLDER for the brownie line's first step (melting on the stove).
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class Br_SelectTasteToBoilScene {
public:
    // The stand-in step scene named "Br_SelectTasteToBoilScene"; null when a part is missing.
    static engine::Scene* scene();
};
