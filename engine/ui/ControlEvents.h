// Control states and control events, as bit values that can be combined.
#pragma once

namespace engine {

using ControlState = unsigned int;
// Each state has a bit of its own, so sets are built with | and tested with &: highlighted and
// selected together are 2 | 8 = 10. Events reuse the same low bits, so 1 means normal or touch
// down depending on the variable it is in.
constexpr ControlState kControlStateNormal = 1 << 0;
constexpr ControlState kControlStateHighlighted = 1 << 1;
constexpr ControlState kControlStateDisabled = 1 << 2;
constexpr ControlState kControlStateSelected = 1 << 3;

using ControlEvent = unsigned int;
constexpr ControlEvent kControlEventTouchDown = 1 << 0;
constexpr ControlEvent kControlEventTouchDragInside = 1 << 1;
constexpr ControlEvent kControlEventTouchDragOutside = 1 << 2;
constexpr ControlEvent kControlEventTouchDragEnter = 1 << 3;
constexpr ControlEvent kControlEventTouchDragExit = 1 << 4;
constexpr ControlEvent kControlEventTouchUpInside = 1 << 5;
constexpr ControlEvent kControlEventTouchUpOutside = 1 << 6;
constexpr ControlEvent kControlEventTouchCancel = 1 << 7;
constexpr ControlEvent kControlEventValueChanged = 1 << 8;
// One more than the highest event shift, 8; adding an event at shift 9 means raising this to 10.
constexpr int kControlEventCount = 9;

}  // namespace engine
