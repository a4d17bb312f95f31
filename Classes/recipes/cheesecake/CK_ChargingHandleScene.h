// PLACEHOLDER for the cheesecake line's first step (mixing the batter).
// That step is not built yet: the factory leads to a named stand-in step (tool bar, Back
// to the hall), so that the road never dead-ends.
// Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class CK_ChargingHandleScene {
public:
    // The stand-in step scene named "CK_ChargingHandleScene"; null when a part is missing.
    static engine::Scene* scene();
};
