// What every fuzz harness shares: quiet logs, a private scratch folder for readers that
// take a path, a small texture to draw with, and the per-input cleanup that keeps memory
// flat over millions of inputs.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fuzz_support {

// Damaged inputs log a line each; at fuzzing speed that is only noise.
inline void quietLogs() {
    engine::Log::setSink([](const std::string&) {});
}

// A folder of this process's own, ending with '/'.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/cake-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    return folder;
}

inline void writeFile(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A 16 x 16 texture of four colours, kept for the whole run.
inline engine::Texture2D* quadrantTexture() {
    static engine::Texture2D* const texture = [] {
        std::vector<uint8_t> rgba(16 * 16 * 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                uint8_t* p = &rgba[(y * 16 + x) * 4];
                p[0] = x < 8 ? 255 : 0;
                p[1] = y < 8 ? 255 : 0;
                p[2] = 128;
                p[3] = 255;
            }
        engine::Texture2D* t = engine::Texture2D::createWithPixels(16, 16, rgba.data());
        t->retain();
        return t;
    }();
    return texture;
}

// Draws `node` (and its children) into a small target, as a frame would.
inline void drawOnce(engine::Node* node) {
    engine::RenderTexture* target = engine::RenderTexture::create(48, 48);
    target->clear(0, 0, 0, 1);
    target->begin();
    engine::RenderTexture::visitNode(node);
    target->end();
}

// Releases what the input left behind.
inline void endOfInput() {
    engine::AutoreleasePool::instance().drain();
    engine::MessageBox::clear();
}

}  // namespace fuzz_support
