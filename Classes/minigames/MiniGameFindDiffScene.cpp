// MiniGameFindDiffScene: the grids, the odd picture's place by level, the pick and the
// pause before the next grid.
#include "minigames/MiniGameFindDiffScene.h"

#include "engine/actions/FadeActions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Picture.h"

#include <cmath>

namespace {

// Lays out a grid of pictures with one odd one, judges a tap on it and swaps the grid after a
// short pause. InitPicMatrix picks the picture set, places the odd cell and records its index;
// ccTouchesBegan compares the tapped index with it, raises the score and level, and locks further
// picks. update runs the clock and counts the locked frames, then has ChangMatrixStyle rebuild the
// grid. The level sets both the grid size and the spread of the odd cell, so growGrid and
// confirmRuleDifId have to agree on their level bands.
const char* path(const char* file) { return MiniGameUtil::getFindDiffPath(file); }
const char* picture(int n) { return path(engine::String::createWithFormat("a%d.png", n)->getCString()); }

// 0 above 60, 1 for 31 to 60, 2 below.
int thirds(int x) { return x > 60 ? 0 : (x > 30 ? 1 : 2); }
// 0 above 75, 1 for 51 to 75, 2 for 26 to 50, 3 below.
int quarters(int x) { return x > 75 ? 0 : (x > 50 ? 1 : (x > 25 ? 2 : 3)); }

}  // namespace

engine::Scene* MiniGameFindDiffScene::scene() {
    engine::Scene* scene = createGameScene(MiniGameUtil::getUICommonPath("gamebg.png"));
    MiniGameFindDiffScene* game = create();
    if (!game) return scene;
    // The bar and the game have to be in the scene before the count-down is laid over them.
    game->addTopBar(scene, 3);
    scene->addChild(game, 0);
    game->initCountDownLayer();
    return scene;
}

MiniGameFindDiffScene* MiniGameFindDiffScene::create() { return engine::createObject<MiniGameFindDiffScene>(); }

MiniGameFindDiffScene::MiniGameFindDiffScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {
    // One picture is measured for the whole set: the layout and the tap test both assume that all
    // pictures have this size. It has to happen before init, which lays out the first grid.
    if (engine::Sprite* sample = engine::Sprite::create(picture(1))) pictureSize = sample->getContentSize();
}

bool MiniGameFindDiffScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    pictures = engine::Array::create();
    pickMarker = engine::Sprite::create(path("select1.png"));
    if (!pictures || !pickMarker) return false;
    pickMarker->setVisible(false);
    addChild(pickMarker, 2);
    // The first 2 x 2 grid is built here, so it is already there during the count-down.
    InitPicMatrix(gridRows, gridColumns);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

// Draws again until the set differs from the last one. lastPairId starts at -1, which no draw can
// equal, so the first is taken as it comes.
int MiniGameFindDiffScene::getPairId() {
    int p = createRandomInt(0, 7);
    while (p == lastPairId) p = createRandomInt(0, 7);
    lastPairId = p;
    return p;
}

// The level bands mirror growGrid: 2 x 2 up to level 2, 2 x 3 up to 5, 3 x 3 up to 8, 3 x 4 up to
// 11, then 4 x 4. A row or column outside the grid would match no cell, leaving no odd picture and
// a stale oddIndex.
void MiniGameFindDiffScene::confirmRuleDifId() {
    if (findLevel <= 2) {
        // The row's draw runs to 100, not to 10: the odd picture is nearly always below.
        oddRow = createRandomInt(1, 100) <= 5 ? 1 : 0;
        oddColumn = createRandomInt(1, 10) <= 5 ? 1 : 0;
    } else if (findLevel <= 5) {
        oddRow = createRandomInt(1, 10) <= 5 ? 1 : 0;
        // A draw from 1 to 90 gives each of the three columns 30 values, so they are equally
        // likely; quarters does the same with 25 values out of 100.
        oddColumn = thirds(createRandomInt(1, 90));
    } else if (findLevel <= 8) {
        oddRow = thirds(createRandomInt(1, 90));
        oddColumn = thirds(createRandomInt(1, 90));
    } else if (findLevel <= 11) {
        oddRow = thirds(createRandomInt(1, 90));
        oddColumn = quarters(createRandomInt(1, 100));
    } else {
        oddRow = quarters(createRandomInt(1, 100));
        oddColumn = quarters(createRandomInt(1, 100));
    }
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    const float g = dynamicValue(kGap);
    // The pictures come in sets of three, the last being the odd one. Pair id 4 gives triple 15:
    // the odd cell shows a15.png and the others a14.png below level 6, a13.png from 6 to 11, and
    // either one at even odds from 12 on.
    const int triple = 3 * (getPairId() + 1);
    int normal = triple - 1;
    if (findLevel >= 12)
        normal = createRandomInt(1, 100) < 51 ? triple - 2 : triple - 1;
    else if (findLevel >= 6)
        normal = triple - 2;
    confirmRuleDifId();
    const float w = pictureSize.width;
    const float h = pictureSize.height;
    // Centres the grid across the width: with a width of 640, two columns of 100 and a gap of 10,
    // the grid is 210 wide and x0 is 215. Vertically it is centred in the lower 90 percent, which
    // leaves room for the top bar.
    const float x0 = (designSize.width - static_cast<float>(columns) * w - g * static_cast<float>(columns - 1)) / 2;
    const float y0 = (0.9f * designSize.height - static_cast<float>(rows) * h - g * static_cast<float>(rows - 1)) / 2;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const bool odd = c == oddColumn && r == oddRow;
            // Cells are stored column by column, row 0 lowest, so this index must follow the same
            // loop order. With 3 rows, column 2 and row 1 give 3 * 2 + 1 = 7.
            if (odd) oddIndex = rows * c + r;
            const engine::Point at(x0 + static_cast<float>(c) * (g + w) + w / 2, y0 + static_cast<float>(r) * (g + h) + h / 2);
            if (Picture* cell = Picture::create(picture(odd ? triple : normal), at)) {
                addChild(cell, 2);
                pictures->addObject(cell);
            }
        }
    }
}

