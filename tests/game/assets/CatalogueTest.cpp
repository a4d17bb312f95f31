// The cake and material catalogue files: counts, order, prices, settings keys and pictures.
#include "AssetReading.h"
#include "PictureManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace asset_checks {
namespace {

// Keys the game keeps under fixed names; a catalogue key must never land on one.
const std::set<std::string> kFixedKeys = {
    "My_Coins", "My_Level", "App_Launch_Count", "SANDBOX_BONUS_PRE_SAVE_TIME",
    "SANDBOX_CURRENT_BONUS_TIMES", "Tip_Level_1", "Tip_Level_2", "picture"};

// rfind with position 0 can match only at the start, so it is a prefix test: "GAME_A" clashes,
// "MY_GAME_A" does not.
bool clashesWithFixedKeys(const std::string& key) {
    // The mini-games' high-score keys are all capitals, as are the daily bonus's.
    return kFixedKeys.count(key) || key.rfind("SANDBOX_", 0) == 0 || key.rfind("GAME_", 0) == 0;
}

struct Material {
    long long coins = 0;
};

// GoogleTest builds a new fixture for each test, so both files and the manifest are read again
// every time. A failed ASSERT in SetUp keeps the test body from running.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        auto materials = Plist::load(assetRoot() + "/material.plist");
        auto cakes = Plist::load(assetRoot() + "/cake.plist");
        ASSERT_TRUE(materials) << "material.plist does not parse";
        ASSERT_TRUE(cakes) << "cake.plist does not parse";
        materialList_ = arrayUnder(materials->root(), "material");
        cakeList_ = arrayUnder(cakes->root(), "cakes");
        // The lists point into the parsed trees. Moving each Plist into a member hands over the
        // same tree, so those pointers stay valid; without the move, the locals would free the
        // trees at the end of SetUp.
        materialsFile_.emplace(std::move(*materials));
        cakesFile_.emplace(std::move(*cakes));
    }

    // A root that is not a dictionary, a missing key and a value that is not an array all give
    // null. items() turns null into an empty list, so a malformed file fails the tests' size
    // checks instead of being dereferenced.
    static plist_t arrayUnder(plist_t root, const char* key) {
        plist_t node = plist_get_node_type(root) == PLIST_DICT ? plist_dict_get_item(root, key) : nullptr;
        return node && plist_get_node_type(node) == PLIST_ARRAY ? node : nullptr;
    }

    std::vector<plist_t> items(plist_t array) const {
        std::vector<plist_t> out;
        for (std::uint32_t i = 0; array && i < plist_array_get_size(array); ++i)
            out.push_back(plist_array_get_item(array, i));
        return out;
    }

    void expectHallPicture(plist_t dict, const char* key) {
        const auto name = textOf(dict, key);
        // ASSERT leaves only this helper. The calling test goes on to its next check, so one run
        // can report several bad pictures.
        ASSERT_TRUE(name && !name->empty()) << key;
        EXPECT_TRUE(manifest_.count("UiHall/" + *name)) << "UiHall/" << *name << " (" << key << ")";
    }

    std::optional<Plist> materialsFile_, cakesFile_;
    plist_t materialList_ = nullptr, cakeList_ = nullptr;
    std::map<std::string, ManifestPicture> manifest_ = pictureManifestByPath();
};

TEST_F(Catalogue, MaterialsAreTwentyFiveInNumberOrderWithPricesKeysAndPictures) {
    const auto list = items(materialList_);
    ASSERT_EQ(list.size(), 25u);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE("material " + std::to_string(i + 1));
        ASSERT_EQ(plist_get_node_type(list[i]), PLIST_DICT);
        // A missing or non-numeric index is an empty optional, which never equals a number, so it
        // fails too. The order matters beyond looks: the cake test finds the price of material n
        // at position n - 1 of this list.
        EXPECT_EQ(integerOf(list[i], "index"), static_cast<long long>(i + 1));
        EXPECT_GT(integerOf(list[i], "coins").value_or(0), 0);
        EXPECT_FALSE(textOf(list[i], "name").value_or("").empty());
        expectHallPicture(list[i], "image");
        expectHallPicture(list[i], "icon");
        const auto key = textOf(list[i], "buy_number_key").value_or("");
        EXPECT_FALSE(key.empty());
        // insert reports false for a key already in the set, which is how a repeat is found.
        EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
        EXPECT_FALSE(clashesWithFixedKeys(key)) << key;
    }
}

