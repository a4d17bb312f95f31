// A layer filled with one colour at an opacity; fades and tints work on it. Without
// arguments it is black at opacity 0, window-sized.
#pragma once

#include "engine/render/RGBAProtocol.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer, public RGBAProtocol {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    const Color3B& getColor() const override { return color_; }
    void setColor(const Color3B& color) override { color_ = color; }
    uint8_t getOpacity() const override { return opacity_; }
    void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    void changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
    void changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }

    void draw(DrawContext& ctx) override;

private:
    Color3B color_ = kBlack;
    uint8_t opacity_ = 0;
    BlendFunc blendFunc_ = kBlendPremultipliedOver;
};

}  // namespace engine
