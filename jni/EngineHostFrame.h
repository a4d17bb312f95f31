// Where the engine host finds the last rendered frame: the director's frame renderer.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace enginehost {

// Gives the director a frame renderer when it has none, so frames are drawn.
void ensureFrameRenderer();
bool copyLastFrame(std::span<uint32_t> argbTopFirst, int width, int height);
bool saveLastFrame(const std::string& path);

}  // namespace enginehost
