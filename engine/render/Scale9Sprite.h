// A nine-slice picture: corners keep their size, edges and centre stretch to the
// preferred size. Insets are a third of the picture on each side unless set.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

// Anchor (0.5, 0.5). The content size is the preferred size, which starts as the original
// size (the picture's or frame's). Children (icons) are drawn above it as usual.
class Scale9Sprite : public Node, public RGBAProtocol {
public:
    // Through the texture cache; null when the picture cannot be loaded.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null when the frame is missing.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    // `rect` in texels, rows counted from the top.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    Scale9Sprite();
    ~Scale9Sprite() override;

    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setPreferredSize(const Size& size) { setContentSize(size); }

    // Widths of the fixed borders, in picture points.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    const Insets& getInsets() const { return insets_; }
    // Each clamped so that opposite borders never overlap.
    void setInsets(const Insets& insets);

    const Color3B& getColor() const override { return color_; }
    void setColor(const Color3B& color) override { color_ = color; }
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    Texture2D* getTexture() const { return texture_.get(); }

    void draw(DrawContext& ctx) override;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    Size originalSize_;
    Insets insets_;
    Color3B color_ = kWhite;
    uint8_t opacity_ = 255;
    BlendFunc blendFunc_ = kBlendPremultipliedOver;
};

}  // namespace engine
