// The backend that plays nothing: the default, since no audio output is needed here.
// Effects still take their sound's length, then end, so the engine's live set stays
// what would be playing.
#pragma once

#include "engine/audio/SoundBackend.h"

#include <map>
#include <string>

namespace engine {

class NullSoundBackend : public SoundBackend {
public:
    void preloadMusic(const SoundSource& source) override;
    void playMusic(const SoundSource& source, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const SoundSource& source) override;
    void playEffect(unsigned id, const SoundSource& source, bool loop) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void unloadEffect(const SoundSource& source) override;
    void setEffectsVolume(float volume) override;

    void update(float seconds) override;

    // What a sound whose length cannot be read is taken to last.
    static constexpr double kUnknownLength = 1.0;

private:
    double lengthOf(const SoundSource& source);

    struct Playing {
        double left = 0;
        bool paused = false;
    };
    std::map<unsigned, Playing> effects_;  // looping ones are never here
    std::map<std::string, double> lengths_;  // by path
};

}  // namespace engine
