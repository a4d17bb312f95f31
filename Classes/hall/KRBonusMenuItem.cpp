// KRBonusMenuItem: the wait arithmetic, its "hh:mm:ss" text and the two looks of the button.
#include "hall/KRBonusMenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Clock.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "foundation/GameNames.h"
#include "foundation/QBUtilities.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Shows how long the player still waits for the next bonus and switches the button between waiting
// and ready. Entering the scene builds the banner and label, then starts a repeating refresh,
// which leaving stops. Each refresh works out the remaining seconds from the stored start and
// passes the result to setEnabled, which changes the looks. The start time and the bonus count
// live in the settings store, so the wait goes on while the button is off screen.
constexpr const char* kStartKey = "SANDBOX_BONUS_PRE_SAVE_TIME";
// Seconds: one hour before the first bonus, one day before each later one.
constexpr std::int64_t kFirstWait = 3600;
constexpr std::int64_t kDailyWait = 86400;
// The button is not shown once this many bonuses were taken.
constexpr int kLastBonus = 9;

// The box was drawn for a narrow bold face; with a wider one the time would break into a
// second line that the box cuts off. Shrinks the font once until a full "hh:mm:ss" (all
// digits are one width) stands whole in the box.
void fitCountDownFont(engine::Label& label) {
    constexpr float kStep = 0.5f;
    constexpr float kSmallest = 4.0f;
    const engine::Size box = label.getDimensions();
    label.setString("00:00:00");
    float size = label.getFontSize();
    // Testing the next size keeps the font from falling below kSmallest: 4.5 may still shrink to
    // 4, but 4 stays. Text that does not fit even then is left as it is.
    while (size - kStep >= kSmallest &&
           (label.getLineCount() > 1 || label.getTextSize().width > box.width ||
            label.getTextSize().height > box.height)) {
        size -= kStep;
        label.setFontSize(size);
    }
    // Clears the measuring text, so the zeros are not taken for a real count-down.
    label.setString(" ");
}

}  // namespace

KRBonusMenuItem* KRBonusMenuItem::create(const char* normal, const char* selected, const char* disabled,
                                         engine::Ref* target, engine::SelMenuHandler selector) {
    return engine::createWith<KRBonusMenuItem>([&](KRBonusMenuItem& item) {
        return item.initWithNormalImage(normal ? normal : "", selected ? selected : "",
                                        disabled ? disabled : "", target, selector);
    });
}

// Compares whole seconds of the device clock with the stored start. Being ready does not move the
// start on, so the result stays 0 seconds until the stored values change.
int KRBonusMenuItem::getLastTimeCountdown(unsigned& remaining) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const std::int64_t period = store.getIntegerForKey(gamekeys::kBonusTimes, 0) == 0 ? kFirstWait : kDailyWait;
    const std::int64_t now = static_cast<std::int64_t>(std::floor(engine::Clock::now()));
    double start = store.getDoubleForKey(kStartKey, 0.0);
    // A missing key reads as 0.0, so anything below one second counts as no start.
    if (start < 1.0) {
        start = static_cast<double>(now);
        store.setDoubleForKey(kStartKey, start);
        store.flush();
        QBUtilities::sendLifeFullNotification(static_cast<int>(period));
    }
    const std::int64_t elapsed = now - static_cast<std::int64_t>(start);
    if (elapsed < 0) {
        // Elapsed is negative here, so the wait grows: 100 seconds before the start, a daily wait
        // gives 86400 + 100 = 86500.
        remaining = static_cast<unsigned>(period - elapsed);
        return -1;
    }
    const std::int64_t left = period - elapsed;
    // With a wait of 3600, 3000 elapsed leaves 600. At 4000 the difference is -400, which would
    // wrap to a huge unsigned number without the clamp.
    remaining = left > 0 ? static_cast<unsigned>(left) : 0u;
    return 0;
}

