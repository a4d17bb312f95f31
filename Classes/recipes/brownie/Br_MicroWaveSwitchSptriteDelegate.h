// Listener of a Br_MicroWaveSwitchSptrite: told when its run starts and when it ends; the
// oven and stove steps start and stop their cooking on these.
#pragma once

class Br_MicroWaveSwitchSptrite;

class Br_MicroWaveSwitchSptriteDelegate {
public:
    virtual ~Br_MicroWaveSwitchSptriteDelegate() {}
    virtual void didStartRunning(Br_MicroWaveSwitchSptrite* sprite) = 0;
    virtual void didStopRunnin(Br_MicroWaveSwitchSptrite* sprite) = 0;
};
