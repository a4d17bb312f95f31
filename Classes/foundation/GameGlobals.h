// Sizes and scales shared by every layout of the game, created when the library loads.
#pragma once

#include "engine/base/Geometry.h"

// The design size every layout is written for (points); never changed.
extern const engine::Size kSizeDevice;
// The mini-games' copy of the design size, taken from kSizeDevice during the launch.
extern engine::Size kMiniGameSizeDevice;
// Artwork distances are given in pixels of the large artwork; this turns them into points.
extern const float sizeScale;
