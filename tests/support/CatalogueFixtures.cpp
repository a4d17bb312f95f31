// CatalogueFixtures: XML property lists written by hand.
#include "CatalogueFixtures.h"

namespace testing_support {

namespace {

// The header leaves the root dictionary open and the footer closes it, so each builder has to
// write exactly one key with its value in between.
const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n";
const char* kFooter = "</dict>\n</plist>\n";

// Names and values go in as they are, without escaping, so an & or < in a fixture would break the
// XML.
std::string key(const std::string& name) {
    return "<key>" + name + "</key>";
}
std::string text(const std::string& name, const std::string& value) {
    return key(name) + "<string>" + value + "</string>\n";
}
std::string number(const std::string& name, int value, bool asString) {
    if (asString) return text(name, std::to_string(value));
    return key(name) + "<integer>" + std::to_string(value) + "</integer>\n";
}

}  // namespace

std::string materialPlist(const std::vector<MaterialFixture>& materials) {
    std::string out = kHeader + key("material") + "\n<array>\n";
    int index = 0;
    for (const auto& m : materials) {
        // Raised before use, so numbering starts at 1 and follows the order of the vector.
        ++index;
        std::string n = std::to_string(index);
        out += "<dict>\n";
        out += number("index", index, m.numbersAsStrings);
        out += text("name", "material " + n);
        out += text("icon", "icon_" + n + ".png");
        out += text("image", "material_" + n + ".png");
        // Tests whether a value is present, not whether it is non-zero: a price of 0 is still
        // written.
        if (m.coins) out += number("coins", *m.coins, m.numbersAsStrings);
        out += text("buy_number_key", m.buyNumberKey);
        out += "</dict>\n";
    }
    return out + "</array>\n" + kFooter;
}

std::string cakePlist(const std::vector<CakeFixture>& cakes) {
    std::string out = kHeader + key("cakes") + "\n<array>\n";
    int index = 0;
    for (const auto& c : cakes) {
        ++index;
        std::string n = std::to_string(index);
        out += "<dict>\n";
        out += number("index", index, false);
        out += text("name", "cake " + n);
        out += text("icon", "cake_" + n + ".png");
        out += text("name_icon", "cake_name_" + n + ".png");
        out += text("image", "cake_big_" + n + ".png");
        out += text("name_image", "cake_big_name_" + n + ".png");
        // Prices follow from the position: cake 3 costs 30 coins and its decoration 15. The
        // decoration price is written as a string and the other numbers as integers, so each cake
        // has both forms.
        out += number("cake_coins", 10 * index, false);
        out += text("make_key", c.makeKey);
        out += number("decoration_coins", 5 * index, true);
        out += text("decoration_key", c.decorationKey);
        out += number("unlock_level", c.unlockLevel, false);
        out += key("materials") + "\n<array>\n";
        for (const auto& m : c.materials) out += "<string>" + m + "</string>\n";
        out += "</array>\n</dict>\n";
    }
    return out + "</array>\n" + kFooter;
}

std::vector<MaterialFixture> completeMaterials() {
    std::vector<MaterialFixture> out;
    // The order matters, because materialPlist numbers entries by position: material 7 must be the
    // seventh entry to get index 7 along with its 7 coins.
    for (int k = 1; k <= 25; ++k) out.push_back({k, "material_" + std::to_string(k) + "_owned"});
    return out;
}

std::vector<CakeFixture> completeCakes() {
    std::vector<CakeFixture> out;
    for (int k = 1; k <= 20; ++k) {
        std::string n = std::to_string(k);
        // Cake k lists materials k and 26 - k: cake 1 has 1 and 25, cake 20 has 20 and 6, and at
        // 13 the two coincide. The numbers stay within 1 to 25, and together the cakes use all 25
        // materials.
        out.push_back({{n, std::to_string(26 - k)}, k, "cake_" + n + "_made", "cake_" + n + "_toppings"});
    }
    return out;
}

}  // namespace testing_support
