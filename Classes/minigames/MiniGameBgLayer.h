// The full-window background of a mini-game scene: one picture at the window centre,
// scaled by the fill scale of the mini-game design size.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class MiniGameBgLayer : public engine::Layer {
public:
    // Through the texture cache; null when the picture cannot be loaded.
    static MiniGameBgLayer* layerWithFile(const char* file);
    // Null when the texture is null.
    static MiniGameBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const char* file);
    virtual bool initWithTexture(engine::Texture2D* texture);

    void setBackground(engine::Texture2D* texture);
    void setBackground(const char* file);
    // Null without a background.
    engine::Texture2D* getBackgroundTexture() const;

    engine::Sprite* getBackground() const { return background; }

protected:
    engine::Sprite* background = nullptr;  // a child: the layer owns it
};
