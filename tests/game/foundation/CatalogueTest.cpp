// The catalogue loaders: fields read as text, material copies per use, bounds, unreadable
// files; and the rules report on a loaded catalogue.
#include "CatalogueFixtures.h"
#include "GameTest.h"

#include "engine/base/Array.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CatalogueRules.h"
#include "foundation/GameSharedService.h"

#include <cstdio>
#include <functional>
#include <regex>

using testing_support::CakeFixture;
using testing_support::MaterialFixture;

namespace {

// Drives the two catalogue loaders with property lists written on the spot and checks the objects
// they build. A test describes records as fixtures, a helper turns them into a plist in the asset
// folder, runs the loader and stores the result in the game singleton. The loaders take no
// arguments, so the folder and the singleton are their whole input. Cakes look up their materials
// in the singleton's array, so materials have to be loaded first. Failures are observed through
// the message boxes shown and the log, and the rules report is run on the same stored arrays.
class CatalogueTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        useOwnAssetFolder();
        engine::FileUtils::instance().setPopupNotify(false);  // as the launch does
    }

    GameSharedService& game() { return *GameSharedService::getGameInstance(); }

    // Stores the array in the singleton before returning it, because the cake loader resolves
    // material numbers against that member. A second call overwrites the file and replaces the
    // stored array, so pointers from an earlier call should not be used after it.
    engine::Array* loadMaterials(const std::vector<MaterialFixture>& materials) {
        writeAsset("material.plist", testing_support::materialPlist(materials));
        game().materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
        return game().materialsArray;
    }
    // Call after loadMaterials when the cakes are to have materials; the lookup happens during
    // this load and later material loads do not fill the gaps.
    engine::Array* loadCakes(const std::vector<CakeFixture>& cakes) {
        writeAsset("cake.plist", testing_support::cakePlist(cakes));
        game().cakesArray = CH_CakeInfo::getCakesArry();
        return game().cakesArray;
    }

    // Gives null when the element is of another class, so a loader that filled the array with the
    // wrong type cannot pass the field checks.
    static CH_CakeMaterialInfo* material(engine::Array* array, std::size_t i) {
        return dynamic_cast<CH_CakeMaterialInfo*>(array->objectAtIndex(i));
    }
    static CH_CakeInfo* cake(engine::Array* array, std::size_t i) {
        return dynamic_cast<CH_CakeInfo*>(array->objectAtIndex(i));
    }

    // Filters by title, so a box shown for some other reason neither satisfies nor disturbs the
    // counts. The texts keep the order in which the boxes were shown.
    static std::vector<std::string> assertBoxes() {
        std::vector<std::string> texts;
        for (const auto& box : engine::MessageBox::shown())
            if (box.title == "Assert error") texts.push_back(box.text);
        return texts;
    }
};

TEST_F(CatalogueTest, MaterialFieldsAreReadAsTextWhateverTheirPlistType) {
    // Three forms of record: a plain price, a price with the fixture's extra flag set, and no
    // price at all. The flagged one still has to read as 9.
    engine::Array* materials = loadMaterials({
        {7, "salt_owned"},
        {MaterialFixture{9, "sugar_owned", true}},
        {std::nullopt, "free_owned"},
    });
    ASSERT_EQ(materials->count(), 3u);

    CH_CakeMaterialInfo* first = material(materials, 0);
    // The index counts from 1 while the array counts from 0, so the record at position 0 has index
    // 1.
    EXPECT_EQ(first->getIndex(), 1);
    EXPECT_EQ(first->getCoinsNum(), 7);
    EXPECT_EQ(first->getName(), "material 1");
    EXPECT_EQ(first->getIconName(), "icon_1.png");
    EXPECT_EQ(first->getImageName(), "material_1.png");
    EXPECT_EQ(first->getKeyName(), "salt_owned");

    EXPECT_EQ(material(materials, 1)->getIndex(), 2);
    EXPECT_EQ(material(materials, 1)->getCoinsNum(), 9);
    // A record without "coins" costs nothing.
    EXPECT_EQ(material(materials, 2)->getCoinsNum(), 0);
    EXPECT_TRUE(assertBoxes().empty());
}

