// QBZolqSprite: letter layout on the arc or the row, the staggered pulse, and the badge
// with its portal button.
//
// The engine places a node by its anchor within the size getContentSize reports, so the
// letters and the button are laid out around the anchor point (the centre of the
// reported square): the badge's position is then the centre of the arc, where callers
// expect it.
#include "foundation/QBZolqSprite.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "foundation/WVSpread.h"

#include <cmath>
#include <string>

namespace {
constexpr float kLetterOverlap = 0.8f;  // each letter advances by 0.8 of its width
constexpr float kRadiusToSide = 0.4f;   // the radius is 0.4 of the badge's side
}  // namespace

QBZolqSprite* QBZolqSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    return engine::createWith<QBZolqSprite>([&](QBZolqSprite& badge) {
        if (!badge.init()) return false;
        badge.setAnimStartDelay(animStartDelay);
        badge.setOffsetAlpha(offsetAlpha);
        badge.setRadius(radius);
        badge.setAnchorPoint(engine::Point(0.5f, 0.5f));
        return badge.buildLetters();
    });
}

QBZolqSprite* QBZolqSprite::create() {
    engine::Scale9Sprite* normal = engine::Scale9Sprite::create("zolq/ui_start.png");
    engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create("zolq/ui_start1.png");
    if (!normal || !highlighted) return nullptr;
    QBZolqSprite* badge = create(0, kRadiusToSide * normal->getContentSize().width, 1.4f);
    if (!badge) return nullptr;
    badge->setScale(0);
    badge->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 1.0f),
        engine::ScaleTo::create(0.2f, 0.8f), engine::DelayTime::create(0.5f)));

    const engine::Size preferred = normal->getPreferredSize();
    engine::ControlButton* button = engine::ControlButton::create(normal);
    if (!button) return nullptr;
    button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(preferred);
    button->addTargetWithActionForControlEvents(
        badge, engine::controlSelector(&QBZolqSprite::openZolqClick),
        engine::kControlEventTouchUpInside);
    button->setPosition(badge->getAnchorPointInPoints());
    badge->addChild(button, -1);
    return badge;
}

bool QBZolqSprite::init() {
    return true;
}

void QBZolqSprite::setRadius(float radius) {
    const engine::Point before = getAnchorPointInPoints();
    Radius = radius;
    const float side = radius / kRadiusToSide;
    badgeSize = engine::Size(side, side);
    const engine::Point shift = getAnchorPointInPoints() - before;
    if (shift.x == 0 && shift.y == 0) return;
    for (const auto& child : getChildren()) child->setPosition(child->getPosition() + shift);
}

engine::Sprite* QBZolqSprite::getLetter(int k) const {
    return k >= 0 && k < kLetterCount ? letters[static_cast<std::size_t>(k)] : nullptr;
}

void QBZolqSprite::openZolqClick(engine::Ref*, unsigned int) {
    WVSpread::openZolqUrl();
}

bool QBZolqSprite::buildLetters() {
    std::array<float, kLetterCount> widths{};
    float total = 0;
    for (int k = 0; k < kLetterCount; ++k) {
        engine::Sprite* letter = engine::Sprite::create("zolq/" + std::to_string(k + 1) + ".png");
        if (!letter) return false;
        letter->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(letter);
        letter->setScale(0);
        letters[static_cast<std::size_t>(k)] = letter;
        widths[static_cast<std::size_t>(k)] = letter->getContentSize().width;
        total += kLetterOverlap * widths[static_cast<std::size_t>(k)];
    }

    const engine::Point centre = getAnchorPointInPoints();
    const float r = Radius;
    if (r == 0) {
        float before = 0;  // the advance of the letters before this one
        for (int k = 0; k < kLetterCount; ++k) {
            const float w = widths[static_cast<std::size_t>(k)];
            letters[static_cast<std::size_t>(k)]->setPosition(
                centre + engine::Point(-total / 2 + before + w / 2, 0));
            before += kLetterOverlap * w;
        }
    } else {
        const double arc = static_cast<double>(total) / r;
        double angle = 0;
        for (int k = 0; k < kLetterCount; ++k) {
            const double w = widths[static_cast<std::size_t>(k)];
            if (k == 0) {
                angle += w * 0.5 / r;
            } else {
                const double previous = widths[static_cast<std::size_t>(k - 1)];
                angle += (previous * 0.5 + w * 0.5) * kLetterOverlap / r;
            }
            const float theta = static_cast<float>(M_PI / 2 + arc / 2 - angle);
            engine::Sprite* letter = letters[static_cast<std::size_t>(k)];
            letter->setPosition(centre + engine::Point(r * std::cos(theta), r * std::sin(theta)));
            // The engine turns clockwise: tilt each letter along the arc.
            letter->setRotation(static_cast<float>((M_PI / 2 - theta) * 180.0 / M_PI));
        }
    }

    // Letter k lights up 0.1 s after letter k - 1; every cycle lasts D + 1.1 s.
    const float delay = AnimStartDelay;
    for (int k = 0; k < kLetterCount; ++k) {
        const float own = delay + 0.1f * static_cast<float>(k);
        letters[static_cast<std::size_t>(k)]->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::DelayTime::create(own), engine::ScaleTo::create(0.1f, 2.0f),
                                     engine::ScaleTo::create(0.1f, 1.0f),
                                     engine::DelayTime::create(delay + 0.9f - own))));
    }
    return true;
}
