// MiniGameJumpLadderScene: the ladder, the jumps, the scrolling world and the bombs.
#include "minigames/MiniGameJumpLadderScene.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallActions.h"
#include "engine/actions/JumpActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "minigames/LadderProp.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

#include <cstdint>

namespace {

// Keeps the ladder as a list of clouds, lowest first, with currentCloud as the index of the one
// under the person. The first jump moves the person; later jumps hop on the spot while clouds,
// decorations and midground slide the other way. A jump locks the buttons, adds as many clouds as
// it climbs and ends in land, which scores or sets off the bomb, trims clouds that have left the
// screen and unlocks the buttons. After a bomb, update counts frames until play ends.
const char* path(const char* file) { return MiniGameUtil::getGetJumpLadderPath(file); }
// The remainder plus 1 picks one of the pictures 1 to 6.
const char* decoration() {
    return path(engine::String::createWithFormat("beidaoju%d.png", static_cast<int>(engine::Random::lrand48() % 6 + 1))
                    ->getCString());
}

// One rung of the ladder, up and to the right.
constexpr float kRungX = 62.0f;
constexpr float kRungY = 44.0f;
constexpr int kStartClouds = 6;
// 18 frames are 0.3 s at 60 frames a second, as long as the blast's three pictures at 0.1 s each.
constexpr int kBombFrames = 18;

// (factor x draw) as a 32-bit signed product that wraps, then the remainder with the
// dividend's sign: the decorations' small random offsets.
int wrappedRemainder(int factor, long draw, int divisor) {
    // Multiplying as unsigned makes the overflow well defined. Factor 5 and draw 500000000 give
    // 2500000000, which wraps to -1794967296; its remainder by 10 is -6, so offsets can be
    // negative.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(factor) * static_cast<std::uint32_t>(draw));
    return product % divisor;
}

}  // namespace

engine::Scene* MiniGameJumpLadderScene::scene() {
    engine::Scene* scene = createGameScene(path("beijing.png"));
    MiniGameJumpLadderScene* game = create();
    if (!game) return scene;
    // The far layer lies behind the game, and the bar and buttons in front. As children of the
    // scene, the buttons and the far layer are not touched by the ladder layer's scaling.
    game->addTopBar(scene, 3);
    scene->addChild(game->menuLayer.get(), 3);
    scene->addChild(game, 0);
    scene->addChild(game->farLayer.get(), -1);
    game->initCountDownLayer();
    return scene;
}

MiniGameJumpLadderScene* MiniGameJumpLadderScene::create() { return engine::createObject<MiniGameJumpLadderScene>(); }

MiniGameJumpLadderScene::MiniGameJumpLadderScene() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

// Negative steps give the world's slide: step(-2) at unit 1 is (-124, -88), down and to the left.
engine::Point MiniGameJumpLadderScene::step(int steps) const {
    return engine::Point(kRungX * unit * static_cast<float>(steps), kRungY * unit * static_cast<float>(steps));
}

LadderProp* MiniGameJumpLadderScene::cloudAt(int index) const {
    // The sign is tested before the cast, so the -1 that an empty list yields as its last index
    // gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= clouds->count()) return nullptr;
    return static_cast<LadderProp*>(clouds->objectAtIndex(static_cast<std::size_t>(index)));
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    // Set before anything is placed, since positions, rungs and jump heights are multiplied by it.
    unit = MiniGameUtil::shouldShowHighRetinaImages() ? 2.0f : 1.0f;
    ladderLayer = engine::Layer::create();
    menuLayer = engine::Layer::create();
    farLayer = engine::Layer::create();
    clouds = engine::Array::create();
    decorations = engine::Array::create();
    if (!ladderLayer || !menuLayer || !farLayer || !clouds || !decorations) return false;
    addChild(ladderLayer.get(), 1);
    MiniGameUtil::scaleLayerToMiddleTop(ladderLayer.get(), designSize);

    initDaojuBeijing();
    InitPropArray();
    // The person is made along with the first cloud inside InitPropArray, so it can be checked
    // only now.
    if (!person) return false;
    midground = engine::Sprite::create(path("zhongjing.png"));
    if (midground) {
        midground->setAnchorPoint(engine::Point(0, 0));
        midground->setPosition(0, 0);
        farLayer->addChild(midground);
    }
    oneStepItem = engine::MenuItemImage::create(path("anniu3.png"), path("anniu4.png"), this,
                                                engine::menuSelector(&MiniGameJumpLadderScene::oneGridItemClick));
    twoStepItem = engine::MenuItemImage::create(path("anniu1.png"), path("anniu2.png"), this,
                                                engine::menuSelector(&MiniGameJumpLadderScene::twoGridItemClick));
    if (!oneStepItem || !twoStepItem) return false;
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(oneStepItem);
    menu->addChild(twoStepItem);
    menu->setPosition(designSize.width * 0.5f, designSize.height * 0.15f);
    menu->alignItemsHorizontallyWithPadding(10 * unit);
    menuLayer->addChild(menu);
    scheduleUpdate();
    return true;
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    const engine::Point places[2] = {{123 * unit, 342 * unit}, {262 * unit, 396 * unit}};
    for (const engine::Point& at : places) {
        if (engine::Sprite* sprite = engine::Sprite::create(decoration())) {
            sprite->setPosition(at);
            ladderLayer->addChild(sprite, 0);
            decorations->addObject(sprite);
        }
    }
}

