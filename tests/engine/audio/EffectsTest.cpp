// Sound effects: ids, pause/resume/stop by id and all, unloading, and harmless bad ids.
#include "SoundEngineFixture.h"

namespace audio_tests {
namespace {

class Effects : public SoundEngineFixture {
protected:
    // The engine and the backend agree on every id up to `upTo`.
    void expectBackendMirrorsEngine(unsigned upTo) {
        // Id 0 is part of the range although no play in these tests returns it, so both sides must
        // also agree on an id that names nothing. A stopped id has to match as well, its file name
        // included. The id is streamed into each check because a failure inside the loop would not
        // tell which one differed.
        for (unsigned id = 0; id <= upTo; ++id) {
            EXPECT_EQ(rec().isEffectPlaying(id), sound().isEffectPlaying(id)) << id;
            EXPECT_EQ(rec().isEffectPaused(id), sound().isEffectPaused(id)) << id;
            EXPECT_EQ(rec().effectFile(id), sound().getEffectFile(id)) << id;
        }
    }
};

TEST_F(Effects, EveryPlayGetsANewIdFromOneAndPlaysUntilStopped) {
    const unsigned a = sound().playEffect("fry.mp3");
    const unsigned b = sound().playEffect("fry.mp3");
    const unsigned c = sound().playEffect("lagan.mp3", true);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);

    const auto plays = rec().callsOf(Kind::PlayEffect);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].id, b);
    EXPECT_EQ(plays[1].file, "fry.mp3");
    EXPECT_FALSE(plays[1].loop);
    EXPECT_EQ(plays[2].id, c);
    EXPECT_TRUE(plays[2].loop);
    EXPECT_TRUE(sound().isEffectLooping(c));
    EXPECT_FALSE(sound().isEffectLooping(a));
    EXPECT_EQ(sound().getActiveEffectCount(), 3u);
    // Vector equality checks the order too: the recorder has to list the active ids in ascending
    // order.
    EXPECT_EQ(rec().activeEffects(), (std::vector<unsigned>{a, b, c}));

    // Stopped ids are not reused, and a reset starts again from 1.
    sound().stopAllEffects();
    // Ids 1 to 3 were handed out above, so the next is 4 even though no effect is active.
    EXPECT_EQ(sound().playEffect("fry.mp3"), 4u);
    // A reset without an argument puts the silent backend in the recorder's place, so rec() must
    // not be used below this line. The asset root stays set, which lets the next play still find
    // its file.
    engine::SoundEngine::resetForTests();
    EXPECT_EQ(engine::SoundEngine::getInstance()->playEffect("fry.mp3"), 1u);
}

TEST_F(Effects, PauseResumeAndStopByIdAndAllTouchOnlyWhatChanges) {
    const unsigned a = sound().playEffect("fry.mp3");
    const unsigned b = sound().playEffect("lagan.mp3", true);
    const unsigned c = sound().playEffect("sub_button.wav");
    // Drops the three plays, so the list checked at the end starts with the first pause.
    rec().clearCalls();

    sound().pauseEffect(b);
    EXPECT_TRUE(sound().isEffectPaused(b));
    EXPECT_FALSE(sound().isEffectPlaying(b));

    sound().pauseAllEffects();  // b is already paused
    sound().resumeEffect(a);
    // Here a plays while b and c are paused. Passing c, the highest id given out, covers ids 0 to
    // 3.
    expectBackendMirrorsEngine(c);
    EXPECT_TRUE(sound().isEffectPlaying(a));
    EXPECT_TRUE(sound().isEffectPaused(c));

    sound().resumeAllEffects();  // b, paused on its own, comes back too
    EXPECT_TRUE(sound().isEffectPlaying(b));
    EXPECT_TRUE(sound().isEffectLooping(b));

    sound().stopEffect(b);
    EXPECT_FALSE(sound().isEffectPlaying(b));
    EXPECT_EQ(sound().getEffectFile(b), "");
    expectBackendMirrorsEngine(c);

    sound().stopAllEffects();
    EXPECT_EQ(sound().getActiveEffectCount(), 0u);
    EXPECT_TRUE(rec().activeEffects().empty());

    // Traced: pausing b sends one call, pausing all adds only a and c, and resuming a sends one.
    // Resuming all then reaches only b and c, since a already plays. Stopping b sends one, and
    // stopping all adds a and c. That makes nine calls, in id order within each "all" call.
    const std::vector<std::pair<Kind, unsigned>> expected = {
        {Kind::PauseEffect, b},  {Kind::PauseEffect, a},  {Kind::PauseEffect, c},
        {Kind::ResumeEffect, a}, {Kind::ResumeEffect, b}, {Kind::ResumeEffect, c},
        {Kind::StopEffect, b},   {Kind::StopEffect, a},   {Kind::StopEffect, c}};
    const auto& calls = rec().calls();
    // Fatal on purpose: with a different size the loop would index past the end of the expected
    // list.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, expected[i].first) << calls[i];
        EXPECT_EQ(calls[i].id, expected[i].second) << calls[i];
    }
}

