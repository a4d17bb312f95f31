// PLACEHOLDER for the chocolate line's melting step (the chocolate melted on the stove).
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class Choc_SelectTasteToBoilScene {
public:
    // The stand-in step scene named "Choc_SelectTasteToBoilScene"; null when a part is missing.
    static engine::Scene* scene();
};
