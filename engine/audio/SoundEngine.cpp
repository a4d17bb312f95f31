// SoundEngine: the state machine for music and effects; the backend only mirrors it.
#include "engine/audio/SoundEngine.h"

#include "engine/audio/NullSoundBackend.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Holds the single engine, which decides what music and effects are live and passes only real
// changes on to its backend. File names go through resolve() first, and a missing file never
// reaches the backend. Music is one state machine with a separate flag for loaded data, while
// effects live in a map by id, and loadedEffects_ remembers which sources the backend has been
// given. Calls that would change nothing, such as pausing a paused effect, return early. Time
// flows the other way: update() drives the backend, which reports ended effects so that they leave
// the map.
std::unique_ptr<SoundEngine>& instanceSlot() {
    static std::unique_ptr<SoundEngine> instance;
    return instance;
}

// NaN keeps the old volume rather than poisoning every later mix.
float clampVolume(float volume, float previous) {
    // The check comes first because std::clamp would hand NaN back; infinities end up at 0 or 1.
    if (std::isnan(volume)) return previous;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

SoundEngine* SoundEngine::getInstance() {
    auto& slot = instanceSlot();
    // Created on first use; the null backend makes the constructor choose the silent one.
    if (!slot) slot.reset(new SoundEngine(nullptr));
    return slot.get();
}

// Pointers obtained earlier from getInstance() dangle after this call.
void SoundEngine::resetForTests(std::unique_ptr<SoundBackend> backend) {
    auto& slot = instanceSlot();
    slot.reset();  // the old backend goes before the new engine exists
    slot.reset(new SoundEngine(std::move(backend)));
}

// The handler captures this, so the engine must stay at one address while the backend can call it.
// It only erases the entry: the backend has already finished the effect and needs no stop.
SoundEngine::SoundEngine(std::unique_ptr<SoundBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullSoundBackend>()) {
    // An effect that ended by itself is forgotten, so the live set is what plays.
    backend_->setEffectEndedHandler([this](unsigned id) { effects_.erase(id); });
}

// The ended handler can run inside this call, so live ids may vanish from effects_ before it
// returns.
void SoundEngine::update(float seconds) { backend_->update(seconds); }

SoundEngine::~SoundEngine() = default;

// A null file is handled like a missing one. Each missing name is logged once, because insert()
// reports success only the first time.
std::optional<SoundSource> SoundEngine::resolve(const char* file) {
    std::string name = file ? file : "";
    FileUtils& files = FileUtils::instance();
    if (!name.empty() && files.isFileExist(name))
        return SoundSource{name, files.fullPathForFilename(name)};
    if (reportedMissing_.insert(name).second)
        log("SoundEngine: sound file \"%s\" not found", name.c_str());
    return std::nullopt;
}

// --- background music --------------------------------------------------------------------

void SoundEngine::preloadBackgroundMusic(const char* file) {
    auto source = resolve(file);
    if (!source) return;
    backend_->preloadMusic(*source);
    musicLoaded_ = true;
}

// If the file is missing, the current music and its state are left as they were.
void SoundEngine::playBackgroundMusic(const char* file, bool loop) {
    auto source = resolve(file);
    if (!source) return;
    backend_->playMusic(*source, loop);
    music_ = MusicState::Playing;
    musicFile_ = source->name;
    musicLoop_ = loop;
    musicLoaded_ = true;
}

void SoundEngine::stopBackgroundMusic(bool releaseData) {
    // Music that was preloaded but never played is stopped already, yet its data can still be
    // released. After a preload, a stop with releaseData reaches the backend once, and a second
    // one does nothing.
    bool releases = releaseData && musicLoaded_;
    if (music_ == MusicState::Stopped && !releases) return;
    backend_->stopMusic(releaseData);
    music_ = MusicState::Stopped;
    if (releaseData) musicLoaded_ = false;
}

void SoundEngine::pauseBackgroundMusic() {
    if (music_ != MusicState::Playing) return;
    backend_->pauseMusic();
    music_ = MusicState::Paused;
}

void SoundEngine::resumeBackgroundMusic() {
    if (music_ != MusicState::Paused) return;
    backend_->resumeMusic();
    music_ = MusicState::Playing;
}

void SoundEngine::rewindBackgroundMusic() {
    if (music_ == MusicState::Stopped) return;
    backend_->rewindMusic();
    // Rewinding also ends a pause.
    music_ = MusicState::Playing;
}

std::string SoundEngine::getBackgroundMusicFile() const {
    // musicFile_ keeps its value after a stop, so the state decides whether it is shown.
    return music_ == MusicState::Stopped ? std::string() : musicFile_;
}

void SoundEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume, musicVolume_);
    backend_->setMusicVolume(musicVolume_);
}

