// StepPictures: never-null sprites and children placed in their parent's size.
#include "recipes/common/StepPictures.h"

#include "engine/render/Sprite.h"

// Loads a picture into a sprite with an empty sprite as the fallback, and the two placing helpers
// build on that, so neither tests the sprite before using it. With a null parent both still return
// the sprite, attached to nothing.
engine::Sprite* StepPictures::sprite(const char* file) {
    if (engine::Sprite* s = engine::Sprite::create(file)) return s;
    return engine::Sprite::create();
}

engine::Sprite* StepPictures::childOf(engine::Node* parent, const char* file, int z,
                                      engine::Point fraction) {
    engine::Sprite* child = sprite(file);
    if (!parent) return child;
    const engine::Size size = parent->getContentSize();
    // With fraction {0.5, 0.25}, a parent of 200 by 100 puts the child at (100, 25).
    child->setPosition(fraction.x * size.width, fraction.y * size.height);
    parent->addChild(child, z);
    return child;
}

engine::Sprite* StepPictures::onOrigin(engine::Node* parent, const char* file, int z) {
    engine::Sprite* child = sprite(file);
    child->setAnchorPoint(engine::Point(0, 0));
    child->setPosition(0, 0);
    if (parent) parent->addChild(child, z);
    return child;
}
