// NullSoundBackend: every call is accepted and dropped.
#include "engine/audio/NullSoundBackend.h"

namespace engine {

void NullSoundBackend::preloadMusic(const SoundSource&) {}
void NullSoundBackend::playMusic(const SoundSource&, bool) {}
void NullSoundBackend::stopMusic(bool) {}
void NullSoundBackend::pauseMusic() {}
void NullSoundBackend::resumeMusic() {}
void NullSoundBackend::rewindMusic() {}
void NullSoundBackend::setMusicVolume(float) {}

void NullSoundBackend::preloadEffect(const SoundSource&) {}
void NullSoundBackend::playEffect(unsigned, const SoundSource&, bool) {}
void NullSoundBackend::stopEffect(unsigned) {}
void NullSoundBackend::pauseEffect(unsigned) {}
void NullSoundBackend::resumeEffect(unsigned) {}
void NullSoundBackend::unloadEffect(const SoundSource&) {}
void NullSoundBackend::setEffectsVolume(float) {}

}  // namespace engine
