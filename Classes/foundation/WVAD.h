// Ads and analytics events, asked of the Java side through the bridge.
#pragma once

class WVAD {
public:
    static void loadAD();
    // True shows the banner, false hides it.
    static void showAD(bool show);
    static void showInterstritial();
    static void cacheInterstritial();
    // Always asks for the ad to be shown.
    static void showInmobi();
    static void logFlurryEvent(const char* name);
    static void logFlurryTimedEvent(const char* name);
    static void endFlurryTimedEvent(const char* name);
    static void moveAdToBottom();
    static void moveAdToTop();
    static void removeAD();
};
