// Effects end by themselves: the length of WAV and MPEG files, and the silent backend
// ending an effect once its length has passed in frames, so the engine forgets it.
#include "TempFolder.h"

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SoundEngine.h"
#include "engine/audio/SoundLength.h"
#include "engine/data/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void put16(std::string& b, unsigned v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// 16-bit mono PCM; `extraChunk` puts a chunk of odd size before the data.
std::string wav(uint32_t rate, uint32_t samples, bool extraChunk = false) {
    std::string b = "RIFF";
    put32(b, 0);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    if (extraChunk) {
        b += "LIST";
        put32(b, 3);
        b += std::string(4, 'x');  // three bytes and the pad byte
    }
    b += "data";
    put32(b, samples * 2);
    b += std::string(samples * 2, '\0');
    return b;
}

// `frames` MPEG frames of the given header, each `bytes` long.
std::string mpeg(const unsigned char header[4], int frames, std::size_t bytes) {
    std::string b;
    for (int i = 0; i < frames; ++i) {
        b.append(reinterpret_cast<const char*>(header), 4);
        b.append(bytes - 4, '\0');
    }
    return b;
}

std::optional<double> lengthOf(const std::string& b) {
    return engine::soundSeconds(reinterpret_cast<const uint8_t*>(b.data()), b.size());
}

TEST(SoundLengthTest, WavAndMpegLengths) {
    const unsigned char mpeg1Layer3[4] = {0xFF, 0xFB, 0x90, 0xC0};  // 128 kbit/s, 44.1 kHz
    const unsigned char mpeg2Layer3[4] = {0xFF, 0xF3, 0x40, 0xC0};  // 32 kbit/s, 22.05 kHz
    std::string tagged = std::string("ID3\x03\x00\x00\x00\x00\x00\x0A", 10) + std::string(10, '\0') +
                         mpeg(mpeg1Layer3, 2, 417);
    const struct {
        const char* name;
        std::string bytes;
        double seconds;  // < 0: not understood
    } cases[] = {
        {"wav 0.1 s", wav(22050, 2205), 0.1},
        {"wav with a chunk before the data", wav(44100, 44100, true), 1.0},
        {"three MPEG-1 layer III frames", mpeg(mpeg1Layer3, 3, 417), 3 * 1152 / 44100.0},
        {"behind an ID3 tag", tagged, 2 * 1152 / 44100.0},
        {"MPEG-2 layer III", mpeg(mpeg2Layer3, 4, 72 * 32000 / 22050), 4 * 576 / 22050.0},
        {"text", "sound", -1},
        {"empty", "", -1},
        {"wav without data", wav(22050, 0).substr(0, 36), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<double> got = lengthOf(c.bytes);
        if (c.seconds < 0) {
            EXPECT_FALSE(got.has_value());
        } else {
            ASSERT_TRUE(got.has_value());
            EXPECT_NEAR(*got, c.seconds, 1e-9);
        }
    }
}

class EffectEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("tick.wav", wav(22050, 2205));       // 0.1 s
        folder.write("long.wav", wav(22050, 22050 / 2));  // 0.5 s
        folder.write("odd.mp3", "not a sound");           // unknown length
        engine::FileUtils::resetForTests();
        engine::FileUtils::instance().setAssetRoot(folder.path());
        engine::SoundEngine::resetForTests();  // the silent backend
    }
    void TearDown() override {
        engine::SoundEngine::resetForTests();
        engine::FileUtils::resetForTests();
    }
    engine::SoundEngine& sound() { return *engine::SoundEngine::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) sound().update(1.0f / 60);
    }

    TempFolder folder;
};

TEST_F(EffectEndTest, FinishedEffectsAreForgottenLoopingAndPausedOnesStay) {
    unsigned tick = sound().playEffect("tick.wav");
    unsigned loop = sound().playEffect("tick.wav", true);
    unsigned paused = sound().playEffect("long.wav");
    unsigned stopped = sound().playEffect("long.wav");
    unsigned odd = sound().playEffect("odd.mp3");
    sound().pauseEffect(paused);
    sound().stopEffect(stopped);
    EXPECT_EQ(sound().getActiveEffectCount(), 4u);

    frames(5);  // 0.083 s
    EXPECT_TRUE(sound().isEffectPlaying(tick));
    frames(2);  // 0.117 s
    EXPECT_FALSE(sound().isEffectPlaying(tick));
    EXPECT_EQ(sound().getEffectFile(tick), "");
    EXPECT_TRUE(sound().isEffectPlaying(loop));

    frames(60);  // past a second: the unknown one ends after its assumed length
    EXPECT_FALSE(sound().isEffectPlaying(odd));
    EXPECT_TRUE(sound().isEffectPaused(paused));  // paused time does not count
    sound().resumeEffect(paused);
    frames(29);
    EXPECT_TRUE(sound().isEffectPlaying(paused));
    frames(2);
    EXPECT_FALSE(sound().isEffectPlaying(paused));
    EXPECT_EQ(sound().getActiveEffectCount(), 1u);  // the looping one

    // Stopping an effect that has already ended is harmless.
    sound().stopEffect(tick);
    sound().stopAllEffects();
    EXPECT_EQ(sound().getActiveEffectCount(), 0u);
}

TEST_F(EffectEndTest, ManyPlaysKeepOnlyWhatIsPlaying) {
    for (int i = 0; i < 600; ++i) {  // a tick every frame for ten seconds
        sound().playEffect("tick.wav");
        frames(1);
        ASSERT_LE(sound().getActiveEffectCount(), 7u);
    }
}

}  // namespace
