// The oven step of the chocolate and brownie lines: the filled tin or mould stands in the
// oven, the player turns the rotary timer switch past its mark and lets go, the oven ticks
// while the knob runs back, and Next shows a moment after the switch stops.
//
// How a step plugs in: derive from LineOvenStep, give skeleton() its table and ovenLook()
// its pictures (all at the bottom middle, bottom edge on the layer's floor), the tip and the
// delay before Next, with the selector of its tick (the step's own name for it, which calls
// tick()); a step where something bakes visibly starts it in startBaking().
#pragma once

#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"
#include "recipes/common/LineStepScene.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Sprite;
}

// One picture of the oven, at (0.5 W, 0) with anchor (0.5, 0).
struct OvenPicture {
    const char* file;  // full asset path
    int z;
    uint8_t opacity;
};

struct LineOvenLook {
    std::span<const OvenPicture> pictures;
    int frontIndex;  // the oven front: the switch stands at 0.8 of its height
    const char* tipKey;
    float nextDelay;  // after the switch stops
    engine::SelSchedule tick;
};

class LineOvenStep : public LineStepScene, public Br_MicroWaveSwitchSptriteDelegate {
public:
    enum class Stage { Waiting, Baking, Done };

    static constexpr float kTickInterval = 0.3f;
    static constexpr float kSwitchMaxAngle = 90;
    static constexpr int kSwitchMode = 2;

    bool init() override;

    void didStartRunning(Br_MicroWaveSwitchSptrite* sprite) override;
    void didStopRunnin(Br_MicroWaveSwitchSptrite* sprite) override;

    Stage getStage() const { return stage; }
    Br_MicroWaveSwitchSptrite* getTimerSwitch() const { return timerSwitch; }
    // The pictures in the order of the look's table.
    engine::Sprite* getOvenPicture(int index) const { return ovenPictures.at(index); }

protected:
    virtual const LineOvenLook& ovenLook() const = 0;
    // Where the tip stands, given the oven front.
    virtual engine::Point tipPosition(const engine::Sprite* front) const = 0;
    virtual void startBaking() {}

    void tick() { repeatSound(tickSound); }
    void showNextMenu();

    Stage stage = Stage::Waiting;
    Br_MicroWaveSwitchSptrite* timerSwitch = nullptr;  // owned by the bottom layer
    std::vector<engine::Sprite*> ovenPictures;          // owned by the bottom layer
    RepeatingSound tickSound{"time_count.mp3", kTickInterval, nullptr};
};
