// The game's application object: the launch sequence, and the background and foreground
// events of the host.
#pragma once

#include "engine/scene/Application.h"

namespace engine {
class Scene;
}

class GameApplication : public engine::Application {
public:
    // The start scene lies above this layer of the game: the game hands its factory over
    // before the launch. Without one the launch runs no scene.
    using SceneFactory = engine::Scene* (*)();
    static void setFirstSceneFactory(SceneFactory factory);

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
