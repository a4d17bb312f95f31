// The frame-buffer side of the engine host. Frames are drawn by the render module's
// frame renderer; until one is installed there is no frame to read.
#include "jni/EngineHostFrame.h"

namespace enginehost {

void ensureFrameRenderer() {}

bool copyLastFrame(std::span<uint32_t>, int, int) {
    return false;
}

bool saveLastFrame(const std::string&) {
    return false;
}

}  // namespace enginehost
