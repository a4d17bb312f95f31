// GameSession: the set-up the game's launch does, minus the platform, for benchmarks.
#include "GameSession.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/FootprintCache.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Director.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "jni/GameWiring.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace bench {

// Puts the process into the state of a first launch for a benchmark and takes it down again. The
// constructor prepares a temporary folder, settings, random numbers, the Director with its
// renderer, and the catalogue; run then hands over a scene and step advances it. Nearly all of
// this lives in process-wide singletons, so two sessions must not overlap.
GameSession::GameSession(int width, int height) {
    installGameWiring();
    char folder[] = "/tmp/game_bench_XXXXXX";
    // mkdtemp replaces the X's in place and returns null on failure; writable_ then stays empty
    // and the destructor removes nothing.
    if (mkdtemp(folder)) writable_ = std::string(folder) + "/";
    engine::FileUtils::instance().setAssetRoot(CAKE_ASSET_DIR);
    engine::FileUtils::instance().setWritablePath(writable_);
    // Every session starts as a first launch on the device, with the same random draws.
    engine::SettingsStore::resetForTests();
    engine::Random::reset();
    engine::Director* d = engine::Director::getInstance();
    // Reset before the view and renderer are set, so that it cannot undo them.
    d->resetForTests();
    engine::GLView& view = d->getGLView();
    view.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view.setDesignResolutionSize(kSizeDevice.width, kSizeDevice.width * height / width);
    d->setOpenGLView();
    // The Director takes ownership. The unchanged-frame benchmark casts getSceneRenderer back to
    // FrameRenderer, so this type must match.
    d->setSceneRenderer(std::make_unique<engine::FrameRenderer>());
    d->startAnimation();
    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    game->cakesArray = CH_CakeInfo::getCakesArry();
    engine::FootprintCache::instance().clear();
}

GameSession::~GameSession() {
    // The Director lets go first, so anything its reset leaves in the autorelease pool is released
    // by the drain below.
    engine::Director::getInstance()->resetForTests();
    GameSharedService::getGameInstance()->resetForTests();
    engine::AutoreleasePool::instance().drain();
    engine::FootprintCache::instance().clear();
    engine::SettingsStore::resetForTests();
    if (!writable_.empty()) std::filesystem::remove_all(writable_);
}

void GameSession::step(bool render) { engine::Director::getInstance()->stepFrame(kFrame, render); }

void GameSession::stepSeconds(double seconds, bool render) {
    // Rounds to whole frames: 0.5 s gives 30 steps and 0.02 s gives 1, while less than half a
    // frame or a negative time gives none.
    for (long i = std::lround(seconds / kFrame); i > 0; --i) step(render);
}

void GameSession::run(engine::Scene* scene) { engine::Director::getInstance()->runWithScene(scene); }

}  // namespace bench
