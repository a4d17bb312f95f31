// MiniGameSortingScene: the boxes, the stack, the swipe rule and the sort's play-out.
#include "minigames/MiniGameSortingScene.h"

#include "engine/actions/Blink.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/SortActor.h"

#include <cmath>
#include <vector>

namespace {

// Runs a sorting game in which the bottom item of a stack is swiped into one of the boxes beside
// it. `swipe` judges the item at once and records the verdict and the target, but leaves the stack
// alone; `update` runs the clock and then `ChangeSortArray`, which starts the animation, waits,
// and lets `settle` change the stack and the score. `sortBusy` covers that whole span and blocks
// further swipes. In `actors`, index 0 is the bottom item, the one that is judged.
const char* path(const char* file) { return MiniGameUtil::getSortingPath(file); }
constexpr int kMaxSameInARow = 3;
// Right sorts that open the third and the fourth box.
constexpr int kThirdBoxAt = 6;
constexpr int kFourthBoxAt = 12;
constexpr float kSortSeconds = 0.25f;

}  // namespace

engine::Scene* MiniGameSortingScene::scene() {
    engine::Scene* scene = createGameScene(MiniGameUtil::getUICommonPath("gamebg.png"));
    MiniGameSortingScene* game = create();
    // If the game cannot be created, the caller still gets the scene with its background.
    if (!game) return scene;
    game->addTopBar(scene, 3);
    scene->addChild(game, 0);
    game->initCountDownLayer();
    return scene;
}

MiniGameSortingScene* MiniGameSortingScene::create() { return engine::createObject<MiniGameSortingScene>(); }

// The clock is stepped once per `update`, so 2700 steps are 45 s at 60 frames a second.
MiniGameSortingScene::MiniGameSortingScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

