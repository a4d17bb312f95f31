// A backend for tests: plays nothing, records every call in order with the frame time,
// and mirrors what a real backend would be doing so tests can ask about it.
#pragma once

#include "engine/audio/SoundBackend.h"
#include "engine/audio/SoundCall.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class RecordingSoundBackend : public SoundBackend {
public:
    using ClockFunction = std::function<double()>;

    // The time stamped on each call: the clock function when one is set, else `now`.
    void setNow(double seconds) { now_ = seconds; }
    void setClock(ClockFunction clock) { clock_ = std::move(clock); }

    const std::vector<SoundCall>& calls() const { return calls_; }
    std::vector<SoundCall> callsOf(SoundCall::Kind kind) const;
    std::size_t count(SoundCall::Kind kind) const;
    // Forgets the calls only; the mirrored state stays.
    void clearCalls() { calls_.clear(); }

    // --- mirrored state -----------------------------------------------------------------
    bool isMusicPlaying() const { return musicState_ == MusicState::Playing; }
    bool isMusicPaused() const { return musicState_ == MusicState::Paused; }
    // The music last played, kept after a stop.
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicLooping() const { return musicLoop_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    // Started and not stopped (paused ones included), ascending.
    std::vector<unsigned> activeEffects() const;
    // Started, not stopped and not paused: an effect plays until it is stopped.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    bool isEffectLooping(unsigned id) const;
    // Empty for an id that is not active.
    std::string effectFile(unsigned id) const;

    // --- SoundBackend -------------------------------------------------------------------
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

private:
    enum class MusicState { Stopped, Playing, Paused };
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    SoundCall& record(SoundCall::Kind kind);
    SoundCall& record(SoundCall::Kind kind, const SoundSource& source);

    std::vector<SoundCall> calls_;
    double now_ = 0;
    ClockFunction clock_;

    MusicState musicState_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::map<unsigned, Effect> effects_;
};

}  // namespace engine