TEST_F(CatalogueTest, CakesKeepFileOrderAndEveryField) {
    loadMaterials({{4, "a"}, {6, "b"}});
    // The initialisers give the materials, the unlock level and the two settings keys; the names,
    // pictures and prices expected below come from the fixture helpers.
    engine::Array* cakes = loadCakes({
        {{"1"}, 1, "first_made", "first_toppings"},
        {{"2"}, 2, "second_made", "second_toppings"},
    });
    ASSERT_EQ(cakes->count(), 2u);
    CH_CakeInfo* second = cake(cakes, 1);
    EXPECT_EQ(second->getIndex(), 2);
    EXPECT_EQ(second->getName(), "cake 2");
    EXPECT_EQ(second->getIconName(), "cake_2.png");
    EXPECT_EQ(second->getNameIcon(), "cake_name_2.png");
    EXPECT_EQ(second->getImageName(), "cake_big_2.png");
    EXPECT_EQ(second->getNameImage(), "cake_big_name_2.png");
    EXPECT_EQ(second->getCoinsNum(), 20);
    EXPECT_EQ(second->getDecorationCoinssNum(), 10);  // written as <string>
    EXPECT_EQ(second->getUnlockLevel(), 2);
    EXPECT_EQ(second->getMakeKeyName(), "second_made");
    EXPECT_EQ(second->getDecorationKeyName(), "second_toppings");
    // Looking back at the first cake shows that reading the second did not overwrite its keys.
    EXPECT_EQ(cake(cakes, 0)->getMakeKeyName(), "first_made");
}

TEST_F(CatalogueTest, EachUseOfAMaterialIsAnIndependentCopyInListOrder) {
    engine::Array* materials = loadMaterials({{5, "flour"}, {3, "egg"}});
    // The list "2", "1", "2" has to become egg, flour, egg: the order of the list counts, not that
    // of the catalogue, and a repeated number gives a second object instead of being merged.
    engine::Array* cakes = loadCakes({{{"2", "1", "2"}, 1, "m", "d"}});
    engine::Array* uses = cake(cakes, 0)->materials;
    ASSERT_NE(uses, nullptr);
    ASSERT_EQ(uses->count(), 3u);

    EXPECT_EQ(material(uses, 0)->getIndex(), 2);
    EXPECT_EQ(material(uses, 0)->getKeyName(), "egg");
    EXPECT_EQ(material(uses, 1)->getIndex(), 1);  // "1" is the first dictionary
    EXPECT_EQ(material(uses, 1)->getCoinsNum(), 5);
    EXPECT_EQ(material(uses, 2)->getIndex(), 2);
    // Copies: never the catalogue's object, never shared between two uses.
    EXPECT_NE(material(uses, 0), material(uses, 2));
    EXPECT_NE(material(uses, 0), material(materials, 1));
    // Changing the price of egg in the catalogue from 3 to 99 must leave the cake's own copy at 3.
    material(materials, 1)->setCoinsNum(99);
    EXPECT_EQ(material(uses, 0)->getCoinsNum(), 3);
}

TEST_F(CatalogueTest, MaterialNumbersOutsideTheCatalogueAreSkipped) {
    loadMaterials({{1, "a"}, {2, "b"}, {3, "c"}});
    // With three materials the usable numbers are 1 to 3. Both neighbours of that range, a
    // negative number, a word and an empty text are mixed in, and "3" and "1" remain in the order
    // they were listed.
    engine::Array* cakes = loadCakes({{{"0", "3", "4", "-1", "x", "", "1"}, 1, "m", "d"}});
    engine::Array* uses = cake(cakes, 0)->materials;
    ASSERT_NE(uses, nullptr);
    ASSERT_EQ(uses->count(), 2u);
    EXPECT_EQ(material(uses, 0)->getIndex(), 3);
    EXPECT_EQ(material(uses, 1)->getIndex(), 1);
    EXPECT_TRUE(logs().contains("names material \"4\""));
}

// No materials means a null array, not an empty one, so code that walks a cake's materials has to
// test the pointer first.
TEST_F(CatalogueTest, ACakeWithoutMaterialsHasNoMaterialArray) {
    loadMaterials({{1, "a"}});
    engine::Array* cakes = loadCakes({{{}, 1, "m", "d"}});
    EXPECT_EQ(cake(cakes, 0)->materials.get(), nullptr);
}

// The material array is not loaded here, so "1" cannot be resolved. The cake itself is still
// created, which the count of 1 shows; it merely lacks materials.
TEST_F(CatalogueTest, CakesLoadedBeforeTheMaterialsGetNoMaterials) {
    engine::Array* cakes = loadCakes({{{"1"}, 1, "m", "d"}});
    ASSERT_EQ(cakes->count(), 1u);
    EXPECT_EQ(cake(cakes, 0)->materials.get(), nullptr);
}

