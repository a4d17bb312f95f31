// The backend that plays nothing: the default, since no audio output is needed here.
#pragma once

#include "engine/audio/SoundBackend.h"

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
};

}  // namespace engine
