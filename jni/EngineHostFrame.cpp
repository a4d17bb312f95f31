// The frame-buffer side of the engine host: the director's frame renderer draws every
// rendered frame and keeps the last one for the window and for screenshots.
#include "jni/EngineHostFrame.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Surface.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <memory>

namespace enginehost {

namespace {

// The director's renderer when it is the frame renderer (tests may install another).
const engine::FrameRenderer* frameRenderer() {
    return dynamic_cast<const engine::FrameRenderer*>(engine::Director::getInstance()->getSceneRenderer());
}

}  // namespace

void ensureFrameRenderer() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getSceneRenderer()) director->setSceneRenderer(std::make_unique<engine::FrameRenderer>());
}

bool copyLastFrame(std::span<uint32_t> argbTopFirst, int width, int height) {
    const engine::FrameRenderer* renderer = frameRenderer();
    if (!renderer) return false;
    const engine::Surface& frame = renderer->getFrame();
    if (frame.empty() || frame.width() != width || frame.height() != height) return false;
    if (argbTopFirst.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
    // The surface counts rows from the bottom; the window wants the top row first.
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = frame.row(height - 1 - y);
        std::copy(row, row + width, argbTopFirst.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return true;
}

bool saveLastFrame(const std::string& path) {
    const engine::FrameRenderer* renderer = frameRenderer();
    // Opaque, as the screen shows it.
    return renderer && renderer->saveToFile(path, false);
}

}  // namespace enginehost
