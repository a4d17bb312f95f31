// Small catalogue files for tests: "material.plist" and "cake.plist" texts built from a few
// fields, and a complete catalogue that keeps every rule of the screens.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct MaterialFixture {
    std::optional<int> coins;  // none: the "coins" key is left out
    std::string buyNumberKey;
    // Integers written as <string> instead of <integer> (both are read as text).
    bool numbersAsStrings = false;
};

struct CakeFixture {
    std::vector<std::string> materials;  // the decimal material numbers, as written
    int unlockLevel = 1;
    std::string makeKey;
    std::string decorationKey;
};

// Entry i gets "index" i + 1 and names derived from it.
std::string materialPlist(const std::vector<MaterialFixture>& materials);
std::string cakePlist(const std::vector<CakeFixture>& cakes);

// 25 materials, material k costing k coins with key "material_k_owned"; 20 cakes, cake k
// unlocked at level k with keys "cake_k_made" and "cake_k_toppings".
std::vector<MaterialFixture> completeMaterials();
std::vector<CakeFixture> completeCakes();

}  // namespace testing_support
