// A textured node: a rectangle of a texture (rows counted from the top), drawn with a
// colour, an opacity and a blend function. Anchor (0.5, 0.5); the content size is the
// texture rect. A sprite without a texture draws only its children.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node, public RGBAProtocol {
public:
    static Sprite* create();  // no texture
    // Through the texture cache; null when the picture cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; null when the frame is missing.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const { return texture_.get(); }
    // Keeps the current texture rect.
    virtual void setTexture(Texture2D* texture);
    const Rect& getTextureRect() const { return textureRect_; }
    // Sets the content size too.
    virtual void setTextureRect(const Rect& rect);
    // The texture with the rect (0, 0, its width, its height).
    void setTextureWithFullRect(Texture2D* texture);
    virtual void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    SpriteFrame* displayFrame() const;

    const Color3B& getColor() const override { return color_; }
    void setColor(const Color3B& color) override { color_ = color; }
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    void draw(DrawContext& ctx) override;

protected:
    // `toTarget` with the flips applied (mirrored inside the content size).
    AffineTransform flipped(const AffineTransform& toTarget) const;

    RefPtr<Texture2D> texture_;
    Rect textureRect_;
    Color3B color_ = kWhite;
    uint8_t opacity_ = 255;
    BlendFunc blendFunc_ = kBlendPremultipliedOver;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
