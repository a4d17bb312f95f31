// PLACEHOLDER, to be replaced by the real start scene: an empty first scene, so the launch
// has something to run.
#pragma once

#include "engine/scene/Scene.h"

class CK_StartScene {
public:
    // A new empty auto-released scene.
    static engine::Scene* scene();
};
