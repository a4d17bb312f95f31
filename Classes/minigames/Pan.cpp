// Pan: the fire's loop and the sizzle of a flip.
#include "minigames/Pan.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatActions.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGameUtil.h"

#include <string>
#include <vector>

namespace {
// Builds a pan from two child sprites and plays a short sizzle on request. The fire flickers
// endlessly from creation on, independent of the game state. startSizzling only sets a flag;
// update acts on it during play, starts the animation on the first frame and ends it by count.
const char* path(const char* file) { return MiniGameUtil::getTrunOverMeatPath(file); }
constexpr int kSizzleFrames = 23;

std::vector<std::string> sizzlePictures() {
    std::vector<std::string> files;
    for (int i = 1; i <= 7; ++i) files.push_back(path(("guo_" + std::to_string(i) + ".png").c_str()));
    return files;
}
}  // namespace

Pan* Pan::create(const engine::Point& fireAt) {
    return engine::createWith<Pan>([&](Pan& pan) {
        if (!pan.init()) return false;
        pan.fireSprite = engine::Sprite::create(path("fire_1.png"));
        pan.panSprite = engine::Sprite::create(path("guo_1.png"));
        if (!pan.fireSprite || !pan.panSprite) return false;
        pan.fireSprite->setPosition(fireAt);
        pan.addChild(pan.fireSprite);
        if (engine::Animate* flicker = animatePictures({path("fire_1.png"), path("fire_2.png")}, 0.05f))
            pan.fireSprite->runAction(engine::RepeatForever::create(flicker));
        pan.panSprite->setPosition(fireAt.x, fireAt.y + pan.fireSprite->getContentSize().height);
        pan.addChild(pan.panSprite);
        return true;
    });
}

void Pan::update(float) {
    auto* game = dynamic_cast<MiniGamePlayLayer*>(getParent());
    // Outside play the frame count stands still and resumes later.
    if (!game || game->getGameState() != 0 || !isSizzling) return;
    // A second startSizzling during a sizzle does not restart it, as the count is no longer 0.
    if (sizzleFrames == 0) {
        if (engine::Animate* sizzle = animatePictures(sizzlePictures(), 0.05f)) panSprite->runAction(sizzle);
    }
    if (++sizzleFrames == kSizzleFrames) {
        // Stops the pan picture's actions only; the flicker runs on fireSprite. The animation ends
        // on the seventh picture, so the first is put back by hand.
        panSprite->stopAllActions();
        showPicture(panSprite, path("guo_1.png"));
        isSizzling = false;
        sizzleFrames = 0;
    }
}
