// PLACEHOLDER for the ice-cream cakes' oven step, which is not built yet: the real factory name, forwarding to the
// named stand-in step. Replace it with the real step (same factory).
#pragma once

namespace engine {
class Scene;
}

class IC_BakedCakeScene {
public:
    static engine::Scene* scene();
};
