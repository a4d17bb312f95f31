// MiniGameChangeColorScene: the stage rule, dealing a grid, taps, the border and the win.
#include "minigames/MiniGameChangeColorScene.h"

#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Photo.h"
#include "minigames/WinEffect.h"

#include <cmath>
#include <vector>

namespace {

// Runs a tile puzzle stage by stage: a rule sets grid size, picture quotas and special cell, the
// grid is dealt from it, and taps only mark tiles through `isTapped`. `isSolved` links the parts:
// the two solving methods set it, `update` answers by starting the win effect and scoring once,
// and `nextStage` clears it before dealing again. Tiles are held both as children of the layer and
// in `photos`, which the hit test and the solved check go through. Each grid has its own win
// effect, so that pointer changes with every deal.
const char* path(const char* file) { return MiniGameUtil::getChangeColorPath(file); }
const char* border(int frame) {
    return path(engine::String::createWithFormat("bikuang%d.png", frame)->getCString());
}
constexpr int kBorderEvery = 18;
constexpr int kWinPoints = 10;
// Lies just past the 1 to 10 that `GetPhotoId` draws, so it never equals either picture of the
// stage.
constexpr int kChangeAllPicture = 11;

// A copy of the grid, for loops that remove tiles.
std::vector<Photo*> tilesOf(engine::Array* photos) {
    std::vector<Photo*> tiles;
    for (std::size_t i = 0; i < photos->count(); ++i) tiles.push_back(static_cast<Photo*>(photos->objectAtIndex(i)));
    return tiles;
}

Photo* tileAt(engine::Array* photos, std::size_t i) { return static_cast<Photo*>(photos->objectAtIndex(i)); }

}  // namespace

engine::Scene* MiniGameChangeColorScene::scene() {
    engine::Scene* scene = createGameScene(path("beijing.jpg"));
    MiniGameChangeColorScene* game = create();
    return game ? game->finishBottomLayerScene(scene, game->bottomLayer.get()) : scene;
}

MiniGameChangeColorScene* MiniGameChangeColorScene::create() { return engine::createObject<MiniGameChangeColorScene>(); }

// 2700 updates at 60 a second make the 45 s of play.
MiniGameChangeColorScene::MiniGameChangeColorScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {
    // Loaded only to be measured. Layout and hit test both use this size, so it must be known
    // before `init` deals the first grid.
    if (engine::Sprite* sample = engine::Sprite::create(path("daoju_1.png"))) photoSize = sample->getContentSize();
}

bool MiniGameChangeColorScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    bottomLayer = engine::Layer::create();
    photos = engine::Array::create();
    if (!bottomLayer || !photos) return false;
    borderSprite = engine::Sprite::create(border(1));
    if (!borderSprite) return false;
    // 0.4 of the height is the middle of the lower 0.8 in which `InitPhotoMatrix` centres the
    // tiles.
    borderSprite->setPosition(designSize.width * 0.5f, designSize.height * 0.4f);
    bottomLayer->addChild(borderSprite, 1);
    InitPhotoMatrix();
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameChangeColorScene::GetPhotoId() {
    photoA = createRandomInt(1, 10);
    // Two equal pictures would make every grid solved from the start.
    do {
        photoB = createRandomInt(1, 10);
    } while (photoB == photoA);
}

void MiniGameChangeColorScene::ConfirmMatrixRule() {
    GetPhotoId();
    if (stage == 1) {
        gridSize = 2;
        maxA = createRandomInt(1, 2);
        // In each band the two quotas add up to the number of cells, and neither is 0, so a fresh
        // grid always mixes both pictures.
        maxB = 4 - maxA;
    } else if (stage <= 4) {
        gridSize = 3;
        const int r = createRandomInt(1, 100);
        maxA = r > 50 ? 3 : 4;
        maxB = r > 50 ? 6 : 5;
        // Drawn once, on entering the band of stages 2 to 4, and kept for its later stages. A
        // start beyond stage 2 skips the draw.
        if (stage == 2) changeAllStage = createRandomInt(2, 4);
    } else if (stage <= 8) {
        gridSize = 4;
        const int r = createRandomInt(1, 100);
        // About a third each: r = 50 gives 5 tiles of A and 11 of B.
        maxA = r >= 67 ? 4 : r >= 34 ? 5 : 6;
        maxB = 16 - maxA;
        if (stage == 5) {
            changeAllStage = createRandomInt(5, 8);
            // The two specials share one row and column, so they must fall on different stages.
            do {
                lockStage = createRandomInt(5, 8);
            } while (lockStage == changeAllStage);
        }
    } else {
        gridSize = 5;
        maxA = 10;
        maxB = 15;
        // Only the first locked stage of the 5 x 5 grids is drawn here; `InitPhotoMatrix` moves it
        // on after each use.
        if (stage == 9) lockStage = createRandomInt(1, 100) > 50 ? 9 : 10;
    }
    // Comes after the size is set, because the cell has to lie inside the grid. On other stages
    // the cell stays at -1 and matches nothing.
    if (stage == changeAllStage || stage == lockStage) {
        specialRow = createRandomInt(0, gridSize - 1);
        specialCol = createRandomInt(0, gridSize - 1);
    }
}

