// Static helpers every scene uses. This part: decimal text, the coin purse, cake lookup and
// reward, and the daily-bonus notification rule; layout, paths and screenshots join later.
#pragma once

#include <string>

class CH_CakeInfo;

class QBUtilities {
public:
    // --- text ---------------------------------------------------------------------------
    // Decimal text ("%d").
    static std::string convertIntToString(int value);

    // --- purse and progression ----------------------------------------------------------
    // "My_Coins", default 0.
    static int getMyCoins();
    // Writes "My_Coins", flushes, then posts "NOTIFICATION_TOPBAR_REFRESH" (also when the
    // value is unchanged).
    static void setMyCoins(int coins);
    // Element i (0-based) of the cake catalogue; null outside it.
    static CH_CakeInfo* getCakeByIndex(int index);
    // The coin reward of cake i (0-based): trunc(1.5 x the sum of its material prices + 0.5),
    // a material listed twice counting twice; 0 outside the catalogue.
    static int getMaterialsNeedCoinsByCakeIndex(int index);

    // --- notifications ------------------------------------------------------------------
    // Schedules the daily-bonus notifications `seconds` ahead while fewer than ten daily
    // bonuses were taken ("SANDBOX_CURRENT_BONUS_TIMES"); cancels them otherwise.
    static void sendLifeFullNotification(int seconds);
};
