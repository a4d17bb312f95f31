// PLACEHOLDER for the ice-cream cakes' decorate step, which is not built yet: the real
// factory name, forwarding to the named stand-in step. Replace it with the real step (same
// factory).
#pragma once

namespace engine {
class Scene;
}

class IC_OrnamentCakeScene {
public:
    static engine::Scene* scene();
};
