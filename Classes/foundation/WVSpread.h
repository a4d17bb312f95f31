// Local notifications (the daily bonus), the home-screen shortcut, the page of more apps,
// ChartBoost and cross-promotion, asked of the Java side through the bridge.
#pragma once

class WVSpread {
public:
    // Sends id, an empty title, the message and the seconds (as whole seconds); the fourth
    // argument is not used.
    static void setLocalNotification(const char* message, int id, double seconds, int unused);
    static void cancelLocalNotification(int id);
    // Cancels ids 1 to 3, then schedules them `seconds`, +1 day and +2 days ahead.
    static void scheduleBonusNotification(int seconds);
    static void cancelBonusNotification();

    static void addToScreen();
    static void openZolqUrl();
    static void loadChartBoost();
    static void showMoreApp();
    static void saveStartGameFlurryEvent();
    static void saveDrawEvent();
};
