// The engine host: what the Java side's frame, input, lifecycle and frame-buffer calls do
// in the engine. Every call is made on the thread that drives frames (the GL thread).
#pragma once

#include "engine/input/TouchInput.h"

#include <cstdint>
#include <span>
#include <string>

enum class HostTouchPhase { Began, Moved, Ended, Cancelled };

class EngineHost {
public:
    static EngineHost& instance();

    void setPaths(const std::string& assetRoot, const std::string& writablePath);

    // One frame with the real clock, or a fixed step of `dt` seconds; both render.
    void drawFrame();
    void stepFrame(double dt);
    void surfaceChanged(int width, int height);

    // Positions in frame pixels (origin top-left), by finger id.
    void touches(HostTouchPhase phase, std::span<const engine::RawTouch> points);
    void keyBack();
    void keyMenu();
    // A reading in g; `timestamp` in seconds.
    void accelerate(double x, double y, double z, double timestamp);

    // Background (fingers still down are cancelled first) and foreground of the
    // application; no-ops before it exists.
    void pause();
    void resume();
    // False once the director has ended (its last scene popped).
    bool isRunning() const;
    // Screens a desktop session can start on instead of the start scene; no screen of the
    // game leads to them but the test menu. The mini-games from Sorting on have no hub id:
    // only their scene factories open them; they open over the hub, as a hub's game does, so
    // that their result returns to one.
    enum class StartScreen {
        TestMenu = 0,
        Microscope = 1,
        CakeChooser = 2,
        Sorting = 3,
        OddPicture = 4,
        CardMemory = 5,
        Jumper = 6,
        Whack = 7,
        PropOffer = 8,  // the tool-locked pop-up over the start scene
        BoxDraw = 9,    // the prize draw of three boxes
        BrownieTaste = 10,  // the brownie's taste chooser, whose Next opens the melting step
        YogurtTaste = 11,   // the frozen yogurt's taste chooser
        YogurtJuicer = 12,  // the frozen yogurt's strawberry juicer
        YogurtCup = 13,     // the frozen yogurt's cup and spoon chooser
    };
    static constexpr StartScreen kLastStartScreen = StartScreen::YogurtCup;
    // Replaces the running scene, at once, with `screen`; runs it first when there is no
    // scene yet. After the launch, so the start-up is the phone's own. A mini-game is
    // pushed over the hub, which is pushed over the running scene, as the hub leaves them.
    void showStartScreen(StartScreen screen);
    // The test menu, which enters any recipe line.
    void showTestMenu() { showStartScreen(StartScreen::TestMenu); }
    // Mini-game `gameId` (1 to 8) entered as a hub cell enters it: the hub pushed over the
    // running scene (the start scene when none runs yet) and the game's how-to-play page
    // over the hub, whose start goes through the id switch. Nothing for another id.
    void showMiniGame(int gameId);

    // The last rendered frame as premultiplied 0xAARRGGBB, top row first; false when there
    // is none or it is not `width` x `height`.
    bool readFrame(std::span<uint32_t> argb, int width, int height) const;
    // The last rendered frame as an opaque PNG file.
    bool saveFrame(const std::string& path) const;

    void resetForTests() { touches_.reset(); }

private:
    EngineHost() = default;
    engine::TouchInput touches_{engine::TouchUnits::FramePixels};
};
