// YogurtLine: the line's Next look, folders, picture placing and frame animations.
#include "recipes/yogurt/YogurtLine.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"

// At (W, 0) with anchor (1, 0), its menu at the layer's origin.
const NextButtonLook YogurtLine::kNext = {
    "Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr, {1.0f, 0}, {0, 0}, {1.0f, 0}};

const char* YogurtLine::yogurt(const char* file) { return QBUtilities::getYoghourtPath(file); }
const char* YogurtLine::uicommon(const char* file) { return QBUtilities::getUICommonPath(file); }

engine::FiniteTimeAction* YogurtLine::framesOf(std::initializer_list<const char*> pictures, float delay,
                                               unsigned int loops) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* picture : pictures) animation->addSpriteFrameWithFileName(yogurt(picture));
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

// The anchor is the point of the picture that lands on `position`: {0.5, 0} stands it on the
// middle of its bottom edge. The layer holds the sprite; the returned pointer lets the caller
// adjust it further, as the taste scene does when it scales its table.
engine::Sprite* YogurtLine::place(engine::Node* layer, const char* file, engine::Point position, engine::Point anchor,
                                  int z) {
    engine::Sprite* sprite = StepPictures::sprite(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    layer->addChild(sprite, z);
    return sprite;
}
