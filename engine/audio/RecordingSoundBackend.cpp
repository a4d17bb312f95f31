// RecordingSoundBackend: a call log plus the state a real backend would hold.
#include "engine/audio/RecordingSoundBackend.h"

#include <algorithm>

namespace engine {

// Logs each playback call with a time stamp and updates a small model of music and effect state,
// which the queries read. Most overrides first add a log entry through record(), then change the
// model, so a call that has no effect on the state is still logged. Effects are never ended by
// time here: an entry stays in effects_ until stopEffect() removes it. The results of callsOf()
// and activeEffects() are copies, unaffected by later calls.
std::vector<SoundCall> RecordingSoundBackend::callsOf(SoundCall::Kind kind) const {
    std::vector<SoundCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [kind](const SoundCall& call) { return call.kind == kind; });
    return out;
}

std::size_t RecordingSoundBackend::count(SoundCall::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [kind](const SoundCall& call) { return call.kind == kind; }));
}

std::vector<unsigned> RecordingSoundBackend::activeEffects() const {
    std::vector<unsigned> ids;
    for (const auto& [id, effect] : effects_) ids.push_back(id);
    return ids;
}

// False both for a paused effect and for an id that isn't active.
bool RecordingSoundBackend::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

bool RecordingSoundBackend::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool RecordingSoundBackend::isEffectLooping(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

std::string RecordingSoundBackend::effectFile(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() ? it->second.file : std::string();
}

// The reference points into calls_, so it is valid only until the next record() or clearCalls();
// callers fill in their extra fields at once. Fields left alone keep the SoundCall defaults.
SoundCall& RecordingSoundBackend::record(SoundCall::Kind kind) {
    SoundCall call;
    call.kind = kind;
    // A set clock function wins over the value given to setNow().
    call.time = clock_ ? clock_() : now_;
    calls_.push_back(std::move(call));
    return calls_.back();
}

SoundCall& RecordingSoundBackend::record(SoundCall::Kind kind, const SoundSource& source) {
    SoundCall& call = record(kind);
    call.file = source.name;
    call.path = source.path;
    return call;
}

void RecordingSoundBackend::preloadMusic(const SoundSource& source) {
    record(SoundCall::Kind::PreloadMusic, source);
}

void RecordingSoundBackend::playMusic(const SoundSource& source, bool loop) {
    record(SoundCall::Kind::PlayMusic, source).loop = loop;
    musicState_ = MusicState::Playing;
    // The model keeps the bare name, while the log entry also holds the resolved path.
    musicFile_ = source.name;
    musicLoop_ = loop;
}

void RecordingSoundBackend::stopMusic(bool releaseData) {
    record(SoundCall::Kind::StopMusic).releaseData = releaseData;
    // Only the state changes; the file name and loop flag of the last music remain readable.
    musicState_ = MusicState::Stopped;
}

void RecordingSoundBackend::pauseMusic() {
    record(SoundCall::Kind::PauseMusic);
    // Pausing counts only while playing, so stopped music can't become paused and then be resumed.
    if (musicState_ == MusicState::Playing) musicState_ = MusicState::Paused;
}

void RecordingSoundBackend::resumeMusic() {
    record(SoundCall::Kind::ResumeMusic);
    if (musicState_ == MusicState::Paused) musicState_ = MusicState::Playing;
}

void RecordingSoundBackend::rewindMusic() {
    record(SoundCall::Kind::RewindMusic);
    // Rewinding paused music also sets it playing again; stopped music stays stopped.
    if (musicState_ != MusicState::Stopped) musicState_ = MusicState::Playing;
}

void RecordingSoundBackend::setMusicVolume(float volume) {
    record(SoundCall::Kind::SetMusicVolume).volume = volume;
    // Stored as received, with no clamping at this level.
    musicVolume_ = volume;
}

void RecordingSoundBackend::preloadEffect(const SoundSource& source) {
    record(SoundCall::Kind::PreloadEffect, source);
}

void RecordingSoundBackend::playEffect(unsigned id, const SoundSource& source, bool loop) {
    SoundCall& call = record(SoundCall::Kind::PlayEffect, source);
    call.id = id;
    call.loop = loop;
    // Playing an id that is already present replaces its entry and clears its paused flag.
    effects_[id] = Effect{source.name, loop, false};
}

void RecordingSoundBackend::stopEffect(unsigned id) {
    record(SoundCall::Kind::StopEffect).id = id;
    effects_.erase(id);
}

void RecordingSoundBackend::pauseEffect(unsigned id) {
    record(SoundCall::Kind::PauseEffect).id = id;
    // An unknown id is logged but adds no entry to the model.
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void RecordingSoundBackend::resumeEffect(unsigned id) {
    record(SoundCall::Kind::ResumeEffect).id = id;
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

// Only logged: effects_ isn't touched, because the engine stops every effect of the source before
// it unloads it.
void RecordingSoundBackend::unloadEffect(const SoundSource& source) {
    record(SoundCall::Kind::UnloadEffect, source);
}

void RecordingSoundBackend::setEffectsVolume(float volume) {
    record(SoundCall::Kind::SetEffectsVolume).volume = volume;
    effectsVolume_ = volume;
}

}  // namespace engine