Picture* MiniGameFindDiffScene::pictureAt(int index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures->count()) return nullptr;
    return static_cast<Picture*>(pictures->objectAtIndex(static_cast<std::size_t>(index)));
}

// Only these exact levels change the size, which works because finds raise the level one at a
// time. Setting a level through setFindLevel does not resize the grid.
void MiniGameFindDiffScene::growGrid(int level) {
    if (level == 3) {
        gridRows = 2;
        gridColumns = 3;
    } else if (level == 6) {
        gridRows = gridColumns = 3;
    } else if (level == 9) {
        gridRows = 3;
        gridColumns = 4;
    } else if (level == 12) {
        gridRows = gridColumns = 4;
    }
}

void MiniGameFindDiffScene::ccTouchesBegan(const engine::TouchSet& touches) {
    // One pick at a time: taps are ignored from a hit until the next grid is in place, and
    // whenever play is not running.
    if (gameState != 0 || pickLocked) return;
    const float halfW = pictureSize.width / 2;
    const float halfH = pictureSize.height / 2;
    for (engine::Touch* touch : touches) {
        const engine::Point at = touch->getLocation();
        for (std::size_t i = 0; i < pictures->count(); ++i) {
            const engine::Point centre = pictureAt(static_cast<int>(i))->getChildPicture()->getPosition();
            // The hit area is the picture's own rectangle, so a tap in the gap between two cells
            // picks nothing and leaves the grid as it is.
            if (std::fabs(at.x - centre.x) > halfW || std::fabs(at.y - centre.y) > halfH) continue;
            const bool odd = static_cast<int>(i) == oddIndex;
            // The found picture plays the "wrong" sound and a miss the "correct" one, as the
            // game always has.
            engine::SoundEngine::getInstance()->playEffect(odd ? minigamesounds::kTouchWrong : minigamesounds::kTouchCorrect);
            if (odd) {
                score += kFindPoints;
                // The new size is only stored here; the grid on screen keeps its cells until
                // ChangMatrixStyle runs. The third find makes level 3, so the grid after it is 2 x
                // 3.
                growGrid(++findLevel);
            }
            showPicture(pickMarker, path(odd ? "select2.png" : "select1.png"));
            // A fade still running from the last pick would go on lowering the opacity set next.
            pickMarker->stopAllActions();
            // Shown at full strength: the last pick's fade left it transparent.
            pickMarker->setOpacity(255);
            pickMarker->setPosition(centre);
            pickMarker->setVisible(true);
            pickMarker->runAction(engine::FadeOut::create(0.5f));
            for (std::size_t j = 0; j < pictures->count(); ++j)
                pictureAt(static_cast<int>(j))->getChildPicture()->runAction(engine::FadeOut::create(0.5f));
            pickLocked = true;
            lockFrames = 0;
            // The first touch that hits a cell settles the pick; other fingers in the same event
            // are not looked at.
            return;
        }
    }
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    MiniGamePlayLayer::GameTimeUpdate();
    // Once the clock has ended play, dropping the lock makes update return before it lays out
    // another grid.
    if (gameState != 0) pickLocked = false;
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    for (std::size_t i = 0; i < pictures->count(); ++i) pictureAt(static_cast<int>(i))->removeFromParentAndCleanup(true);
    // The list has to be emptied before the new grid is added, or the new cells would not start at
    // index 0 and oddIndex would point at an old one.
    pictures->removeAllObjects();
    InitPicMatrix(gridRows, gridColumns);
}

void MiniGameFindDiffScene::update(float) {
    if (gameState != 0) return;
    // The clock runs during a pick's pause too, and before the lock test, so a game ending in this
    // frame gets no new grid.
    GameTimeUpdate();
    if (!pickLocked) return;
    // The tap set the count to 0, so frames 1 to 39 return here and the 40th swaps the grid. At 60
    // frames a second the half-second fades take 30 frames and are over by then.
    if (++lockFrames < kPickFrames) return;
    pickLocked = false;
    pickMarker->setVisible(false);
    ChangMatrixStyle();
}
