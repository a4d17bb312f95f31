// The drawing module's button parts.
#include "draw/DrawWidgetParts.h"

#include "draw/DrawLayout.h"

namespace PimradDraw {

engine::Scale9Sprite* frameBackground(const char* frameName) {
    return engine::Scale9Sprite::createWithSpriteFrameName(frameName);
}

engine::Sprite* addIcon(engine::Scale9Sprite* background, const char* frameName, float scale,
                        float drop) {
    if (!background) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!icon) return nullptr;
    const engine::Size& size = background->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2 - scaled(drop));
    icon->setScale(scale);
    background->addChild(icon);
    return icon;
}

engine::Sprite* addTintedIcon(engine::Scale9Sprite* background, const char* frameName,
                              float scale, const engine::Color3B& tint, float drop) {
    engine::Sprite* icon = addIcon(background, frameName, scale, drop);
    if (icon) icon->setColor(tint);
    return icon;
}

void setButtonBackground(engine::ControlButton* button, engine::Scale9Sprite* background,
                         engine::ControlState state) {
    if (!button || !background) return;
    button->setBackgroundSpriteForState(background, state);
    if (state == engine::kControlStateNormal) button->setPreferredSize(background->getOriginalSize());
}

}  // namespace PimradDraw
