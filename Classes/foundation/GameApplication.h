// The game's application object: the launch sequence, and the background and foreground
// events of the host.
#pragma once

#include "engine/scene/Application.h"

class GameApplication : public engine::Application {
public:
    // Ad and analytics, first-launch purse and notifications, design resolution, music,
    // catalogue, then the start scene. Always true.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop, then pauses the music.
    void applicationDidEnterBackground() override;
    // Starts the frame loop, then resumes the music (music switched off stays off).
    void applicationWillEnterForeground() override;

private:
    void applyFirstLaunchRules();
    void setUpDisplay();
    void setUpSound();
    void loadCatalogue();
};
