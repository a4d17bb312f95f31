// Draws a sprite (usually a text label) with an outline and a drop shadow, both rendered
// into textures from the sprite's silhouette. The sticker itself draws nothing.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace PimradDraw {

class JXSticker : public engine::Sprite {
public:
    static JXSticker* create(engine::Sprite* sprite, float borderWidth,
                             const engine::Color4F& borderColor, const engine::Size& shadowOffset,
                             const engine::Color4F& shadowColor);

    virtual bool initWithSprite(engine::Sprite* sprite, float borderWidth,
                                const engine::Color4F& borderColor,
                                const engine::Size& shadowOffset,
                                const engine::Color4F& shadowColor);
    virtual engine::Sprite* getSprite() const { return sprite.get(); }
    // Always rebuilds.
    virtual void setSprite(engine::Sprite* newSprite);
    // The four setters rebuild only when the value changes.
    virtual float getBorderWidth() const { return borderWidth; }
    virtual void setBorderWidth(float width);
    virtual const engine::Color4F& getBorderColor() const { return borderColor; }
    virtual void setBorderColor(const engine::Color4F& color);
    virtual const engine::Size& getShadowOffset() const { return shadowOffset; }
    virtual void setShadowOffset(const engine::Size& offset);
    virtual const engine::Color4F& getShadowColor() const { return shadowColor; }
    virtual void setShadowColor(const engine::Color4F& color);

    // Tints the sprite, the outline and the shadow too.
    void setColor(const engine::Color3B& color) override;

    engine::RenderTexture* getBorderRenderTexture() const { return borderRenderTexture.get(); }
    void setBorderRenderTexture(engine::RenderTexture* texture) { borderRenderTexture = texture; }
    engine::RenderTexture* getShadowRenderTexture() const { return shadowRenderTexture.get(); }
    void setShadowRenderTexture(engine::RenderTexture* texture) { shadowRenderTexture = texture; }

    // Renders outline and shadow again; callers that change the sprite in place (a
    // label's text) call it themselves.
    void reload();
    // How often the decoration has been rebuilt.
    int getReloadCount() const { return reloadCount; }

private:
    engine::RefPtr<engine::Sprite> sprite;
    float borderWidth = 0;
    engine::Color4F borderColor;
    engine::Size shadowOffset;
    engine::Color4F shadowColor;
    engine::RefPtr<engine::RenderTexture> borderRenderTexture;
    engine::RefPtr<engine::RenderTexture> shadowRenderTexture;
    int reloadCount = 0;
};

}  // namespace PimradDraw