TEST_F(Catalogue, CakesAreTwentyUnlockedOneALevelWithPicturesAndDistinctKeys) {
    const auto list = items(cakeList_);
    ASSERT_EQ(list.size(), 20u);
    std::set<std::string> keys;
    // Starting the set with the material keys makes each cake key differ from those as well as
    // from the other cakes' keys. Both key fields of a cake go into the same set, so they must
    // differ from each other too.
    for (const auto material : items(materialList_)) keys.insert(textOf(material, "buy_number_key").value_or(""));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const long long k = static_cast<long long>(i + 1);
        SCOPED_TRACE("cake " + std::to_string(k));
        ASSERT_EQ(plist_get_node_type(list[i]), PLIST_DICT);
        EXPECT_EQ(integerOf(list[i], "index"), k);
        EXPECT_EQ(integerOf(list[i], "unlock_level"), k);
        // Only a readable integer is required here, so a zero passes, unlike decoration_coins on
        // the next line.
        EXPECT_TRUE(integerOf(list[i], "cake_coins"));
        EXPECT_GT(integerOf(list[i], "decoration_coins").value_or(0), 0);
        EXPECT_FALSE(textOf(list[i], "name").value_or("").empty());
        for (const char* picture : {"icon", "name_icon", "image", "name_image"}) expectHallPicture(list[i], picture);
        for (const char* keyField : {"make_key", "decoration_key"}) {
            const auto key = textOf(list[i], keyField).value_or("");
            EXPECT_FALSE(key.empty()) << keyField;
            EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
            EXPECT_FALSE(clashesWithFixedKeys(key)) << key;
        }
    }
}

// Materials are decimal strings naming 1-based material numbers; the reward is
// 1.5 x the price sum, so a sum of 20 pays at least 30 coins. The first cake must be
// affordable from the first launch's 80 coins.
TEST_F(Catalogue, CakeMaterialsNameKnownMaterialsAndPriceEveryCakeFairly) {
    std::vector<long long> prices;
    for (const auto material : items(materialList_)) prices.push_back(integerOf(material, "coins").value_or(0));
    // Together with the 1 to 25 range check further down, this keeps the price look-up within the
    // vector.
    ASSERT_EQ(prices.size(), 25u);
    const auto cakes = items(cakeList_);
    ASSERT_EQ(cakes.size(), 20u);
    for (std::size_t i = 0; i < cakes.size(); ++i) {
        SCOPED_TRACE("cake " + std::to_string(i + 1));
        plist_t materials = plist_dict_get_item(cakes[i], "materials");
        ASSERT_TRUE(materials && plist_get_node_type(materials) == PLIST_ARRAY);
        ASSERT_GT(plist_array_get_size(materials), 0u);
        long long sum = 0;
        for (std::uint32_t m = 0; m < plist_array_get_size(materials); ++m) {
            plist_t entry = plist_array_get_item(materials, m);
            ASSERT_EQ(plist_get_node_type(entry), PLIST_STRING);
            char* s = nullptr;
            plist_get_string_val(entry, &s);
            const std::string text = s ? s : "";
            std::free(s);
            ASSERT_FALSE(text.empty());
            // The digit check runs before stoi, which would accept a sign or leading blanks and
            // ignore trailing characters: "-3", " 3" and "3a" all stop the test here.
            ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
            const int number = std::stoi(text);
            ASSERT_GE(number, 1) << text;
            ASSERT_LE(number, 25) << text;
            // A material listed twice is paid for twice: "3", "3", "7" adds prices[2] two times
            // and prices[6] once.
            sum += prices[static_cast<std::size_t>(number - 1)];
        }
        EXPECT_GE(sum, 20);
        // With the lower bound above, the first cake's materials must cost between 20 and 80
        // coins.
        if (i == 0) {
            EXPECT_LE(sum, 80);
        }
    }
}

}  // namespace
}  // namespace asset_checks
