// The drawing module's button parts.
#include "draw/DrawWidgetParts.h"

#include "draw/DrawLayout.h"
#include "draw/JXMenuControlButton.h"
#include "draw/JXSticker.h"
#include "engine/render/Label.h"
#include "foundation/QBLanguages.h"

namespace PimradDraw {

// Builds the pieces the drawing menus put on their buttons and titles. A background comes from
// frameBackground, gets its icons from addIcon or addTintedIcon, and is then handed to a button
// state by setButtonBackground. A missing frame travels on as null, which the icon and background
// helpers accept, so these calls can be chained without checks. Titles are a Label wrapped in a
// JXSticker, and setTitleText reaches back through the sticker to that label.
engine::Scale9Sprite* frameBackground(const char* frameName) {
    return engine::Scale9Sprite::createWithSpriteFrameName(frameName);
}

engine::Sprite* addIcon(engine::Scale9Sprite* background, const char* frameName, float scale,
                        float drop) {
    if (!background) return nullptr;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!icon) return nullptr;
    const engine::Size& size = background->getContentSize();
    // Worked out once from the size the background has now: 100 x 60 with no drop gives (50, 30).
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
    // Only the normal picture decides the button's size; backgrounds for other states leave it
    // alone.
    if (state == engine::kControlStateNormal) button->setPreferredSize(background->getOriginalSize());
}

namespace {
constexpr const char* kTitleFont = "ChalkboardSE-Bold";
constexpr float kTitleSize = 22;
}  // namespace

JXSticker* makeTitleSticker(const char* key) {
    const char* text = QBSupports::QBLanguages::curLanguages()->valueForString(key);
    engine::Label* label = engine::Label::create(text, kTitleFont, kTitleSize);
    if (!label) return nullptr;
    label->setColor(engine::Color3B{255, 255, 255});
    // The negative height puts the shadow below the text, as y grows upwards.
    return JXSticker::create(label, scaled(3), engine::Color4F{0.42f, 0.15f, 0.04f, 1.0f},
                             engine::Size(scaled(3), scaled(-3)),
                             engine::Color4F{0, 0, 0, 0.2f});
}

void setTitleText(JXSticker* title, const char* key) {
    if (!title) return;
    // The sticker hands out a plain Sprite, so the cast finds the label; another kind of sprite
    // keeps its content and is only rendered again.
    if (auto* label = dynamic_cast<engine::Label*>(title->getSprite()))
        label->setString(QBSupports::QBLanguages::curLanguages()->valueForString(key));
    title->reload();
}

JXMenuControlButton* makeCloseButton() {
    engine::Scale9Sprite* bg = frameBackground("draw_gbbtn.png");
    if (!bg) return nullptr;
    JXMenuControlButton* button = JXMenuControlButton::create(bg);
    button->setPreferredSize(bg->getOriginalSize());
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return button;
}

}  // namespace PimradDraw
