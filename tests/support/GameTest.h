// Test fixture for the game: a fresh engine (EngineTest) plus game state, GL stand-in counts
// and the recording JNI environment; on request, an asset folder of the test's own.
#pragma once

#include "EngineTest.h"
#include "RecordingJni.h"

#include "engine/data/SettingsStore.h"

#include <memory>
#include <string>

namespace testing_support {

class GameTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingJni& jni() { return *jni_; }
    engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

    // Switches the asset root to an empty temporary folder of this test (kept across
    // relaunchProcess) and returns it, ending with '/'.
    const std::string& useOwnAssetFolder();
    // Writes a file under the test's own asset folder (which it switches to first).
    void writeAsset(const std::string& name, const std::string& contents);

    // Tests that ask for a missing picture on purpose say so; otherwise a picture the game
    // asks for and the generated assets lack fails the test when it ends.
    void allowMissingPictures() { missingPicturesAllowed_ = true; }

    // A director without GL view, as before the first renderer initialisation.
    void clearGLView();
    // A new process on the same device: engine services fresh and the store read again
    // from its file (unflushed changes lost), no GL view, a fresh game state, and a new
    // recording JNI environment (so no calls recorded yet, bridge class forgotten).
    void relaunchProcess();

private:
    void resetGameServices();

    void expectNoMissingPictures();

    std::unique_ptr<RecordingJni> jni_;
    std::unique_ptr<TempFolder> ownAssets_;
    bool missingPicturesAllowed_ = false;
};

}  // namespace testing_support
