// Colour and opacity of a drawn node. Nodes without this ignore fades and tints;
// neither value cascades to children.
#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace engine {

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;
    virtual const Color3B& getColor() const = 0;
    virtual void setColor(const Color3B& color) = 0;
    virtual uint8_t getOpacity() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
};

}  // namespace engine
