// The decorative three stars at the top of the drawing menus' panels.
#pragma once

#include "engine/scene/Node.h"

namespace PimradDraw {

class StarsBar : public engine::Node {
public:
    static StarsBar* create();
    // Anchor (0.5, 0.5), 320 x 80, three star frames.
    bool init() override;
};

}  // namespace PimradDraw