void MiniGameChangeColorScene::InitPhotoMatrix() {
    ConfirmMatrixRule();
    const int n = gridSize;
    const float pw = photoSize.width;
    const float ph = photoSize.height;
    const float x0 = (designSize.width - static_cast<float>(n) * pw) * 0.5f;
    const float y0 = (designSize.height * 0.8f - static_cast<float>(n) * ph) * 0.5f;

    // Made anew for each grid, since its corners are taken from the outer tiles dealt below.
    winEffect = WinEffect::create(this);
    if (winEffect) {
        winEffect->setPosition(0, 0);
        winEffect->scheduleUpdate();
        addChild(winEffect, 3);
    }
    int dealtA = 0;
    int dealtB = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const char* background = (r + c) % 2 == 0 ? "gezi_1.png" : "gezi_2.png";
            const bool special = r == specialRow && c == specialCol;
            Photo* tile = nullptr;
            // This tile takes a cell without using a quota, so one picture ends up one short: a 3
            // x 3 grid with quotas 3 and 6 deals eight ordinary tiles.
            if (stage == changeAllStage && special) {
                tile = Photo::create(this, background, Photo::kChangeAll, kChangeAllPicture);
                specialRow = specialCol = -1;
            } else {
                const int g = createRandomInt(0, 99);
                // An even draw until one quota is full, then the other picture takes the rest.
                // With quotas 1 and 3, draws of 20 and 30 give A, then B because A is used up.
                bool a = g < 50 ? dealtA < maxA : !(dealtB < maxB);
                (a ? dealtA : dealtB) += 1;
                tile = a ? Photo::create(this, background, Photo::kPictureA, photoA)
                         : Photo::create(this, background, Photo::kPictureB, photoB);
            }
            if (!tile) continue;
            // The lock goes on an ordinary tile that already has its picture and counts towards
            // its quota.
            if (stage == lockStage && r == specialRow && c == specialCol) {
                tile->lock();
                specialRow = specialCol = -1;
                // From stage 9 on the lock returns every second stage: 9, 11, 13. An earlier one,
                // say 7, is left alone, and stage 9 draws afresh.
                if (lockStage > 8) lockStage += 2;
            }
            // Row 0 is the bottom row, which is why the corner tests below pair r = 0 with the
            // bottom corners.
            const engine::Point at(x0 + static_cast<float>(c) * pw + pw * 0.5f,
                                   y0 + static_cast<float>(r) * ph + ph * 0.5f);
            tile->setPosition(at);
            addChild(tile, 2);
            photos->addObject(tile);
            tile->scheduleUpdate();
            if (!winEffect) continue;
            if (r == 0 && c == 0) winEffect->setCorner(WinEffect::kBottomLeft, at, 2);
            if (r == 0 && c == n - 1) winEffect->setCorner(WinEffect::kBottomRight, at, 1);
            if (r == n - 1 && c == 0) winEffect->setCorner(WinEffect::kTopLeft, at, 1);
            if (r == n - 1 && c == n - 1) winEffect->setCorner(WinEffect::kTopRight, at, 2);
        }
    }
    // Later grids zoom in, overshooting to 1.3 before settling at 1. The whole layer is scaled, so
    // tile positions stay as dealt.
    if (stage >= 2) {
        setScale(0.2f);
        runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.05f, 1.0f)));
    }
}

