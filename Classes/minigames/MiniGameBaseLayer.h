// The base of every mini-game layer (game layers, hub, pause, reminder, level, game over):
// a layer whose back key asks the Java side for the exit confirmation.
#pragma once

#include "engine/scene/Layer.h"

class MiniGameBaseLayer : public engine::Layer {
public:
    // The layer with the keypad on; false when the layer fails.
    bool init() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
};
