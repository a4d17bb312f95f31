// Photo: the tile's pictures and what a tap does to it.
#include "minigames/Photo.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "minigames/MiniGameChangeColorScene.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Builds a tile from a background, a picture and an optional flash, and turns taps into game
// moves. A tap only sets isTapped; update handles it on a playing frame, either passing it to the
// game for a change-all tile or flipping this tile and asking the game to compare them all. The
// pictures for the two kinds come from the game, so a flip needs a valid game pointer.
const char* picture(int id) {
    return MiniGameUtil::getChangeColorPath(engine::String::createWithFormat("daoju_%d.png", id)->getCString());
}
constexpr int kLockPicture = 12;
}  // namespace

Photo* Photo::create(MiniGameChangeColorScene* game, const char* background, int kind, int pictureId) {
    return engine::createWith<Photo>([&](Photo& tile) {
        if (!tile.initWithFile(MiniGameUtil::getChangeColorPath(background))) return false;
        tile.game = game;
        tile.photoKind = kind;
        tile.pictureId = pictureId;
        const engine::Size size = tile.getContentSize();
        const engine::Point centre(size.width * 0.5f, size.height * 0.5f);
        tile.pictureSprite = engine::Sprite::create(picture(pictureId));
        if (!tile.pictureSprite) return false;
        tile.pictureSprite->setPosition(centre);
        tile.addChild(tile.pictureSprite);
        tile.flashSprite = engine::Sprite::create(MiniGameUtil::getChangeColorPath("chupeng.png"));
        if (tile.flashSprite) {
            tile.flashSprite->setPosition(centre);
            tile.flashSprite->setVisible(false);
            tile.addChild(tile.flashSprite, 0);
        }
        return true;
    });
}

void Photo::lock() {
    // Set before the picture is loaded, so the tile is locked even if the lock cannot be shown.
    // The former kind is overwritten, while pictureId is kept.
    photoKind = kLocked;
    lockSprite = engine::Sprite::create(picture(kLockPicture));
    if (!lockSprite) return;
    const engine::Size size = getContentSize();
    lockSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(lockSprite, 1);
}

void Photo::update(float) {
    if (!game || game->getGameState() != 0 || !isTapped) return;
    if (photoKind == kLocked) return;  // the mark stays, and nothing happens
    if (photoKind == kChangeAll) {
        game->ChangeAllPhoto();
    } else {
        // The flip comes first so that the comparison sees the tile's new kind.
        flip();
        game->IsAllSamePhoto();
    }
    isTapped = false;
}

// Kind and picture change at once, while flash and swelling run on for 0.2 s. Any kind other than
// kPictureA becomes kPictureA, so update must keep locked and change-all tiles away from here.
void Photo::flip() {
    if (flashSprite) {
        flashSprite->setVisible(true);
        flashSprite->setOpacity(0);
        flashSprite->runAction(engine::Sequence::create(engine::FadeIn::create(0.1f), engine::FadeOut::create(0.1f)));
    }
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.3f), engine::ScaleTo::create(0.1f, 1.0f)));
    if (photoKind == kPictureA) {
        photoKind = kPictureB;
        pictureId = game->getPhotoB();
    } else {
        photoKind = kPictureA;
        pictureId = game->getPhotoA();
    }
    showPicture(pictureSprite, picture(pictureId));
}
