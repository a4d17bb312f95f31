// PlayTest: catalogue, player state, finding nodes, and the player's taps, drags and waits.
#include "PlayTest.h"

#include "engine/data/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "recipes/common/StepStandInScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace testing_support {

// Finds nodes in a scene tree and drives the running scene as a player would. Searches go depth
// first, a parent before its children, so "first" means first in that order. The fixture loads the
// catalogue in SetUp; after that, taps and drags aim at node centres, and stepUntil is the one
// wait loop on which the longer actions are built.
engine::Node* findByTag(engine::Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (const auto& child : root->getChildren())
        if (engine::Node* hit = findByTag(child.get(), tag)) return hit;
    return nullptr;
}

namespace {
// Compares texture pointers, so sprites match only when they share the cached texture. The node
// must not be null; the caller checks the root.
void collectPicture(engine::Node* node, const engine::Texture2D* texture,
                    std::vector<engine::Sprite*>& out) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
        if (sprite->getTexture() == texture) out.push_back(sprite);
    for (const auto& child : node->getChildren()) collectPicture(child.get(), texture, out);
}
}  // namespace

std::vector<engine::Sprite*> findAllByPicture(engine::Node* root, const std::string& path) {
    std::vector<engine::Sprite*> found;
    const engine::Texture2D* texture = engine::TextureCache::instance().textureForKey(path);
    // A picture that is not in the cache gives an empty result. The check also keeps sprites
    // without a texture from matching a null one.
    if (root && texture) collectPicture(root, texture, found);
    return found;
}

engine::Sprite* findByPicture(engine::Node* root, const std::string& path) {
    std::vector<engine::Sprite*> found = findAllByPicture(root, path);
    return found.empty() ? nullptr : found.front();
}

bool holdsStep(engine::Node* root, const std::string& className) {
    if (!root) return false;
    if (auto* standIn = dynamic_cast<StepStandInScene*>(root))
        if (standIn->getStepName() == className) return true;
    // The raw name of a class outside a namespace is its length followed by its name, so
    // "BowlStep" reads "8BowlStep" and is compared from position 1.
    const std::string name = typeid(*root).name();
    // The length is checked first because the unsigned subtraction below would wrap around for a
    // shorter name.
    if (name.size() >= className.size() &&
        name.compare(name.size() - className.size(), className.size(), className) == 0)
        return true;
    for (const auto& child : root->getChildren())
        if (holdsStep(child.get(), className)) return true;
    return false;
}

void PlayTest::SetUp() {
    GameTest::SetUp();
    loadCatalogue();
}

void PlayTest::startOver() {
    simulateRelaunch();
    // The file is removed before the store is reset, so a store that reads it afresh finds nothing
    // from the previous case.
    std::remove((writablePath() + engine::SettingsStore::kFileName).c_str());
    engine::SettingsStore::resetForTests();
    GameSharedService::getGameInstance()->resetForTests();
    loadCatalogue();
}

void PlayTest::loadCatalogue() {
    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    game->cakesArray = CH_CakeInfo::getCakesArry();
    // Pins the size of the catalogue: adding or removing a cake means changing this number too.
    ASSERT_EQ(game->cakesArray->count(), 20u);
}

void PlayTest::setPlayer(int coins, int level, bool firstCakeDone) {
    store().setIntegerForKey("My_Coins", coins);
    store().setIntegerForKey("My_Level", level);
    store().setBoolForKey("Tip_Level_1", firstCakeDone);
    // Without the flush these values would be lost in relaunchProcess, which reads the store again
    // from its file.
    store().flush();
}

void PlayTest::runScene(engine::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    director().runWithScene(scene);
    step();
}

engine::Scene* PlayTest::runningScene() { return director().getRunningScene(); }

engine::Node* PlayTest::runningRoot() { return runningScene(); }

bool PlayTest::inTransition() {
    // With no running scene the cast gives null, so the answer is false.
    return dynamic_cast<engine::TransitionScene*>(runningScene()) != nullptr;
}

engine::Point PlayTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // A 100 by 40 node gives the local point (50, 20), which is then carried into world space.
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void PlayTest::tapNode(const engine::Node* node) { input().tap(centreOf(node)); }

void PlayTest::dragNode(const engine::Node* node, engine::Point to, int steps) {
    input().drag(centreOf(node), to, steps);
}

bool PlayTest::stepUntil(const std::function<bool()>& done, double maxSeconds) {
    // The time limit is rounded to whole frames, so a wait does not depend on the machine's speed.
    const int maxFrames = static_cast<int>(maxSeconds / kFrame + 0.5);
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        step();
    }
    // A last check after the final frame, so a condition that this frame fulfils still counts. A
    // limit of 0 checks once and runs no frame.
    return done();
}

bool PlayTest::drawOneStroke(const engine::Node* drawItem) {
    engine::Scene* own = runningScene();
    tapNode(drawItem);
    // A transition is itself a running scene that differs from `own`, so it has to be ruled out
    // before the stroke begins.
    const bool opened = stepUntil([&] { return runningScene() != own && !inTransition(); }, 2);
    EXPECT_TRUE(opened) << "no drawing scene";
    if (!opened) return false;
    input().drag({60, 100}, {200, 100}, 10);
    input().pressBack();
    // Comparing with `own` itself also waits out any transition on the way back.
    const bool back = stepUntil([&] { return runningScene() == own; }, 3);
    EXPECT_TRUE(back) << "the drawing scene did not pop";
    if (back) step();
    return back;
}

int PlayTest::bridgeCalls(const std::string& method) {
    std::vector<std::string> names = jni().methodNames();
    // Counts since the current recording environment was made; relaunchProcess starts again from
    // none.
    return static_cast<int>(std::count(names.begin(), names.end(), method));
}

int PlayTest::effectsPlayed(const std::string& file) {
    int n = 0;
    for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect))
        if (c.file == file) ++n;
    return n;
}

}  // namespace testing_support