void MiniGameChangeColorScene::ChangMatrix() {
    for (Photo* tile : tilesOf(photos.get())) {
        tile->setVisible(false);
        tile->removeFromParentAndCleanup(true);
    }
    // Must be emptied before the new deal, which appends; old tiles would otherwise still take
    // taps and count in the solved check.
    photos->removeAllObjects();
    InitPhotoMatrix();
}

void MiniGameChangeColorScene::IsAllSamePhoto() {
    // -1 means no ordinary tile seen yet; the first one sets the picture that the others must
    // match. The change-all tile is skipped because its own picture would never agree.
    int shown = -1;
    for (std::size_t i = 0; i < photos->count(); ++i) {
        Photo* tile = tileAt(photos.get(), i);
        if (tile->photoKind == Photo::kChangeAll) continue;
        if (shown == -1) shown = tile->pictureId;
        if (tile->pictureId != shown) return;
    }
    isSolved = true;
}

void MiniGameChangeColorScene::ChangeAllPhoto() {
    for (std::size_t i = 0; i < photos->count(); ++i) {
        Photo* tile = tileAt(photos.get(), i);
        // Only tiles showing A are marked, those with B being right already. `isSolved` is set at
        // once, without comparing the pictures.
        if (tile->photoKind != Photo::kChangeAll && tile->pictureId == photoA) tile->isTapped = true;
    }
    isSolved = true;
}

void MiniGameChangeColorScene::FrameUpdate() {
    if (++borderFrames < kBorderEvery) return;
    borderFrames = 0;
    // Steps 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 = 1.
    borderFrame = borderFrame % 4 + 1;
    showPicture(borderSprite, border(borderFrame));
}

void MiniGameChangeColorScene::nextStage() {
    // The new deal creates its own effect, so the old pointer is dropped first. `isSolved` must be
    // cleared or taps would stay blocked, and `stage` raised before the deal because the rule
    // reads it.
    winEffect = nullptr;
    isSolved = false;
    ++stage;
    ChangMatrix();
}

void MiniGameChangeColorScene::WinEffectUpdate() {
    // Acts on the 96th call (12 + 84) and starts counting again for the next pause.
    if (++winPauseFrames < kWinPauseFirstFrames + kWinPauseSecondFrames) return;
    winPauseFrames = 0;
    // The grid's own win effect would otherwise stay behind the new grid.
    if (winEffect) winEffect->removeFromParentAndCleanup(true);
    nextStage();
}

void MiniGameChangeColorScene::update(float) {
    if (gameState != 0) return;
    GameTimeUpdate();
    FrameUpdate();
    // `isSolved` stays set until the next stage, so without the `isActive` test the points would
    // be added on every frame of the effect.
    if (isSolved && winEffect && !winEffect->isActive) {
        winEffect->activate();
        score += kWinPoints;
        engine::SoundEngine::getInstance()->playEffect(minigamesounds::kTouchWrong);
    }
}

void MiniGameChangeColorScene::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, this, 0);
}

void MiniGameChangeColorScene::ccTouchesBegan(const engine::TouchSet& touches) {
    // Keeps a solved grid unchanged while its win effect runs.
    if (isSolved) return;
    const float halfW = photoSize.width * 0.5f;
    const float halfH = photoSize.height * 0.5f;
    for (engine::Touch* touch : touches) {
        const engine::Point point = touch->getLocation();
        for (std::size_t i = 0; i < photos->count(); ++i) {
            Photo* tile = tileAt(photos.get(), i);
            const engine::Point& at = tile->getPosition();
            // A tile's position is its centre, so half a size each way covers it. Every touch in
            // the set is tested, so several fingers can mark several tiles at once.
            if (std::fabs(point.x - at.x) <= halfW && std::fabs(point.y - at.y) <= halfH) tile->isTapped = true;
        }
    }
}

// A tap counts the moment it begins, so moving or lifting the finger changes nothing.
void MiniGameChangeColorScene::ccTouchesMoved(const engine::TouchSet&) {}
void MiniGameChangeColorScene::ccTouchesEnded(const engine::TouchSet&) {}
void MiniGameChangeColorScene::ccTouchesCancelled(const engine::TouchSet& touches) { ccTouchesEnded(touches); }