void MiniGameJumpLadderScene::SortInitOneActor(int i) {
    LadderProp* cloud = nullptr;
    if (i == 0) {
        cloud = LadderProp::create(false, 0);
    } else if (i == kStartClouds - 1) {
        cloud = LadderProp::create(true, 0);
        // The top starting cloud is a bomb, so the count for the clouds added later starts from
        // it.
        cloudsSinceBomb = 0;
    } else {
        cloud = LadderProp::create(false, -1);
    }
    if (!cloud) return;
    cloud->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const float cw = cloud->getContentSize().width;
    // At unit 1, cloud 5 stands 310 to the right of and 220 above cloud 0, if their pictures are
    // equally wide.
    cloud->setPosition(cw * 0.6f + kRungX * unit * static_cast<float>(i),
                       designSize.height * 0.3f + kRungY * unit * static_cast<float>(i));
    ladderLayer->addChild(cloud, 1);
    clouds->addObject(cloud);
    if (i == 0) {
        person = engine::Sprite::create(path("ren1.png"));
        if (person) {
            person->setAnchorPoint(engine::Point(0.6f, 0));
            person->setPosition(cloud->getPosition());
            ladderLayer->addChild(person, 2);
        }
        currentCloud = 0;
    }
}

void MiniGameJumpLadderScene::InitPropArray() {
    for (int i = 0; i < kStartClouds; ++i) SortInitOneActor(i);
}

// The chance of a bomb grows with the plain clouds since the last one: none after 0 or 1, 20 in
// 100 after 2, 30 after 3 to 5 and 50 beyond that. At least two plain clouds thus part any two
// bombs, and a two-step jump can clear each of them.
void MiniGameJumpLadderScene::addPropActor() {
    const int c = cloudsSinceBomb;
    const long r = engine::Random::lrand48() % 100;
    bool bomb = false;
    if (c == 2)
        bomb = r <= 19;
    else if (c >= 3 && c <= 5)
        bomb = r <= 29;
    else if (c > 5)
        bomb = r < 50;
    LadderProp* cloud = LadderProp::create(bomb, -1);
    if (!cloud) return;
    // Counted only once the cloud exists, so a failed creation leaves the odds as they were.
    cloudsSinceBomb = bomb ? 0 : cloudsSinceBomb + 1;
    LadderProp* last = cloudAt(static_cast<int>(clouds->count()) - 1);
    cloud->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // One rung above the last cloud, which for the second of two new clouds is the one just added.
    cloud->setPosition(last ? last->getPosition() + step(1) : engine::Point(0, 0));
    ladderLayer->addChild(cloud, 1);
    clouds->addObject(cloud);
}

void MiniGameJumpLadderScene::ChangePropArray(int steps) {
    // New clouds go in before the slide starts, so they move with the rest. For two steps at unit
    // 1 the newest starts 124 to the right of the old top cloud and slides back by 124 into its
    // place.
    for (int i = 0; i < steps; ++i) addPropActor();
    const engine::Point by = step(-steps);
    for (std::size_t i = 0; i < clouds->count(); ++i)
        static_cast<LadderProp*>(clouds->objectAtIndex(i))->runAction(engine::MoveBy::create(0.2f, by));
}

void MiniGameJumpLadderScene::moveBg(int steps) {
    const engine::Point by = step(-steps);
    if (midground) {
        if (midground->getPositionX() < -midground->getContentSize().width) {
            midground->removeFromParentAndCleanup(true);
            // Cleared along with the removal, so later jumps skip the midground and don't touch a
            // removed sprite.
            midground = nullptr;
        } else {
            midground->runAction(engine::MoveBy::create(0.2f, by));
        }
    }
    updateBeiJingDaoju(steps);
    ChangePropArray(steps);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int steps) {
    if (decorations->count() > 0) {
        auto* first = static_cast<engine::Sprite*>(decorations->objectAtIndex(0));
        // Only the oldest decoration is tested, so at most one is replaced per jump.
        if (first->getPositionX() < -first->getContentSize().width) {
            first->removeFromParentAndCleanup(true);
            decorations->removeObjectAtIndex(0);
            if (engine::Sprite* sprite = engine::Sprite::create(decoration())) {
                const engine::Size d = sprite->getContentSize();
                const int ox = wrappedRemainder(5, engine::Random::lrand48(), 10);
                const int oy = wrappedRemainder(10, engine::Random::lrand48(), 4);
                // Starts beyond the top right corner and joins the list before the loop below, so
                // it slides in with the others.
                sprite->setPosition(designSize.width + d.width * 0.5f + static_cast<float>(ox),
                                    designSize.height + d.height + static_cast<float>(oy));
                ladderLayer->addChild(sprite, 0);
                decorations->addObject(sprite);
            }
        }
    }
    const engine::Point by = step(-steps);
    for (std::size_t i = 0; i < decorations->count(); ++i)
        static_cast<engine::Sprite*>(decorations->objectAtIndex(i))->runAction(engine::MoveBy::create(0.2f, by));
}

