// Listener of a MicroWaveSwitchSptrite: told when its timer run starts and when it ends.
#pragma once

class MicroWaveSwitchSptrite;

class MicroWaveSwitchSptriteDelegate {
public:
    virtual ~MicroWaveSwitchSptriteDelegate() {}
    virtual void didStartRunning(MicroWaveSwitchSptrite* sprite) = 0;
    virtual void didStopRunnin(MicroWaveSwitchSptrite* sprite) = 0;
};
