// Definitions of the game-wide sizes and scales.
#include "foundation/GameGlobals.h"

const engine::Size kSizeDevice(320.0f, 480.0f);
// Spelled out rather than copied from kSizeDevice: no dependence on initialisation order.
engine::Size kMiniGameSizeDevice(320.0f, 480.0f);
const float sizeScale = 0.5f;
