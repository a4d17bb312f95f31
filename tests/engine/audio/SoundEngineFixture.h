// Shared fixture: a fresh sound engine over a recording backend, with a temporary asset
// root that holds a few sound files.
#pragma once

#include "engine/audio/RecordingSoundBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/FileUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_tests {

using Kind = engine::SoundCall::Kind;

class SoundEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running in parallel apart. A parameterised name
        // contains a slash, as in IsHarmless/Stop, so the path can be nested and needs
        // create_directories.
        root_ = std::filesystem::temp_directory_path() /
                ("sound_assets_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_);
        // The files only have to exist; their content is not audio. Tests for missing files rely
        // on their names staying off this list.
        for (const char* name : {"game.mp3", "other.mp3", "fry.mp3", "lagan.mp3", "sub_button.wav"})
            std::ofstream(root_ / name) << "sound";
        engine::FileUtils::resetForTests();
        engine::FileUtils::instance().setAssetRoot(root_.string());

        auto backend = std::make_unique<engine::RecordingSoundBackend>();
        // Taken before the move, which leaves `backend` null. The engine owns the recorder from
        // then on.
        rec_ = backend.get();
        engine::SoundEngine::resetForTests(std::move(backend));
    }

    void TearDown() override {
        // Gives up the recorder, so rec() is not to be used after this.
        engine::SoundEngine::resetForTests();
        engine::FileUtils::resetForTests();
        std::error_code ignored;
        // The error_code overload keeps a failed clean-up from throwing.
        std::filesystem::remove_all(root_, ignored);
    }

    engine::SoundEngine& sound() { return *engine::SoundEngine::getInstance(); }
    engine::RecordingSoundBackend& rec() { return *rec_; }

    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto& call : rec_->calls()) out.push_back(call.kind);
        return out;
    }

    std::filesystem::path root_;

private:
    engine::RecordingSoundBackend* rec_ = nullptr;
};

}  // namespace audio_tests
