// StarsBar: three star frames at fixed places.
#include "draw/StarsBar.h"

#include "draw/DrawLayout.h"
#include "engine/render/Sprite.h"

namespace PimradDraw {

// Builds a node with three star sprites as its children; create hands the new object to the
// engine's factory, and init sets the size and places the stars.
StarsBar* StarsBar::create() {
    return engine::createObject<StarsBar>();
}

bool StarsBar::init() {
    if (!Node::init()) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(scaled(320), scaled(80)));
    struct Star {
        const char* frame;
        float x, y;
    };
    constexpr Star kStars[] = {{"ui_xx1.png", 70, 35}, {"ui_xx2.png", 143, 52}, {"ui_xx3.png", 240, 27}};
    for (const Star& star : kStars) {
        // A star whose frame yields no sprite is left out, and init still succeeds.
        if (engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(star.frame)) {
            s->setPosition(scaled(star.x), scaled(star.y));
            addChild(s);
        }
    }
    return true;
}

}  // namespace PimradDraw
