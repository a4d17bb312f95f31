// SortActor: the item and its picture.
#include "minigames/SortActor.h"

#include "engine/base/String.h"
#include "minigames/MiniGameUtil.h"

// The child sprite, not the holder, gets `at`, so code that moves or reads the item's place must
// go through itemPicture. Without a picture the builder fails before anything is attached or
// itemId leaves its default.
SortActor* SortActor::create(int itemId, const engine::Point& at) {
    return engine::createWith<SortActor>([&](SortActor& actor) {
        if (!actor.init()) return false;
        actor.itemPicture = engine::Sprite::create(
            MiniGameUtil::getSortingPath(engine::String::createWithFormat("d%d.png", itemId)->getCString()));
        if (!actor.itemPicture) return false;
        actor.itemPicture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        actor.itemPicture->setPosition(at);
        actor.addChild(actor.itemPicture);
        actor.itemId = itemId;
        return true;
    });
}