TEST_F(CatalogueTest, UnreadableFilesShowTheAssertBoxAndGiveEmptyArrays) {
    struct Case {
        const char* name;
        const char* fileName;
        const char* contents;  // null: no file
        // Holds the static loader itself, so materials and cakes share one loop.
        std::function<engine::Array*()> load;
        // A regular expression: the line number is left open as digits, so moving code inside a
        // loader does not break the test, while the path and function name are fixed.
        const char* expectedText;
    };
    const Case cases[] = {
        {"missing materials", "material.plist", nullptr, &CH_CakeMaterialInfo::getMaterialsArry,
         "jni/../../Classes/CH_CakeMaterialInfo.cpp function:getMaterialsArry line:\\d+"},
        {"malformed materials", "material.plist", "<plist><dict><key>material",
         &CH_CakeMaterialInfo::getMaterialsArry,
         "jni/../../Classes/CH_CakeMaterialInfo.cpp function:getMaterialsArry line:\\d+"},
        {"missing cakes", "cake.plist", nullptr, &CH_CakeInfo::getCakesArry,
         "jni/../../Classes/CH_CakeInfo.cpp function:getCakesArry line:\\d+"},
        {"malformed cakes", "cake.plist", "not a property list", &CH_CakeInfo::getCakesArry,
         "jni/../../Classes/CH_CakeInfo.cpp function:getCakesArry line:\\d+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of shown boxes grows from case to case; without clearing it, the second case
        // would count two boxes instead of one.
        engine::MessageBox::clear();
        // Deletes what an earlier case left behind, so a "missing" case does not depend on the
        // table's order. The result is ignored because the file may not exist.
        std::remove((useOwnAssetFolder() + c.fileName).c_str());
        if (c.contents) writeAsset(c.fileName, c.contents);
        engine::Array* result = c.load();
        // A failed load still returns an array, so callers can ask for its count without a null
        // test.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->count(), 0u);
        auto boxes = assertBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(std::regex_match(boxes[0], std::regex(c.expectedText))) << boxes[0];
    }
}

TEST_F(CatalogueTest, AFileWithoutTheRootArrayGivesAnEmptyArrayWithoutABox) {
    // A well-formed cake list is stored under the material file's name. It parses, but has no
    // "material" array, which is logged instead of shown in a box.
    writeAsset("material.plist", testing_support::cakePlist({{{"1"}, 1, "m", "d"}}));
    engine::Array* result = CH_CakeMaterialInfo::getMaterialsArry();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->count(), 0u);
    EXPECT_TRUE(assertBoxes().empty());
    EXPECT_TRUE(logs().contains("has no \"material\" array"));
}

TEST_F(CatalogueTest, RulesReportEveryBreachAndPassACompleteCatalogue) {
    struct Case {
        const char* name;
        // Alters a complete catalogue in one place. The exact breach count then also shows that
        // one mistake is not reported twice.
        std::function<void(std::vector<MaterialFixture>&, std::vector<CakeFixture>&)> breakIt;
        int breaches;
        const char* logged;
    };
    // The lambdas index from 0 and the messages count from 1: c[2] is "cake 3" and m[6] is
    // "material 7". Settings keys share one namespace across cakes, materials and the game's own
    // keys, so clashes are tried between all three.
    const Case cases[] = {
        {"complete", [](auto&, auto&) {}, 0, nullptr},
        {"19 cakes", [](auto&, auto& c) { c.pop_back(); }, 1, "holds 19 cakes, expected 20"},
        {"24 materials", [](auto& m, auto&) { m.pop_back(); }, 1,
         "holds 24 materials, expected 25"},
        {"unlock level", [](auto&, auto& c) { c[2].unlockLevel = 5; }, 1,
         "cake 3 has unlock level 5, expected 3"},
        {"duplicate make key", [](auto&, auto& c) { c[4].makeKey = c[1].makeKey; }, 1,
         "\"cake_2_made\" of cake 5 (make_key) is already used by cake 2 (make_key)"},
        {"cake key equals a material key",
         [](auto& m, auto& c) { c[0].decorationKey = m[6].buyNumberKey; }, 1,
         "is already used by material 7 (buy_number_key)"},
        {"fixed key", [](auto& m, auto&) { m[0].buyNumberKey = "My_Coins"; }, 1,
         "\"My_Coins\" of material 1 (buy_number_key) is already used by the game itself"},
        {"empty key", [](auto&, auto& c) { c[9].decorationKey.clear(); }, 1,
         "cake 10 (decoration_key) has no settings key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise a message logged by an earlier case could satisfy the check for this one.
        logs().clear();
        // Built afresh in each round, so the damage done by one case does not reach the next.
        auto materials = testing_support::completeMaterials();
        auto cakes = testing_support::completeCakes();
        c.breakIt(materials, cakes);
        loadMaterials(materials);
        loadCakes(cakes);
        EXPECT_EQ(CatalogueRules::report(game().materialsArray, game().cakesArray), c.breaches);
        if (c.logged) {
            EXPECT_TRUE(logs().contains(c.logged));
        }
    }
    // Two absent arrays count as two breaches, and the report must cope with the null pointers.
    EXPECT_EQ(CatalogueRules::report(nullptr, nullptr), 2);
}

}  // namespace
