// The sound names the mini-games play, by bare name from the asset root.
#pragma once

namespace minigamesounds {

// Constants for the sound engine's playEffect, shared by every source that includes them. The
// whack game repeats the boom, normal, time and baohu names as literals of its own, so renaming
// one of those assets means changing both places.
inline constexpr const char* kButton = "button.wav";
inline constexpr const char* kCountDown = "Common_countdown.mp3";
inline constexpr const char* kCountDownGo = "Common_countdown_go.mp3";
inline constexpr const char* kClockTick = "counter.mp3";
inline constexpr const char* kBoom = "WhackBoo_boom.mp3";
inline constexpr const char* kTouchWrong = "touchWrong.mp3";
inline constexpr const char* kTouchCorrect = "touchCorrect.mp3";
inline constexpr const char* kReel = "lagan.mp3";
inline constexpr const char* kSortWrong = "slWrong.mp3";
inline constexpr const char* kNormalHit = "WhackBoo_normal.mp3";
inline constexpr const char* kTimeHit = "WhackBoo_time.mp3";
inline constexpr const char* kShieldHit = "WhackBoo_baohu.mp3";

}  // namespace minigamesounds
