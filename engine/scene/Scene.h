// The root of a screen: a window-sized node that the director runs.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // Transitions are scenes too; the director treats them specially at a switch.
    virtual bool isTransition() const { return false; }

private:
    friend class Director;
    bool hasRun_ = false;  // set when the director first makes it the running scene
};

}  // namespace engine
