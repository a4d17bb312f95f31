// The settings keys, notification names, sounds and limits that several screens share.
#pragma once

namespace gamekeys {

inline constexpr const char* kCoins = "My_Coins";
inline constexpr const char* kLevel = "My_Level";
inline constexpr const char* kTipLevel1 = "Tip_Level_1";
inline constexpr const char* kBonusTimes = "SANDBOX_CURRENT_BONUS_TIMES";

inline constexpr const char* kTopBarRefresh = "NOTIFICATION_TOPBAR_REFRESH";
inline constexpr const char* kLevelUpRefresh = "NOTIFICATION_UPGRADELEVELSUCCESS_REFRESH";
inline constexpr const char* kBonusRefresh = "NOTIFICATION_BONUSBUTTON_REFRESH";

inline constexpr const char* kSubButtonSound = "sub_button.wav";
inline constexpr const char* kMainButtonSound = "main_button.wav";
inline constexpr const char* kMusic = "game.mp3";

// The highest level: no level-up is offered from here on.
inline constexpr int kMaxLevel = 20;

}  // namespace gamekeys
