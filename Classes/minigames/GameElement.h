// What the jumper meets on its way up: a cloud (scenery that drifts and comes back above) or
// a prop (kicks the jumper up again and is used up). Both act only while the jumper flies.
#pragma once

#include "engine/render/Sprite.h"

class JumpGameLayer;

class GameElement : public engine::Sprite {
public:
    // A picture of the jumper game's folder; null when it cannot be loaded.
    static GameElement* create(JumpGameLayer* layer, const char* picture, bool cloud);
    void update(float dt) override;

    engine::Sprite* pictureSprite = nullptr;  // a child
    bool isCloud = false;

private:
    void updateCloud();
    void updateProp();

    JumpGameLayer* layer = nullptr;  // the parent
};
