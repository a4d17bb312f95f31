// The cross-promotion badge: nine letter pictures on an arc (or in a row) that pulse one
// after another, optionally around a button that opens the maker's portal.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
}  // namespace engine

class QBZolqSprite : public engine::Node {
public:
    static constexpr int kLetterCount = 9;

    // The letters "zolq/1.png" to "zolq/9.png" on an arc of `radius` (a row when 0), the
    // first pulse `animStartDelay` seconds away; anchor (0.5, 0.5). Null when a letter
    // picture is missing.
    static QBZolqSprite* create(float offsetAlpha, float radius, float animStartDelay);
    // The badge with its own portal button ("zolq/ui_start.png"), popping in after 1 s.
    static QBZolqSprite* create();

    bool init() override;
    // (radius / 0.4) x (radius / 0.4): the square callers place the badge by.
    const engine::Size& getContentSize() const override { return badgeSize; }

    virtual float getRadius() const { return Radius; }
    // Keeps the letters where they are relative to the badge's anchor.
    virtual void setRadius(float radius);
    virtual float getOffsetAlpha() const { return OffsetAlpha; }
    virtual void setOffsetAlpha(float offsetAlpha) { OffsetAlpha = offsetAlpha; }
    virtual float getAnimStartDelay() const { return AnimStartDelay; }
    virtual void setAnimStartDelay(float delay) { AnimStartDelay = delay; }

    // The portal button's action.
    void openZolqClick(engine::Ref* sender, unsigned int controlEvent);

    // Letter k (0-based), a child of the badge.
    engine::Sprite* getLetter(int k) const;

private:
    bool buildLetters();

    std::array<engine::Sprite*, kLetterCount> letters{};  // children: the badge owns them
    float Radius = 0;
    float OffsetAlpha = 0;
    float AnimStartDelay = 0;
    engine::Size badgeSize;
};
