// The playback seam: the sound engine decides what plays, a backend only carries it out.
#pragma once

#include "engine/audio/SoundSource.h"

#include <functional>
#include <utility>

namespace engine {

// Every call is already validated by the engine (the file exists, the id is live, the
// state change is real), so a backend keeps no bookkeeping of its own beyond what it
// plays. Both volumes start at 1. An effect that ends by itself is reported back, so the
// engine forgets it; a looping one never ends.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    virtual void preloadMusic(const SoundSource& source) = 0;
    // Replaces whatever music was loaded or playing.
    virtual void playMusic(const SoundSource& source, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Restart the current music from its beginning.
    virtual void rewindMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundSource& source) = 0;
    virtual void playEffect(unsigned id, const SoundSource& source, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    // Every effect of this source has been stopped before.
    virtual void unloadEffect(const SoundSource& source) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    // Time passes for the backend; the engine calls this once a frame.
    virtual void update(float seconds) { (void)seconds; }

    using EffectEnded = std::function<void(unsigned id)>;
    // Set by the engine that owns the backend.
    void setEffectEndedHandler(EffectEnded handler) { effectEnded_ = std::move(handler); }

protected:
    // The effect `id` finished playing (not called for a stop the engine asked for).
    void effectEnded(unsigned id) {
        if (effectEnded_) effectEnded_(id);
    }

private:
    EffectEnded effectEnded_;
};

}  // namespace engine
