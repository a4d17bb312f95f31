// Background music: the pause/resume/stop state machine and what reaches the backend.
#include "SoundEngineFixture.h"

#include <cmath>
#include <sstream>

namespace audio_tests {
namespace {

// One scenario and its outcome. Both flags false means stopped; no case sets both. `calls` is the
// full list of backend calls in order, so an operation the engine ignores shows up as an absence
// from it.
struct MusicCase {
    const char* name;
    const char* ops;  // space-separated: play pause resume stop release rewind
    bool playing;
    bool paused;
    std::vector<Kind> calls;
};

void PrintTo(const MusicCase& c, std::ostream* out) { *out << c.name << ": " << c.ops; }

// Splits `ops` at whitespace and runs the words in order. "stop" and "release" differ only in the
// argument that asks for the data to be freed. A misspelt word fails the test but does not end the
// loop, so the remaining operations still run.
void run(engine::SoundEngine& sound, const char* ops) {
    std::istringstream words(ops);
    for (std::string op; words >> op;) {
        if (op == "play") sound.playBackgroundMusic("game.mp3", true);
        else if (op == "pause") sound.pauseBackgroundMusic();
        else if (op == "resume") sound.resumeBackgroundMusic();
        else if (op == "stop") sound.stopBackgroundMusic();
        else if (op == "release") sound.stopBackgroundMusic(true);
        else if (op == "rewind") sound.rewindBackgroundMusic();
        else ADD_FAILURE() << "unknown op " << op;
    }
}

class MusicSequence : public SoundEngineFixture,
                      public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicSequence, EndsInExpectedStateWithOnlyRealChangesSentToBackend) {
    const MusicCase& c = GetParam();
    run(sound(), c.ops);

    EXPECT_EQ(sound().isBackgroundMusicPlaying(), c.playing);
    EXPECT_EQ(sound().isBackgroundMusicPaused(), c.paused);
    // Paused music keeps its file name and its loop flag; stopping clears both. "play" always asks
    // for looping, so the loop flag is expected exactly when music is playing or paused.
    EXPECT_EQ(sound().getBackgroundMusicFile(), c.playing || c.paused ? "game.mp3" : "");
    EXPECT_EQ(sound().isBackgroundMusicLooping(), c.playing || c.paused);
    // Compares whole lists, so a superfluous call fails just as a missing one does.
    EXPECT_EQ(kinds(), c.calls);
    // The backend was told exactly enough to be in the same state.
    EXPECT_EQ(rec().isMusicPlaying(), c.playing);
    EXPECT_EQ(rec().isMusicPaused(), c.paused);
}

// Two cases need a second look. In ForegroundAfterMusicOffStaysOff the two pause and resume pairs
// come after the stop and add nothing, so the list ends at StopMusic. In ReleaseAfterStopFreesData
// the first release is still sent although the music is off, because the earlier stop kept the
// data; the second release finds nothing left to free and is dropped. That gives one play and two
// stops for four operations.
INSTANTIATE_TEST_SUITE_P(
    Music, MusicSequence,
    ::testing::Values(
        MusicCase{"PauseThenResume", "play pause resume", true, false,
                  {Kind::PlayMusic, Kind::PauseMusic, Kind::ResumeMusic}},
        MusicCase{"ResumeAfterStopStaysOff", "play stop resume", false, false,
                  {Kind::PlayMusic, Kind::StopMusic}},
        MusicCase{"ResumeAfterPausedStopStaysOff", "play pause stop resume", false, false,
                  {Kind::PlayMusic, Kind::PauseMusic, Kind::StopMusic}},
        MusicCase{"ForegroundAfterMusicOffStaysOff", "play stop pause resume pause resume",
                  false, false, {Kind::PlayMusic, Kind::StopMusic}},
        MusicCase{"ResumeWithNothingDoesNothing", "resume pause stop", false, false, {}},
        MusicCase{"RepeatedPauseAndResumeCountOnce", "play pause pause resume resume", true,
                  false, {Kind::PlayMusic, Kind::PauseMusic, Kind::ResumeMusic}},
        MusicCase{"PlayAfterStopPlaysAgain", "play stop play", true, false,
                  {Kind::PlayMusic, Kind::StopMusic, Kind::PlayMusic}},
        MusicCase{"PauseHolds", "play pause", false, true, {Kind::PlayMusic, Kind::PauseMusic}},
        MusicCase{"RewindPlaysAPausedMusic", "play pause rewind", true, false,
                  {Kind::PlayMusic, Kind::PauseMusic, Kind::RewindMusic}},
        MusicCase{"RewindAfterStopDoesNothing", "play stop rewind", false, false,
                  {Kind::PlayMusic, Kind::StopMusic}},
        MusicCase{"ReleaseAfterStopFreesData", "play stop release release", false, false,
                  {Kind::PlayMusic, Kind::StopMusic, Kind::StopMusic}}),
    [](const auto& info) { return std::string(info.param.name); });

// Separate from MusicSequence because TEST_F tests have no parameter to offer.
class Music : public SoundEngineFixture {};

TEST_F(Music, LaunchBackgroundAndMusicSwitchAreStampedWithFrameTime) {
    double frameTime = 0;
    // Captured by reference, so assigning to frameTime below changes the stamp of the calls that
    // follow without setting the clock again.
    rec().setClock([&frameTime] { return frameTime; });

    sound().preloadBackgroundMusic("game.mp3");
    sound().playBackgroundMusic("game.mp3", true);
    sound().setBackgroundMusicVolume(0.2f);
    frameTime = 1.5;  // to the background and back
    sound().pauseBackgroundMusic();
    sound().resumeBackgroundMusic();
    frameTime = 2.0;  // the player switches the music off, then the app goes away and back
    sound().stopBackgroundMusic();
    // With the music off, this pause and the resume after it must not reach the backend. That is
    // why nine engine calls leave seven records.
    sound().pauseBackgroundMusic();
    sound().resumeBackgroundMusic();
    frameTime = 3.25;  // and on again
    sound().playBackgroundMusic("game.mp3", true);

    const auto& calls = rec().calls();
    ASSERT_EQ(calls.size(), 7u);
    const std::vector<std::pair<Kind, double>> expected = {
        {Kind::PreloadMusic, 0},  {Kind::PlayMusic, 0},  {Kind::SetMusicVolume, 0},
        {Kind::PauseMusic, 1.5},  {Kind::ResumeMusic, 1.5}, {Kind::StopMusic, 2.0},
        {Kind::PlayMusic, 3.25}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(calls[i].time, expected[i].second) << calls[i];
    }
    // `file` is the name as the game passed it, while `path` is that name resolved under the asset
    // root.
    EXPECT_EQ(calls[1].file, "game.mp3");
    EXPECT_EQ(calls[1].path, (root_ / "game.mp3").string());
    EXPECT_TRUE(calls[1].loop);
    EXPECT_FALSE(calls[5].releaseData);
    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    // The volume was set once, before the stop. It still holds for the second play, and the seven
    // records contain no second SetMusicVolume.
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(rec().musicVolume(), 0.2f);
}

TEST_F(Music, PlayingAnotherFileReplacesTheMusic) {
    sound().playBackgroundMusic("game.mp3", true);
    sound().pauseBackgroundMusic();
    // The old music is paused at this point. The new one must start playing rather than inherit
    // the pause, and must take its loop flag from this call.
    sound().playBackgroundMusic("other.mp3", false);

    EXPECT_TRUE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(sound().getBackgroundMusicFile(), "other.mp3");
    EXPECT_FALSE(sound().isBackgroundMusicLooping());
    EXPECT_EQ(rec().musicFile(), "other.mp3");
    EXPECT_FALSE(rec().isMusicLooping());
}

struct VolumeCase {
    float set;
    float expected;
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.set << " -> " << c.expected; }

class Volume : public SoundEngineFixture, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volume, IsClampedToUnitRangeForMusicAndEffectsAlike) {
    const VolumeCase& c = GetParam();
    // Starting from 0.5, which is neither end of the range, tells an ignored value from a clamped
    // one: 3.0 becomes 1.0 and -0.5 becomes 0.0, but NaN leaves 0.5 in place.
    sound().setBackgroundMusicVolume(0.5f);
    sound().setEffectsVolume(0.5f);
    sound().setBackgroundMusicVolume(c.set);
    sound().setEffectsVolume(c.set);

    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), c.expected);
    EXPECT_FLOAT_EQ(sound().getEffectsVolume(), c.expected);
    EXPECT_FLOAT_EQ(rec().musicVolume(), c.expected);
    EXPECT_FLOAT_EQ(rec().effectsVolume(), c.expected);
}

// Without a name generator GoogleTest numbers the cases from 0, so inserting one in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(Volumes, Volume,
                         ::testing::Values(VolumeCase{0.2f, 0.2f}, VolumeCase{0.0f, 0.0f},
                                           VolumeCase{1.0f, 1.0f}, VolumeCase{-0.5f, 0.0f},
                                           VolumeCase{3.0f, 1.0f},
                                           VolumeCase{std::nanf(""), 0.5f}));

// Relies on the engine being created anew for each test; volumes set by an earlier test must not
// show here.
TEST_F(Music, VolumesStartAtFull) {
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound().getEffectsVolume(), 1.0f);
}

}  // namespace
}  // namespace audio_tests
