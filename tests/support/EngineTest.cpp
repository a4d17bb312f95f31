/*
 * Puts the engine's process-wide services into a known state before a test and clears them after
 * it. One reset routine serves both the set-up and a simulated relaunch, so the two start from the
 * same state except for what is on disk. Time passes only through the step helpers, which drive
 * the director by hand, and the sound backend reads its clock from that same director.
 */
#include "EngineTest.h"

#include "engine/audio/SoundEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/GLThreadQueue.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace testing_support {

void EngineTest::SetUp() {
    logs_ = std::make_unique<engine::LogCapture>();
    writable_ = std::make_unique<TempFolder>();
    ASSERT_FALSE(writable_->path().empty()) << "no temporary writable folder";
    resetServices();
}

void EngineTest::resetServices() {
    input_.touches().reset();
    // The services are reset before they are configured, since a later reset could undo the
    // settings. The writable path is in place before the settings store is reset, because the
    // store reads its file from there.
    engine::Director::getInstance()->resetForTests();
    engine::FileUtils::resetForTests();
    engine::FileUtils::instance().setAssetRoot(CAKE_ASSET_DIR);
    engine::FileUtils::instance().setWritablePath(writable_->path());
    engine::SettingsStore::resetForTests();
    engine::NotificationCenter::resetForTests();
    engine::Clock::setFixed(kStartTime);
    engine::Random::reset();
    engine::Device::reset();
    engine::MessageBox::clear();
    engine::GLThreadQueue::instance().clear();
    engine::SpriteFrameCache::instance().resetForTests();
    engine::TextureCache::resetForTests();
    auto backend = std::make_unique<engine::RecordingSoundBackend>();
    // The plain pointer is taken before the move, which leaves backend empty. The sound engine
    // owns the object from then on, and each relaunch replaces it with a new one.
    sound_ = backend.get();
    sound_->setClock([] { return engine::Director::getInstance()->getTotalTime(); });
    engine::SoundEngine::resetForTests(std::move(backend));

    setFrameSize(320, 480);
    director().setOpenGLView();
    director().startAnimation();
}

// Scenes go first, while the services they use still exist. The pool is drained before the folder
// and the log capture are released.
void EngineTest::TearDown() {
    input_.touches().reset();
    engine::Director::getInstance()->resetForTests();
    engine::NotificationCenter::resetForTests();
    engine::SpriteFrameCache::instance().resetForTests();
    engine::TextureCache::resetForTests();
    engine::SoundEngine::resetForTests();
    engine::AutoreleasePool::instance().drain();
    engine::Clock::reset();
    writable_.reset();
    logs_.reset();
}

void EngineTest::simulateRelaunch() {
    // The writable folder is kept, so saved settings survive.
    resetServices();
}

void EngineTest::setFrameSize(float width, float height) {
    engine::GLView& view = director().getGLView();
    view.setFrameSize(width, height);
    // Width is fixed and height follows the window's shape: 480 x 800 gives 320 x 533.33.
    view.setDesignResolutionSize(320, 320 * height / width);
}

void EngineTest::step(int frames, bool render) {
    for (int i = 0; i < frames; ++i) director().stepFrame(kFrame, render);
}

void EngineTest::stepSeconds(double seconds, bool render) {
    // Rounding matters because 0.2 / kFrame may come out just under 12, and a plain cast would
    // then lose a frame.
    step(static_cast<int>(std::lround(seconds / kFrame)), render);
}

}  // namespace testing_support
