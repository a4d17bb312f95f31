// CatalogueRules: counts, unlock levels and settings-key uniqueness.
#include "foundation/CatalogueRules.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"

#include <map>
#include <string>

namespace {

// The keys the game keeps for itself; a catalogue key equal to one would overwrite it.
constexpr const char* kFixedKeys[] = {
    "My_Coins",     "My_Level",    "App_Launch_Count", "SANDBOX_BONUS_PRE_SAVE_TIME",
    "SANDBOX_CURRENT_BONUS_TIMES", "Tip_Level_1",      "Tip_Level_2", "picture",
};

// Maps each settings key to the first owner that claimed it, so a clash can be logged with both
// names. One registry has to serve materials and cakes together, or a key shared between the two
// kinds would go unnoticed.
class KeyRegistry {
public:
    // The game's own keys go in first, so a catalogue entry that uses one is the one reported.
    KeyRegistry() {
        for (const char* key : kFixedKeys) owners_[key] = "the game itself";
    }

    // Returns 1 (logged) when the key is empty or already taken, else 0.
    int claim(const std::string& key, const std::string& owner) {
        if (key.empty()) {
            engine::log("Catalogue: %s has no settings key", owner.c_str());
            return 1;
        }
        // emplace leaves an existing owner in place. A key used by three entries thus gives two
        // breaches, both naming the first entry.
        auto [it, fresh] = owners_.emplace(key, owner);
        if (fresh) return 0;
        engine::log("Catalogue: settings key \"%s\" of %s is already used by %s", key.c_str(),
                    owner.c_str(), it->second.c_str());
        return 1;
    }

private:
    std::map<std::string, std::string> owners_;
};

std::size_t countOf(const engine::Array* array) {
    return array ? array->count() : 0;
}

}  // namespace

// Adds up count, unlock level and key breaches without stopping at the first. Two null arrays give
// 2, one for each wrong count, and the entry loops are skipped.
int CatalogueRules::report(const engine::Array* materials, const engine::Array* cakes) {
    int breaches = 0;
    if (countOf(materials) != kMaterialCount) {
        engine::log("Catalogue: material.plist holds %zu materials, expected %d",
                    countOf(materials), kMaterialCount);
        ++breaches;
    }
    if (countOf(cakes) != kCakeCount) {
        engine::log("Catalogue: cake.plist holds %zu cakes, expected %d", countOf(cakes),
                    kCakeCount);
        ++breaches;
    }

    KeyRegistry keys;
    if (materials) {
        int number = 0;
        for (const auto& item : materials->items()) {
            // Counted before the type check, so a skipped item still uses up its number and later
            // log lines name the right position.
            ++number;
            auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get());
            if (!material) continue;
            breaches += keys.claim(material->getKeyName(),
                                   "material " + std::to_string(number) + " (buy_number_key)");
        }
    }
    if (cakes) {
        int type = 0;
        for (const auto& item : cakes->items()) {
            ++type;
            auto* cake = dynamic_cast<CH_CakeInfo*>(item.get());
            if (!cake) continue;
            // The first cake must unlock at level 1, the second at level 2. A placeholder left by
            // a malformed entry has level 0 and two empty keys, so it adds 3 breaches.
            if (cake->getUnlockLevel() != type) {
                engine::log("Catalogue: cake %d has unlock level %d, expected %d", type,
                            cake->getUnlockLevel(), type);
                ++breaches;
            }
            std::string owner = "cake " + std::to_string(type);
            breaches += keys.claim(cake->getMakeKeyName(), owner + " (make_key)");
            breaches += keys.claim(cake->getDecorationKeyName(), owner + " (decoration_key)");
        }
    }
    return breaches;
}