// --- effects ----------------------------------------------------------------------------

void SoundEngine::preloadEffect(const char* file) {
    auto source = resolve(file);
    // A source already handed over, by a preload or by a play, isn't preloaded again until it is
    // unloaded.
    if (!source || loadedEffects_.count(source->name)) return;
    backend_->preloadEffect(*source);
    loadedEffects_.emplace(source->name, source->path);
}

unsigned SoundEngine::takeEffectId() {
    // After a wrap, 0 and ids still in use are skipped so every live id stays unique.
    while (nextEffectId_ == 0 || effects_.count(nextEffectId_)) ++nextEffectId_;
    return nextEffectId_++;
}

// Returns 0 for a null or empty name. A named file that isn't found still uses up a fresh id, but
// that id never enters effects_, so later calls with it do nothing.
unsigned SoundEngine::playEffect(const char* file, bool loop) {
    auto source = resolve(file);
    if (!file || !*file) return 0;
    unsigned id = takeEffectId();
    if (!source) return id;
    backend_->playEffect(id, *source, loop);
    loadedEffects_.emplace(source->name, source->path);
    // Must come last, as it moves the source that the lines above still read.
    effects_.emplace(id, Effect{std::move(*source), loop, false});
    return id;
}

void SoundEngine::stopEffect(unsigned id) {
    // Unknown, ended or already stopped ids erase nothing and never reach the backend.
    if (effects_.erase(id) == 0) return;
    backend_->stopEffect(id);
}

void SoundEngine::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end() || it->second.paused) return;
    it->second.paused = true;
    backend_->pauseEffect(id);
}

void SoundEngine::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it == effects_.end() || !it->second.paused) return;
    it->second.paused = false;
    backend_->resumeEffect(id);
}

void SoundEngine::pauseAllEffects() {
    for (auto& [id, effect] : effects_) {
        if (effect.paused) continue;
        effect.paused = true;
        backend_->pauseEffect(id);
    }
}

// Resumes every paused effect, including those paused one by one before pauseAllEffects().
void SoundEngine::resumeAllEffects() {
    for (auto& [id, effect] : effects_) {
        if (!effect.paused) continue;
        effect.paused = false;
        backend_->resumeEffect(id);
    }
}

void SoundEngine::stopAllEffects() {
    // Emptied first so the engine's state is already final while the backend works.
    auto stopped = std::move(effects_);
    // A moved-from map is valid but its content is unspecified, so it is cleared explicitly.
    effects_.clear();
    for (const auto& [id, effect] : stopped) backend_->stopEffect(id);
}

// Looks the name up among known effects without resolve(), so it works even if the file is gone,
// and nothing is logged.
void SoundEngine::unloadEffect(const char* file) {
    std::string name = file ? file : "";
    // stopEffect() erases from effects_, so the ids are gathered before any is stopped.
    std::vector<unsigned> ids;
    for (const auto& [id, effect] : effects_)
        if (effect.source.name == name) ids.push_back(id);
    // The backend expects all effects of a source to be stopped before the unload below.
    for (unsigned id : ids) stopEffect(id);
    auto loaded = loadedEffects_.find(name);
    if (loaded == loadedEffects_.end()) return;
    // Copied out before the erase, which invalidates the iterator.
    SoundSource source{loaded->first, loaded->second};
    loadedEffects_.erase(loaded);
    backend_->unloadEffect(source);
}

void SoundEngine::setEffectsVolume(float volume) {
    // NaN leaves the volume unchanged, and the backend is still sent the value.
    effectsVolume_ = clampVolume(volume, effectsVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

// False for paused effects as well as for ids that aren't live.
bool SoundEngine::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && !it->second.paused;
}

bool SoundEngine::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

bool SoundEngine::isEffectLooping(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.loop;
}

std::string SoundEngine::getEffectFile(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() ? it->second.source.name : std::string();
}

}  // namespace engine
