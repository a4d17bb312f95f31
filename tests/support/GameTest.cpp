// GameTest: set-up and tear-down of the game's process-wide state.
#include "GameTest.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/JavaVMHolder.h"
#include "engine/scene/GLStandIns.h"
#include "foundation/GameSharedService.h"
#include "jni/GameWiring.h"
#include "jni/WVJniBridge.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

void GameTest::SetUp() {
    // The base must come first: it sets the asset root and resets the engine that the game's
    // services build on.
    EngineTest::SetUp();
    resetGameServices();
}

void GameTest::TearDown() {
    // Has to run before the base tear-down, which discards the captured log.
    expectNoMissingPictures();
    EngineTest::TearDown();
    // The engine lets go of the Java VM pointer before jni_, which provides that VM, is destroyed.
    engine::JavaVMHolder::setJavaVM(nullptr);
    forgetBridgeClassForTests();
    jni_.reset();
    engine::GLStandIns::resetCounts();
    GameSharedService::getGameInstance()->resetForTests();
    engine::AutoreleasePool::instance().drain();
    ownAssets_.reset();
}

void GameTest::expectNoMissingPictures() {
    // Only the shipped asset tree is checked: a test's own folder is incomplete by design.
    if (missingPicturesAllowed_ || ownAssets_) return;
    static const std::string kMissing = "TextureCache: no texture for ";
    for (const std::string& line : logs().lines()) {
        auto at = line.find(kMissing);
        if (at != std::string::npos) {
            ADD_FAILURE() << "the game asked for a picture the assets lack: "
                          << line.substr(at + kMissing.size())
                          << " (add it to assets/pictures.manifest)";
        }
    }
}

void GameTest::resetGameServices() {
    installGameWiring();
    engine::GLStandIns::resetCounts();
    GameSharedService::getGameInstance()->resetForTests();
    // The engine reset points the root back at the shipped assets, so a test's own folder is
    // selected again after a relaunch.
    if (ownAssets_) engine::FileUtils::instance().setAssetRoot(ownAssets_->path());

    jni_ = std::make_unique<RecordingJni>();
    JNI_OnLoad(jni_->vm(), nullptr);
    forgetBridgeClassForTests();
}

const std::string& GameTest::useOwnAssetFolder() {
    // The folder is created once, so files written earlier stay when this is called again.
    if (!ownAssets_) {
        ownAssets_ = std::make_unique<TempFolder>();
        EXPECT_FALSE(ownAssets_->path().empty()) << "no temporary asset folder";
    }
    engine::FileUtils::instance().setAssetRoot(ownAssets_->path());
    return ownAssets_->path();
}

void GameTest::writeAsset(const std::string& name, const std::string& contents) {
    // Writing a single asset switches the whole test to its own folder, which hides the shipped
    // pictures and turns off the check for missing ones.
    fs::path path = fs::path(useOwnAssetFolder()) / name;
    // An output stream doesn't create folders, so a name such as "a/b.png" needs its parent made
    // first.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

void GameTest::clearGLView() {
    director().resetForTests();
}

void GameTest::relaunchProcess() {
    simulateRelaunch();
    // The simulated relaunch ends with a view set and the animation started. Resetting the
    // director again takes the test back to the moment before the view exists.
    clearGLView();
    resetGameServices();
}

}  // namespace testing_support
