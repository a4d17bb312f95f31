// SoundCall: names and printing, so a failing test shows the calls it saw.
#include "engine/audio/SoundCall.h"

namespace engine {

// Turns recorded calls into short text, with the kind and time first and then only the fields that
// matter. The switch has no default, so compilers that check enum switches can warn when a new
// kind lacks a name; a value outside the enum falls through to the final return.
const char* toString(SoundCall::Kind kind) {
    switch (kind) {
        case SoundCall::Kind::PreloadMusic: return "PreloadMusic";
        case SoundCall::Kind::PlayMusic: return "PlayMusic";
        case SoundCall::Kind::StopMusic: return "StopMusic";
        case SoundCall::Kind::PauseMusic: return "PauseMusic";
        case SoundCall::Kind::ResumeMusic: return "ResumeMusic";
        case SoundCall::Kind::RewindMusic: return "RewindMusic";
        case SoundCall::Kind::SetMusicVolume: return "SetMusicVolume";
        case SoundCall::Kind::PreloadEffect: return "PreloadEffect";
        case SoundCall::Kind::PlayEffect: return "PlayEffect";
        case SoundCall::Kind::StopEffect: return "StopEffect";
        case SoundCall::Kind::PauseEffect: return "PauseEffect";
        case SoundCall::Kind::ResumeEffect: return "ResumeEffect";
        case SoundCall::Kind::UnloadEffect: return "UnloadEffect";
        case SoundCall::Kind::SetEffectsVolume: return "SetEffectsVolume";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, SoundCall::Kind kind) { return out << toString(kind); }

// A looping effect with id 3 prints as "PlayEffect t=1.5 file=jump.wav id=3 loop". The resolved
// path is left out.
std::ostream& operator<<(std::ostream& out, const SoundCall& call) {
    out << call.kind << " t=" << call.time;
    if (!call.file.empty()) out << " file=" << call.file;
    if (call.id != 0) out << " id=" << call.id;
    if (call.loop) out << " loop";
    if (call.releaseData) out << " release";
    // Chosen by kind rather than by value, since 0 is a real volume and must still be printed.
    if (call.kind == SoundCall::Kind::SetMusicVolume || call.kind == SoundCall::Kind::SetEffectsVolume)
        out << " volume=" << call.volume;
    return out;
}

}  // namespace engine
