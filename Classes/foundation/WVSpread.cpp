// WVSpread: the daily-bonus notification schedule and the forwarding calls.
#include "foundation/WVSpread.h"

#include "jni/WVJniCalls.h"

#include <climits>
#include <cmath>

namespace {

constexpr const char* kBonusMessage = "Your Daily Bonus is ready! Get it Now!";
constexpr int kBonusIds[] = {1, 2, 3};
constexpr int kOneDay = 86400;

// Truncates like a plain conversion, but keeps values Java's int cannot hold in range.
int toWholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

}  // namespace

void WVSpread::setLocalNotification(const char* message, int id, double seconds, int) {
    setLocalNotificationJNI(id, "", message, toWholeSeconds(seconds));
}

void WVSpread::cancelLocalNotification(int id) {
    cancelLocalNotificationJNI(id);
}

void WVSpread::scheduleBonusNotification(int seconds) {
    cancelBonusNotification();
    // In double: a day added to a large delay must not overflow.
    double delay = seconds;
    for (int id : kBonusIds) {
        setLocalNotification(kBonusMessage, id, delay, 1);
        delay += kOneDay;
    }
}

void WVSpread::cancelBonusNotification() {
    for (int id : kBonusIds) cancelLocalNotification(id);
}

void WVSpread::addToScreen() { addToScreenJNI(); }
void WVSpread::openZolqUrl() { openZolqUrlJNI(); }
void WVSpread::loadChartBoost() { loadChartBoostJNI(); }
void WVSpread::showMoreApp() { showMoreAppJNI(); }
void WVSpread::saveStartGameFlurryEvent() {}
void WVSpread::saveDrawEvent() {}