bool MiniGameSortingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    const float W = designSize.width;
    const float H = designSize.height;
    stackLayer = engine::Layer::create();
    actors = engine::Array::create();
    if (!stackLayer || !actors) return false;
    addChild(stackLayer.get(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(stackLayer.get(), designSize);
    // Needs `designSize`, `stackLayer` and `actors`, and has to run before the boxes are made,
    // since it draws the item ids that their pictures show.
    InitSortArray();
    if (engine::Sprite* frame = engine::Sprite::create(path("kuang.png"))) {
        frame->setPosition(W / 2, 0.2f * H);
        stackLayer->addChild(frame);
    }
    // The order matters to `swipe`: 0 is lower left, 1 lower right, 2 upper right and 3 upper
    // left.
    const engine::Point places[kBoxes] = {{0.2f * W, 0.1f * H}, {0.8f * W, 0.1f * H}, {0.8f * W, 0.3f * H}, {0.2f * W, 0.3f * H}};
    for (int i = 0; i < kBoxes; ++i) {
        engine::Sprite* box = engine::Sprite::create(path("xiangzi.png"));
        if (!box) return false;
        box->setTag(kBoxTag + i);
        box->setScale(0.8f);
        box->setPosition(places[i]);
        boxPosition[i] = places[i];
        const engine::Size b = box->getContentSize();
        if (engine::Sprite* item = engine::Sprite::create(
                path(engine::String::createWithFormat("d%d.png", boxItemId[i])->getCString()))) {
            item->setScale(0.6f);
            item->setPosition(b.width / 2, 0.4f * b.height);
            box->addChild(item);
        }
        // Matches the starting `boxCount` of 2; `settle` reveals the other two.
        box->setVisible(i < 2);
        stackLayer->addChild(box);
    }
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameSortingScene::InitSortArray() {
    // The boxes come first, because each stack item copies the id of one of them.
    ConfirmActorId();
    for (int k = 0; k < kStackItems; ++k) SortInitOneActor(k);
}

// Redraws a box's id until it differs from those of all earlier boxes. If boxes 0 and 1 hold 5 and
// 9, a 5 drawn for box 2 is thrown away. The range has to stay larger than the number of boxes, or
// the loop would not end.
void MiniGameSortingScene::ConfirmActorId() {
    boxItemId[0] = createRandomInt(1, 16);
    for (int i = 1; i < kBoxes; ++i) {
        bool taken = true;
        while (taken) {
            boxItemId[i] = createRandomInt(1, 16);
            taken = false;
            for (int j = 0; j < i; ++j) taken = taken || boxItemId[j] == boxItemId[i];
        }
    }
}

// Splits a draw from 0 to 99 among the open boxes, with a larger share for the newer ones. With
// three boxes, 0 to 40 picks box 2, 41 to 70 box 1 and the rest box 0; with four, 20 picks box 3
// and 55 picks box 2. A closed box is not picked, so an item in the stack has an open box to go
// to.
int MiniGameSortingScene::confirmNameId() {
    const int a = createRandomInt(0, 99);
    int box = 0;
    if (boxCount <= 2)
        box = a > 50 ? 0 : 1;
    else if (boxCount == 3)
        box = a > 70 ? 0 : (a <= 40 ? 2 : 1);
    else
        box = a > 80 ? 0 : (a > 60 ? 1 : (a > 30 ? 2 : 3));
    return boxItemId[box];
}

void MiniGameSortingScene::SortInitOneActor(int k) {
    // A fourth equal item in a row is drawn again: after 7, 7, 7 another 7 is refused. This ends
    // because at least two boxes with different ids are open. `lastItemId` starts at 0, which is
    // no item's id, so the first item begins a run of 1.
    int id = confirmNameId();
    while (id == lastItemId && sameIdRun == kMaxSameInARow) id = confirmNameId();
    if (id == lastItemId) {
        ++sameIdRun;
    } else {
        lastItemId = id;
        sameIdRun = 1;
    }
    // Loaded just for its height, which is the spacing of the stack: item `k` stands `k` heights
    // above the bottom place.
    engine::Sprite* sample = engine::Sprite::create(path(engine::String::createWithFormat("d%d.png", id)->getCString()));
    const float h = sample ? sample->getContentSize().height : 0;
    SortActor* actor = SortActor::create(
        id, engine::Point(designSize.width / 2, 0.2f * designSize.height + static_cast<float>(k) * h));
    if (!actor) return;
    stackLayer->addChild(actor, 1);
    // Appending keeps the array in order from bottom to top.
    actors->addObject(actor);
}

SortActor* MiniGameSortingScene::actorAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= actors->count()) return nullptr;
    return static_cast<SortActor*>(actors->objectAtIndex(static_cast<std::size_t>(index)));
}

engine::Sprite* MiniGameSortingScene::boxAt(int box) const {
    return dynamic_cast<engine::Sprite*>(stackLayer->getChildByTag(kBoxTag + box));
}

void MiniGameSortingScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (gameState != 0 || sortBusy || touchUsed || touches.empty()) return;
    swipeStart = touches.front()->getLocation();
}

void MiniGameSortingScene::ccTouchesMoved(const engine::TouchSet& touches) {
    for (engine::Touch* touch : touches) {
        // Checked again for each touch, since a swipe accepted from one touch of the set has to
        // stop the rest.
        if (gameState != 0 || sortBusy || touchUsed) return;
        swipe(swipeStart, touch->getLocation().x - swipeStart.x);
    }
}

// The finger has to lift before another swipe counts; the play-out can be over while it is still
// down.
void MiniGameSortingScene::ccTouchesEnded(const engine::TouchSet&) { touchUsed = false; }

