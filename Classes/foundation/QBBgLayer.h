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

    // Undoes the placing of the layers it sits in (see coverWindow).
    void onEnter() override;

protected:
    engine::Sprite* backgroundSprite = nullptr;  // a child: the layer owns it

private:
    // The decorate and display scenes keep the background inside a layer that is scaled by
    // the fit scale and anchored to a corner; on a window wider than 2 : 3 that layer covers
    // only part of it. Inside such a scaled layer this layer is placed so that it maps onto
    // the scene one to one, and the picture covers the whole window.
    void coverWindow();
    bool placedInLayer = false;  // coverWindow moved and scaled the layer
};
