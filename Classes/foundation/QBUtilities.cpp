// QBUtilities: text, purse, reward and notification helpers.
#include "foundation/QBUtilities.h"

#include "engine/base/Array.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/WVSpread.h"

#include <climits>
#include <cstdio>

namespace {
constexpr int kMaxDailyBonuses = 10;
}

std::string QBUtilities::convertIntToString(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

int QBUtilities::getMyCoins() {
    return engine::SettingsStore::instance().getIntegerForKey("My_Coins", 0);
}

void QBUtilities::setMyCoins(int coins) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setIntegerForKey("My_Coins", coins);
    store.flush();
    engine::NotificationCenter::instance().postNotification("NOTIFICATION_TOPBAR_REFRESH");
}

CH_CakeInfo* QBUtilities::getCakeByIndex(int index) {
    engine::Array* cakes = GameSharedService::getGameInstance()->cakesArray;
    if (!cakes || index < 0) return nullptr;
    return dynamic_cast<CH_CakeInfo*>(cakes->objectAtIndex(static_cast<std::size_t>(index)));
}

int QBUtilities::getMaterialsNeedCoinsByCakeIndex(int index) {
    CH_CakeInfo* cake = getCakeByIndex(index);
    if (!cake || !cake->materials) return 0;
    float sum = 0;
    for (const auto& item : cake->materials->items()) {
        if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get()))
            sum += static_cast<float>(material->getCoinsNum());
    }
    double reward = static_cast<double>(sum) * 1.5 + 0.5;
    // Out-of-range prices must not make the conversion undefined.
    if (reward >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (reward <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(reward);
}

void QBUtilities::sendLifeFullNotification(int seconds) {
    int taken = engine::SettingsStore::instance().getIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", 0);
    if (taken < kMaxDailyBonuses)
        WVSpread::scheduleBonusNotification(seconds);
    else
        WVSpread::cancelBonusNotification();
}
