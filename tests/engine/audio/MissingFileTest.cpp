// A sound file that is not there: logged once, and the game's calls stay harmless.
#include "SoundEngineFixture.h"

#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace audio_tests {
namespace {

class MissingFile : public SoundEngineFixture {};

std::size_t linesWith(const engine::LogCapture& log, const std::string& text) {
    const auto lines = log.lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.find(text) != std::string::npos;
    }));
}

TEST_F(MissingFile, IsLoggedOnceAndPlaysNothingButStillGetsAnId) {
    engine::LogCapture log;
    sound().playBackgroundMusic("game.mp3", true);
    const unsigned real = sound().playEffect("fry.mp3");
    rec().clearCalls();

    sound().preloadEffect("nope.mp3");
    const unsigned first = sound().playEffect("nope.mp3", true);
    const unsigned second = sound().playEffect("nope.mp3");
    sound().preloadBackgroundMusic("gone.mp3");
    sound().playBackgroundMusic("gone.mp3", false);
    sound().stopEffect(first);
    sound().pauseEffect(second);
    sound().resumeAllEffects();
    sound().unloadEffect("nope.mp3");

    // Ids go on as if the file were there, so callers that store and stop them behave
    // the same; the ids name no effect.
    EXPECT_EQ(first, real + 1);
    EXPECT_EQ(second, real + 2);
    EXPECT_FALSE(sound().isEffectPlaying(first));
    EXPECT_EQ(sound().getActiveEffectCount(), 1u);
    EXPECT_EQ(sound().playEffect("fry.mp3"), real + 3);

    // The music already playing goes on.
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(sound().getBackgroundMusicFile(), "game.mp3");

    ASSERT_EQ(rec().calls().size(), 1u);
    EXPECT_EQ(rec().calls()[0].kind, Kind::PlayEffect);
    EXPECT_EQ(rec().calls()[0].file, "fry.mp3");
    EXPECT_EQ(linesWith(log, "nope.mp3"), 1u);
    EXPECT_EQ(linesWith(log, "gone.mp3"), 1u);
    EXPECT_EQ(linesWith(log, "fry.mp3"), 0u);
}

TEST_F(MissingFile, NoNameAtAllPlaysNothingWithIdZero) {
    engine::LogCapture log;
    EXPECT_EQ(sound().playEffect(nullptr), 0u);
    EXPECT_EQ(sound().playEffect(""), 0u);
    sound().playBackgroundMusic(nullptr, true);
    sound().preloadEffect("");
    sound().stopEffect(0);

    EXPECT_TRUE(rec().calls().empty());
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(log.lines().size(), 1u);
    // The next real play still starts from 1.
    EXPECT_EQ(sound().playEffect("fry.mp3"), 1u);
}

}  // namespace
}  // namespace audio_tests
