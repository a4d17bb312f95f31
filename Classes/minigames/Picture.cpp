// Picture: the grid picture and its fade-in.
#include "minigames/Picture.h"

#include "engine/actions/FadeActions.h"

// Creates a holder whose child carries picture, position and fade, so code needing the cell's
// place must ask the child, not the holder.
Picture* Picture::create(const char* file, const engine::Point& at) {
    return engine::createWith<Picture>([&](Picture& picture) {
        if (!picture.init()) return false;
        picture.childPicture = engine::Sprite::create(file);
        if (!picture.childPicture) return false;
        picture.childPicture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        picture.childPicture->setPosition(at);
        // Starts transparent so the picture does not flash up before the fade begins.
        picture.childPicture->setOpacity(0);
        picture.childPicture->runAction(engine::FadeIn::create(0.5f));
        picture.addChild(picture.childPicture);
        return true;
    });
}
