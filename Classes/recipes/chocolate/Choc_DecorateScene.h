// The chocolate line's last cooking step: the glazed cake from the glaze step on its plate,
// toppings from four tabs put on the glaze cover, then the reward and the chocolate display
// scene. The model of the topping decorate family, as data over ToppingDecorateScene.
#pragma once

#include "recipes/common/ToppingDecorateScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Choc_DecorateScene : public ToppingDecorateScene {
public:
    static const ToppingDecorateLook kChocolateLook;

    // The glaze step's cake, plate and cover taken over (the cover holds the toppings); null
    // when a part is missing.
    static engine::Scene* scene(engine::Sprite* cake, engine::Sprite* plate, engine::Sprite* cover);
    static Choc_DecorateScene* create();
    Choc_DecorateScene() : ToppingDecorateScene(kChocolateLook) {}

    engine::Sprite* getCoverSprite() const { return toppingHolder; }

protected:
    // The plate, the cake and the cover with every topping on it.
    engine::Scene* handOver() override;
};
