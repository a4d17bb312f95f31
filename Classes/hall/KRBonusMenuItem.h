// The hall's daily-bonus button: a count-down of hours, minutes and seconds to the next
// bonus from the stored start of the wait, refreshed every 0.1 s, that turns into a glowing,
// enabled button when the bonus is ready. After the tenth bonus it is not shown.
#pragma once

#include "engine/ui/MenuItemImage.h"

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class KRBonusMenuItem : public engine::MenuItemImage {
public:
    // Normal, selected and disabled pictures; null when the item cannot be made.
    static KRBonusMenuItem* create(const char* normal, const char* selected, const char* disabled,
                                   engine::Ref* target, engine::SelMenuHandler selector);

    void onEnter() override;
    void onExit() override;
    // Enabled: glowing, the banner over the glow, no count-down. Disabled: the count-down
    // under the banner.
    void setEnabled(bool enabled) override;

    // The count-down shown and the item enabled once the wait is over.
    void refresh(float dt = 0);

    // 0 with the seconds left (0 when ready), or -1 when the device clock stands before the
    // stored start. With no start stored, the wait starts now (stored and flushed) and the
    // reminders are scheduled.
    static int getLastTimeCountdown(unsigned& remaining);
    // "hh:mm:ss", each part at least two digits; hours are not capped.
    static std::string formatlastTime(unsigned seconds);

    engine::Sprite* getBanner() const { return banner; }
    engine::Label* getCountDownLabel() const { return countDownLabel; }

    static constexpr int kGlowTag = 100;
    static constexpr float kRefreshInterval = 0.1f;

private:
    engine::Sprite* banner = nullptr;       // a child
    engine::Label* countDownLabel = nullptr;  // a child
    float unitScale = 1.0f;
    int spare = 0;
    bool refreshScheduled = false;
};
