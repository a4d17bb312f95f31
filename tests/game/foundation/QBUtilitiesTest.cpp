// The purse, the cake reward, the daily-bonus notification rule and decimal text.
#include "CatalogueFixtures.h"
#include "GameTest.h"
#include "PostCounter.h"

#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"

#include <climits>

namespace {

// The quote characters are part of the constant because the recorded Java calls are compared as
// printed text, where string arguments stand in quotes.
constexpr const char* kBonusText = "\"Your Daily Bonus is ready! Get it Now!\"";

class QBUtilitiesTest : public testing_support::GameTest {};

TEST_F(QBUtilitiesTest, ConvertIntToStringIsDecimal) {
    // INT_MIN is in the list because its magnitude does not fit an int, so a conversion that
    // negated first and then printed digits would overflow on it.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {3, "3"}, {20, "20"}, {-12, "-12"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(QBUtilities::convertIntToString(value), text);
}

TEST_F(QBUtilitiesTest, SetMyCoinsFlushesAndPostsEvenWhenUnchanged) {
    // The counter has to exist before the first write, or that post would go uncounted and the
    // total would be 1.
    testing_support::PostCounter counter("NOTIFICATION_TOPBAR_REFRESH");
    QBUtilities::setMyCoins(42);
    QBUtilities::setMyCoins(42);
    EXPECT_EQ(counter.posts, 2);
    EXPECT_EQ(QBUtilities::getMyCoins(), 42);
    engine::SettingsStore::resetForTests();  // unflushed values would be lost here
    EXPECT_EQ(QBUtilities::getMyCoins(), 42);
}

TEST_F(QBUtilitiesTest, RewardIsOneAndAHalfTimesThePricesRoundedHalfUp) {
    useOwnAssetFolder();
    // Prices of materials 1 to 8.
    std::vector<testing_support::MaterialFixture> materials;
    // Prices are indexed from 0 while the cakes name materials from 1, so prices[i] belongs to
    // material i + 1: "1", "2", "3" cost 5 + 5 + 3 = 13.
    int prices[] = {5, 5, 3, 4, 6, 0, 10, 1};
    for (int i = 0; i < 8; ++i) materials.push_back({prices[i], "m" + std::to_string(i + 1)});
    struct Case {
        std::vector<std::string> uses;
        int reward;
    };
    const Case cases[] = {
        {{"1", "2", "3"}, 20},  // 13 x 1.5 = 19.5, + 0.5 = 20
        {{"4", "5"}, 15},       // 15.0 + 0.5 truncates to 15
        {{}, 0},
        {{"6"}, 0},            // a free material
        {{"8"}, 2},            // 1.5 + 0.5
        {{"8", "8", "8"}, 5},  // listed three times: 4.5 + 0.5
        {{"7", "7"}, 30},      // listed twice counts twice
    };
    std::vector<testing_support::CakeFixture> cakes;
    // Cakes are added in the order of the cases, which lets the loop below use a case's position
    // as its cake index.
    for (const Case& c : cases) cakes.push_back({c.uses, 1, "", ""});
    writeAsset("material.plist", testing_support::materialPlist(materials));
    writeAsset("cake.plist", testing_support::cakePlist(cakes));
    // The lookups take nothing but an index, so the catalogue has to be in the shared game object
    // before they run, and both files have to be written before the arrays are filled from them.
    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    game->cakesArray = CH_CakeInfo::getCakesArry();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QBUtilities::getMaterialsNeedCoinsByCakeIndex(static_cast<int>(i)), cases[i].reward);
    }
    // With seven cakes the valid indexes are 0 to 6, so these are the nearest misses on either
    // side, -1 and 7.
    int outside[] = {-1, static_cast<int>(std::size(cases))};
    for (int i : outside) {
        EXPECT_EQ(QBUtilities::getCakeByIndex(i), nullptr);
        EXPECT_EQ(QBUtilities::getMaterialsNeedCoinsByCakeIndex(i), 0);
    }
}

TEST_F(QBUtilitiesTest, NoCatalogueMeansNoCakeAndNoReward) {
    EXPECT_EQ(QBUtilities::getCakeByIndex(0), nullptr);
    EXPECT_EQ(QBUtilities::getMaterialsNeedCoinsByCakeIndex(0), 0);
}

TEST_F(QBUtilitiesTest, BonusNotificationsAreScheduledOnlyBelowTenBonuses) {
    const std::vector<std::string> cancels = {"cancelLocalNotification(1)", "cancelLocalNotification(2)",
                                              "cancelLocalNotification(3)"};
    // The three cancels come first even when new notifications follow, and the vectors are
    // compared in order, so scheduling before cancelling would fail.
    std::vector<std::string> schedule = cancels;
    // Each delay is the id times 86400, the value passed in below; id 3 gives 259200.
    for (auto [id, seconds] : {std::pair{1, 86400}, {2, 172800}, {3, 259200}})
        schedule.push_back("setLocalNotification(" + std::to_string(id) + ", \"\", " + kBonusText + ", " +
                           std::to_string(seconds) + ")");
    const std::pair<int, const std::vector<std::string>*> cases[] = {
        {0, &schedule}, {9, &schedule}, {10, &cancels}, {11, &cancels}};
    for (const auto& [taken, expected] : cases) {
        SCOPED_TRACE(taken);
        // The call log grows until it is cleared, so without this the second round would also
        // contain the first round's calls.
        jni().clearCalls();
        store().setIntegerForKey("SANDBOX_CURRENT_BONUS_TIMES", taken);
        QBUtilities::sendLifeFullNotification(86400);
        EXPECT_EQ(jni().described(), *expected);
    }
}

}  // namespace
