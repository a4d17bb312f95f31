// The base of every scene layer that answers the device keys: the back key asks the Java
// side for its exit confirmation, the menu key does nothing.
#pragma once

#include "engine/scene/Layer.h"

class QBKeyPadScence : public engine::Layer {
public:
    // The layer with its keypad handling switched on.
    bool init() override;
    // Only asks the Java side; the game never closes itself from here.
    void keyBackClicked() override;
    void keyMenuClicked() override;
};
