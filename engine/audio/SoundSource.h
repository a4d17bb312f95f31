// A sound as the backend receives it: the game's bare name and the file it resolves to.
#pragma once

#include <string>

namespace engine {

struct SoundSource {
    std::string name;  // as the game wrote it, e.g. "fry.mp3"
    std::string path;  // under the asset root
};

}  // namespace engine
