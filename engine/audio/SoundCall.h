// One backend call as the recording backend saw it, for tests to read back in order.
#pragma once

#include <ostream>
#include <string>

namespace engine {

struct SoundCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        SetMusicVolume,
        PreloadEffect,
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        UnloadEffect,
        SetEffectsVolume,
    };

    Kind kind = Kind::PlayEffect;
    double time = 0;          // frame time of the call
    std::string file;         // bare name; empty for calls without a file
    std::string path;         // resolved path; empty for calls without a file
    unsigned id = 0;          // effect id; 0 for calls without one
    bool loop = false;        // PlayMusic and PlayEffect
    bool releaseData = false; // StopMusic
    float volume = 0;         // the Set*Volume calls
};

const char* toString(SoundCall::Kind kind);
// Readable test failures.
std::ostream& operator<<(std::ostream& out, SoundCall::Kind kind);
std::ostream& operator<<(std::ostream& out, const SoundCall& call);

}  // namespace engine
