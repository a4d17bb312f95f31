/*
 * Records the latest constructed application process-wide, turns its launch hook's result into
 * run's 0 or 1, and forwards the frame interval to the director.
 */
#include "engine/scene/Application.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}

Application::~Application() {
    // An older instance going away leaves a newer one's registration intact.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::sharedApplication() {
    return gApplication;
}

int Application::run() {
    launched_ = true;
    return applicationDidFinishLaunching() ? 0 : 1;
}

void Application::setAnimationInterval(double interval) {
    Director::getInstance()->setAnimationInterval(interval);
}

}  // namespace engine
