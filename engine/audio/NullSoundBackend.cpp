// NullSoundBackend: every call is accepted and dropped, except that an effect's remaining
// time is kept and counted down by the frames.
#include "engine/audio/NullSoundBackend.h"

#include "engine/audio/SoundLength.h"
#include "engine/data/FileUtils.h"

#include <vector>

namespace engine {

// Keeps silent effects alive for as long as their sound would last, while music and volume calls
// do nothing. playEffect() stores the remaining seconds, update() counts them down, and an effect
// that runs out is removed and reported through effectEnded().
void NullSoundBackend::preloadMusic(const SoundSource&) {}
void NullSoundBackend::playMusic(const SoundSource&, bool) {}
void NullSoundBackend::stopMusic(bool) {}
void NullSoundBackend::pauseMusic() {}
void NullSoundBackend::resumeMusic() {}
void NullSoundBackend::rewindMusic() {}
void NullSoundBackend::setMusicVolume(float) {}

// The file is read only the first time. The fallback length is cached too, so an unreadable file
// isn't tried again until unloadEffect() drops its entry.
double NullSoundBackend::lengthOf(const SoundSource& source) {
    auto known = lengths_.find(source.path);
    if (known != lengths_.end()) return known->second;
    std::size_t size = 0;
    std::vector<unsigned char> bytes = FileUtils::instance().getFileData(source.path, &size);
    const double seconds = soundSeconds(bytes.data(), size).value_or(kUnknownLength);
    lengths_.emplace(source.path, seconds);
    return seconds;
}

void NullSoundBackend::preloadEffect(const SoundSource& source) { lengthOf(source); }

void NullSoundBackend::playEffect(unsigned id, const SoundSource& source, bool loop) {
    // A looping effect never ends, so it isn't stored, and later pause, resume or stop calls for
    // it find nothing to change.
    if (!loop) effects_[id] = Playing{lengthOf(source), false};
}

void NullSoundBackend::stopEffect(unsigned id) { effects_.erase(id); }

void NullSoundBackend::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = true;
}

void NullSoundBackend::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) it->second.paused = false;
}

void NullSoundBackend::unloadEffect(const SoundSource& source) { lengths_.erase(source.path); }
void NullSoundBackend::setEffectsVolume(float) {}

// A paused effect keeps its remaining time. With 1.0 s left and frames of 0.4 s, an effect ends on
// the third frame.
void NullSoundBackend::update(float seconds) {
    // Ids are collected because erasing inside the loop would invalidate its iterator.
    std::vector<unsigned> ended;
    for (auto& [id, playing] : effects_) {
        if (playing.paused) continue;
        playing.left -= seconds;
        if (playing.left <= 0) ended.push_back(id);
    }
    // Forgotten first, then reported: the engine may start new effects in response.
    for (unsigned id : ended) effects_.erase(id);
    for (unsigned id : ended) effectEnded(id);
}

}  // namespace engine
