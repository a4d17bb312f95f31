// The full-screen background picture beneath a scene's layer, scaled to cover the window.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class QBBgLayer : public engine::Layer {
public:
    // Through the texture cache; null when the picture cannot be loaded.
    static QBBgLayer* layerWithFile(const char* file);
    // Null when the texture is null.
    static QBBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const char* file);
    // The picture centred on the window, scaled by the fill scale of the design size.
    virtual bool initWithTexture(engine::Texture2D* texture);

    // Swaps the picture; the sprite's texture rectangle, position and scale stay.
    void setBackground(engine::Texture2D* texture);
    void setBackground(const char* file);
    // Null without a background sprite.
    engine::Texture2D* getBackgroundTexture() const;

protected:
    engine::Sprite* backgroundSprite = nullptr;  // a child: the layer owns it
};
