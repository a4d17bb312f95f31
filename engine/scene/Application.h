// The application object the platform starts: its launch, background and foreground
// hooks. One exists per process.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();

    static Application* sharedApplication();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Leads to the launch.
    int run();
    bool hasLaunched() const { return launched_; }

    void setAnimationInterval(double interval);

private:
    bool launched_ = false;
};

}  // namespace engine