struct BadIdCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the engine and
    // the id come in as arguments.
    void (*op)(engine::SoundEngine&, unsigned);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadIdCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadIdCase& c, std::ostream* out) { *out << c.name; }

class UnknownId : public Effects, public ::testing::WithParamInterface<BadIdCase> {};

TEST_P(UnknownId, IsHarmless) {
    // The live effect is the control: an operation that wrongly fell through to some other effect
    // would change its state or the active count.
    const unsigned live = sound().playEffect("lagan.mp3", true);
    const unsigned stopped = sound().playEffect("fry.mp3");
    sound().stopEffect(stopped);
    rec().clearCalls();

    // Four ways for an id to be bad: never given out, valid once but stopped (2 here), not reached
    // yet, and the largest unsigned value.
    for (unsigned id : {0u, stopped, 999u, ~0u}) GetParam().op(sound(), id);

    EXPECT_TRUE(rec().calls().empty());
    EXPECT_TRUE(sound().isEffectPlaying(live));
    EXPECT_EQ(sound().getActiveEffectCount(), 1u);
    EXPECT_EQ(sound().getEffectFile(999u), "");
}

INSTANTIATE_TEST_SUITE_P(
    Effects, UnknownId,
    ::testing::Values(
        BadIdCase{"Stop", [](engine::SoundEngine& s, unsigned id) { s.stopEffect(id); }},
        BadIdCase{"Pause", [](engine::SoundEngine& s, unsigned id) { s.pauseEffect(id); }},
        BadIdCase{"Resume", [](engine::SoundEngine& s, unsigned id) { s.resumeEffect(id); }},
        BadIdCase{"PauseResumeStop",
                  [](engine::SoundEngine& s, unsigned id) {
                      // The chain shows that pausing an unknown id leaves no trace behind that the
                      // resume or the stop would then act on.
                      s.pauseEffect(id);
                      s.resumeEffect(id);
                      s.stopEffect(id);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, UnloadStopsTheFilesEffectsAndFreesItOnce) {
    sound().preloadEffect("fry.mp3");
    sound().preloadEffect("fry.mp3");  // already loaded
    const unsigned a = sound().playEffect("fry.mp3");
    const unsigned b = sound().playEffect("lagan.mp3", true);
    const unsigned c = sound().playEffect("fry.mp3", true);
    // Paused on purpose: unloading has to stop the file's paused effects as well as its playing
    // ones.
    sound().pauseEffect(c);

    sound().unloadEffect("fry.mp3");
    sound().unloadEffect("fry.mp3");       // nothing left to free
    // This file exists in the asset root, unlike missing.mp3 on the next line, so both kinds of
    // not loaded are covered.
    sound().unloadEffect("other.mp3");     // never loaded
    sound().unloadEffect("missing.mp3");
    sound().unloadEffect(nullptr);

    // lagan.mp3 was played without a preload, so a count of 1 also shows that playing alone
    // records no preload call.
    EXPECT_EQ(rec().count(Kind::PreloadEffect), 1u);
    const auto unloads = rec().callsOf(Kind::UnloadEffect);
    ASSERT_EQ(unloads.size(), 1u);
    EXPECT_EQ(unloads[0].file, "fry.mp3");
    EXPECT_EQ(unloads[0].path, (root_ / "fry.mp3").string());
    const auto stops = rec().callsOf(Kind::StopEffect);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].id, a);
    EXPECT_EQ(stops[1].id, c);
    EXPECT_TRUE(sound().isEffectPlaying(b));
    EXPECT_EQ(rec().activeEffects(), std::vector<unsigned>{b});

    // Loaded again by the next preload.
    sound().preloadEffect("fry.mp3");
    // The count runs over the whole test: one preload before the unload and one after it.
    EXPECT_EQ(rec().count(Kind::PreloadEffect), 2u);
}

}  // namespace
}  // namespace audio_tests
