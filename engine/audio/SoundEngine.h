// The app's sound engine: background music and sound effects. It keeps the whole state
// (what plays, loops or is paused, effect ids, volumes) and hands playback to a backend.
#pragma once

#include "engine/audio/SoundBackend.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// Used from the GL thread only.
//
// Files are bare names under the asset root. A name whose file is missing is logged once
// and otherwise ignored: preloads and the music calls do nothing, and playEffect still
// hands out a fresh id, which names no effect (like one already finished). Callers keep
// ids to stop them later, so a missing file must not change what the game does.
// playEffect returns 0 only for a null or empty name. An unknown, stopped or 0 id is
// harmless everywhere.
class SoundEngine {
public:
    // Created on first use with a backend that plays nothing.
    static SoundEngine* getInstance();
    // A fresh engine (no music, no effects, ids from 1, volumes 1) over `backend`; null
    // gives the silent backend.
    static void resetForTests(std::unique_ptr<SoundBackend> backend = nullptr);

    SoundBackend& getBackend() { return *backend_; }

    // --- background music ---------------------------------------------------------------
    void preloadBackgroundMusic(const char* file);
    // Replaces the current music and plays from the start.
    void playBackgroundMusic(const char* file, bool loop = false);
    // `releaseData` also frees the loaded music (this works after a stop too).
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    // Only undoes a pause: after a stop, or with nothing paused, it does nothing, so a
    // return to the foreground keeps music the player switched off.
    void resumeBackgroundMusic();
    // Plays the current music again from its start (a paused one too); nothing after a stop.
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return music_ == MusicState::Playing; }
    bool isBackgroundMusicPaused() const { return music_ == MusicState::Paused; }
    // The music playing or paused; empty when stopped.
    std::string getBackgroundMusicFile() const;
    bool isBackgroundMusicLooping() const { return music_ != MusicState::Stopped && musicLoop_; }
    // Volumes are kept within 0 to 1.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // --- effects ------------------------------------------------------------------------
    void preloadEffect(const char* file);
    // A new id for every play, increasing from 1. The effect plays until it is stopped
    // or, not looping, until it ends (the backend says when); then its id names nothing.
    unsigned playEffect(const char* file, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    // Resumes every paused effect, those paused one by one included.
    void resumeAllEffects();
    void stopAllEffects();
    // Stops the file's effects and frees its data.
    void unloadEffect(const char* file);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // Time passes for playback; the director calls this once a frame.
    void update(float seconds);

    // Started and neither stopped nor ended (paused ones included).
    std::size_t getActiveEffectCount() const { return effects_.size(); }
    // Started, not stopped and not paused.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    bool isEffectLooping(unsigned id) const;
    // Empty for an id that names no active effect.
    std::string getEffectFile(unsigned id) const;

    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;
    ~SoundEngine();

private:
    explicit SoundEngine(std::unique_ptr<SoundBackend> backend);

    enum class MusicState { Stopped, Playing, Paused };
    struct Effect {
        SoundSource source;
        bool loop = false;
        bool paused = false;
    };

    // The source for `file`, or nothing (logged the first time) when the file is missing.
    std::optional<SoundSource> resolve(const char* file);
    unsigned takeEffectId();

    std::unique_ptr<SoundBackend> backend_;

    MusicState music_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoop_ = false;
    bool musicLoaded_ = false;
    float musicVolume_ = 1.0f;

    std::map<unsigned, Effect> effects_;
    std::map<std::string, std::string> loadedEffects_;  // name -> path
    unsigned nextEffectId_ = 1;
    float effectsVolume_ = 1.0f;

    std::set<std::string> reportedMissing_;
};

}  // namespace engine