void MiniGameSortingScene::swipe(const engine::Point& start, float dx) {
    // The start's x against 0.4 of the design height, as the game has always measured it.
    if (std::fabs(dx) <= 0.1f * designSize.width || start.x >= 0.4f * designSize.height) return;
    // The distance has to be more than a tenth of the width: at 640 wide, 64 points do nothing and
    // 65 count.
    SortActor* bottom = actorAt(0);
    if (!bottom) return;
    const int id = bottom->itemId;
    // Right: boxes 1 and 2; left: boxes 0 and 3; the upper ones once a third box is open.
    const int near = dx > 0 ? 1 : 0;
    // With three boxes open, a left swipe is also compared with the hidden box 3, but no stack
    // item carries that id before the fourth box opens. Suppose the boxes hold 5, 9, 12 and 3 and
    // the bottom item is 12: a right swipe misses box 1 and matches box 2.
    const int far = dx > 0 ? 2 : 3;
    sortCorrect = false;
    if (id == boxItemId[near]) {
        sortCorrect = true;
        flyTarget = boxPosition[near];
    } else if (boxCount > 2 && id == boxItemId[far]) {
        sortCorrect = true;
        flyTarget = boxPosition[far];
    }
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    if (sortCorrect)
        sound->playEffect(engine::String::createWithFormat("slRight%d.mp3", createRandomInt(1, 3))->getCString());
    else
        sound->playEffect(minigamesounds::kSortWrong);
    // Phase 1 asks the next `ChangeSortArray` to start the animation. A wrong swipe goes through
    // the same phases and locks input for just as long.
    sortPhase = 1;
    sortBusy = true;
    touchUsed = true;
}

void MiniGameSortingScene::GameTimeUpdate() {
    MiniGamePlayLayer::GameTimeUpdate();
    // Clearing the flag makes `ChangeSortArray` return at once in this same `update`, so a sort
    // still playing out when time ends is not settled and adds no point.
    if (gameState != 0) sortBusy = false;
}

void MiniGameSortingScene::update(float) {
    if (gameState == 0) GameTimeUpdate();
    ChangeSortArray();
}

void MiniGameSortingScene::ChangeSortArray() {
    if (!sortBusy) return;
    if (sortPhase == 1) {
        if (sortCorrect) {
            playOutRight();
        } else if (SortActor* bottom = actorAt(0)) {
            bottom->itemPicture->runAction(engine::Blink::create(kSortSeconds, 5));
        }
        sortPhase = 2;
        phaseFrames = 0;
        return;
    }
    // The wait covers the 0.25 s animation: the 15th update after the start settles the sort,
    // which is 0.25 s at 60 frames a second.
    if (++phaseFrames < kLockFrames) return;
    settle();
}

void MiniGameSortingScene::playOutRight() {
    // The new item goes on top before the loop, so it moves down with the others and the stack is
    // back to four once the bottom one is removed.
    SortInitOneActor(kStackItems);
    engine::Point previous;
    for (std::size_t i = 0; i < actors->count(); ++i) {
        engine::Sprite* picture = static_cast<SortActor*>(actors->objectAtIndex(i))->itemPicture;
        // Read before the picture gets its action, because the item above has to move to exactly
        // this place. Item 1 goes to where item 0 stood, item 2 to where item 1 stood, and so on.
        const engine::Point was = picture->getPosition();
        if (i == 0)
            picture->runAction(engine::Spawn::create(engine::MoveTo::create(kSortSeconds, flyTarget),
                                                     engine::ScaleTo::create(kSortSeconds, 0.1f)));
        else
            picture->runAction(engine::MoveTo::create(kSortSeconds, previous));
        previous = was;
    }
}

void MiniGameSortingScene::settle() {
    // Kept aside because the flags are reset before the verdict is used.
    const bool right = sortCorrect;
    sortBusy = false;
    sortPhase = 0;
    sortCorrect = false;
    if (!right) return;
    if (SortActor* sorted = actorAt(0)) {
        // The array still holds the item while it leaves the layer, so the pointer stays valid
        // until the next line drops it.
        sorted->removeFromParentAndCleanup(true);
        actors->removeObjectAtIndex(0);
    }
    ++sortedCount;
    // The count rises by one per right sort, so equality meets each threshold once. The top item
    // of the sixth sort was drawn while two boxes were open; the first item for the third box can
    // join during the seventh sort and reaches the bottom after the tenth.
    if (sortedCount == kThirdBoxAt) {
        if (engine::Sprite* box = boxAt(2)) box->setVisible(true);
        boxCount = 3;
    } else if (sortedCount == kFourthBoxAt) {
        if (engine::Sprite* box = boxAt(3)) box->setVisible(true);
        boxCount = 4;
    }
    score = sortedCount;
}
