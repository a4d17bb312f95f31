// PLACEHOLDER for the cupcake's cup chooser, which is not built yet: the real factory name,
// forwarding to the named stand-in step. Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class CUPC_SelectCupScene {
public:
    static engine::Scene* scene();
};
