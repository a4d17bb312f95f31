/*
 * Fills a layer's content rectangle with one blended colour. The creation and init calls funnel
 * into the initWithColor overload that takes a size, which stores the state draw() reads.
 */
#include "engine/render/LayerColor.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawContext.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createObject<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(const Color4B& color) {
    // The window size is read once here, so the layer does not follow a later change of it.
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    // The alpha is split off as the opacity: {255, 0, 0, 128} gives pure red at opacity 128.
    color_ = Color3B{color.r, color.g, color.b};
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(DrawContext& ctx) {
    const Size& size = getContentSize();
    if (opacity_ == 0 || size.width <= 0 || size.height <= 0) return;
    ctx.fillRect(Rect(Point(), size), color_, opacity_, blendFunc_);
}

}  // namespace engine