std::string KRBonusMenuItem::formatlastTime(unsigned seconds) {
    // Hours past 99 keep all their digits.
    char text[32];
    // 3725 seconds give "01:02:05". Even the largest 32-bit value has only seven hour digits and
    // fits the buffer.
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

void KRBonusMenuItem::onEnter() {
    engine::MenuItemImage::onEnter();
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float u = unitScale;
    // A count of 9 still shows the button and 10 hides it. Returning here leaves the refresh
    // unscheduled, so a hidden button does no work.
    if (engine::SettingsStore::instance().getIntegerForKey(gamekeys::kBonusTimes, 0) > kLastBonus) {
        setVisible(false);
        return;
    }
    const engine::Size size = getContentSize();
    // The children outlive onExit, so a later entry reuses the banner and label.
    if (!banner) {
        banner = engine::Sprite::create(QBUtilities::getBonusPath("bonus.png"));
        if (banner) {
            banner->setAnchorPoint(engine::Point(0.5f, 0));
            banner->setPosition(size.width / 2, size.height / 2 - 6 * u);
            addChild(banner, 10);
        }
        countDownLabel = engine::Label::create(" ", "Helvetica-Bold", 25 * u, engine::Size(106 * u, 26 * u),
                                               engine::TextHAlignment::Center, engine::TextVAlignment::Top);
        if (countDownLabel) {
            fitCountDownFont(*countDownLabel);
            countDownLabel->setColor(engine::Color3B{0, 0, 0});
            countDownLabel->setAnchorPoint(engine::Point(0.5f, 1));
            countDownLabel->setPosition(banner ? banner->getPositionX() : size.width / 2, size.height / 2);
            addChild(countDownLabel, 10);
        }
    }
    // Run once by hand, so the right look is there before the first timer tick.
    refresh();
    schedule(engine::scheduleSelector(&KRBonusMenuItem::refresh), kRefreshInterval);
    refreshScheduled = true;
}

void KRBonusMenuItem::onExit() {
    // The flag is false when onEnter returned early, and then there is nothing to unschedule.
    if (refreshScheduled) {
        unschedule(engine::scheduleSelector(&KRBonusMenuItem::refresh));
        refreshScheduled = false;
    }
    engine::MenuItemImage::onExit();
}

void KRBonusMenuItem::refresh(float) {
    unsigned remaining = 0;
    if (getLastTimeCountdown(remaining) == -1) {
        // A clock set back before the start offers the bonus at once.
        setEnabled(true);
        return;
    }
    if (countDownLabel) {
        const std::string text = formatlastTime(remaining);
        // Ten times a second: lay the label out again only when the text changed.
        if (text != countDownLabel->getString()) countDownLabel->setString(text);
    }
    // Runs on every tick, so setEnabled must bear being repeated with the same value.
    setEnabled(remaining == 0);
}

void KRBonusMenuItem::setEnabled(bool enabled) {
    engine::MenuItemImage::setEnabled(enabled);
    // The looks exist from the first onEnter on; an earlier call only enables.
    if (!banner && !countDownLabel) return;
    const engine::Size size = getContentSize();
    if (enabled) {
        // Looked up by tag so that repeated calls keep one glow and do not restart its fading.
        engine::Node* glow = getChildByTag(kGlowTag);
        if (!glow) {
            engine::Sprite* light = engine::Sprite::create(QBUtilities::getBonusPath("b4.png"));
            if (light) {
                light->setPosition(size.width / 2, size.height / 2);
                addChild(light, -1, kGlowTag);
                light->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeOut::create(0.3f), engine::FadeIn::create(0.3f))));
                glow = light;
            }
        }
        if (countDownLabel) countDownLabel->setVisible(false);
        if (banner) {
            banner->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // Without a glow picture the banner keeps its position and only its anchor changes.
            if (glow) banner->setPosition(glow->getPosition());
        }
        return;
    }
    // Cleanup also ends the endless fade. The next enabling builds a new glow.
    if (getChildByTag(kGlowTag)) removeChildByTag(kGlowTag, true);
    if (banner) {
        // Undoes the enabled look with the same numbers as onEnter, so change both together. At
        // unitScale 0.5 the banner's foot stands 3 points below the middle.
        banner->setAnchorPoint(engine::Point(0.5f, 0));
        banner->setPosition(size.width / 2, size.height / 2 - 6 * unitScale);
    }
    if (countDownLabel) countDownLabel->setVisible(true);
}