void MiniGameJumpLadderScene::oneGridItemClick(engine::Ref*) { jump(1); }
void MiniGameJumpLadderScene::twoGridItemClick(engine::Ref*) { jump(2); }

void MiniGameJumpLadderScene::jump(int steps) {
    // The buttons are enabled again after a bomb landing, so this check is what stops further
    // jumps while the blast plays.
    if (bombHit) return;
    // Locked until land: a second press in mid-air would move currentCloud on before the first
    // landing was judged.
    oneStepItem->setEnabled(false);
    twoStepItem->setEnabled(false);
    currentCloud += steps;
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kTouchWrong);
    engine::FiniteTimeAction* hop = nullptr;
    if (isFirstJump) {
        isFirstJump = false;
        // The person travels to the new cloud, and no clouds are added. That leaves 4 clouds ahead
        // after one step or 3 after two; later jumps add as many as they climb, so the number
        // ahead holds.
        hop = engine::JumpBy::create(0.2f, step(steps), (steps == 1 ? 66.0f : 110.0f) * unit, 1);
    } else {
        // The person only goes up and down here; moveBg brings the target cloud underneath in the
        // same 0.2 s.
        hop = engine::JumpBy::create(0.2f, engine::Point(0, 0), (steps == 1 ? 88.0f : 132.0f) * unit, 1);
        moveBg(steps);
    }
    engine::Animation* frames = engine::Animation::create();
    for (const char* file : {"ren1.png", "ren2.png", "ren3.png", "ren4.png"}) frames->addSpriteFrameWithFileName(path(file));
    // Four pictures at 0.05 s fill the 0.2 s of the hop.
    frames->setDelayPerUnit(0.05f);
    frames->setRestoreOriginalFrame(true);
    engine::FiniteTimeAction* motion = hop;
    // Without an animation the hop runs alone, so the landing call still comes.
    if (engine::Animate* animate = engine::Animate::create(frames)) motion = engine::Spawn::create(hop, animate);
    engine::SelCallFunc done = steps == 1 ? engine::callfuncSelector(&MiniGameJumpLadderScene::jumpOneGridEndCallBack)
                                          : engine::callfuncSelector(&MiniGameJumpLadderScene::jumpTwoGridEndCallBack);
    person->runAction(engine::Sequence::create(motion, engine::CallFunc::create(this, done)));
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack() { land(1); }
void MiniGameJumpLadderScene::jumpTwoGridEndCallBack() { land(2); }

void MiniGameJumpLadderScene::land(int steps) {
    LadderProp* cloud = cloudAt(currentCloud);
    // The landing cloud is judged before the trimming below shifts the indexes.
    if (cloud && cloud->propKind == LadderProp::kBomb) {
        cloud->stopAllActions();
        cloud->setVisible(false);
        propBombRunAction();
    } else {
        // A jump is worth its steps, so two single jumps score the same as one double.
        score += steps;
        if (cloud) cloud->propFadeOut();
        // Removes at most as many clouds as were climbed, and only those whose centre has passed
        // the left edge.
        for (int i = 0; i < steps; ++i) {
            LadderProp* lowest = cloudAt(0);
            if (lowest && lowest->getPositionX() < 0) {
                lowest->removeFromParentAndCleanup(true);
                clouds->removeObjectAtIndex(0);
                // Everything moved down one index; without this the next landing would be judged
                // on the wrong cloud.
                --currentCloud;
            }
        }
    }
    oneStepItem->setEnabled(true);
    twoStepItem->setEnabled(true);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    if (engine::Sprite* blast = engine::Sprite::create(path("baozha_1.png"))) {
        blast->setPosition(person->getPosition());
        ladderLayer->addChild(blast, 3);
        engine::Animation* frames = engine::Animation::create();
        for (const char* file : {"baozha_1.png", "baozha_2.png", "baozha_3.png"})
            frames->addSpriteFrameWithFileName(path(file));
        frames->setDelayPerUnit(0.1f);
        if (engine::Animate* animate = engine::Animate::create(frames)) blast->runAction(animate);
    }
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kBoom);
    // Set outside the picture's block, so play ends even if the blast sprite could not be made.
    bombHit = true;
    bombFrames = 0;
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (!bombHit) return;
    // Testing for equality calls endPlay on one frame only.
    if (++bombFrames == kBombFrames) endPlay();
}

void MiniGameJumpLadderScene::update(float) {
    if (gameState != 0) return;
    GameTimeUpdate();
    // The clock may just have ended play, and the bomb count must not end it a second time.
    if (gameState != 0) return;
    hitBombProcess();
}
