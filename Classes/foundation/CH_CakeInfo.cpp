// CH_CakeInfo: the cake record, its material copies and the cake loader.
#include "foundation/CH_CakeInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CatalogueFile.h"
#include "foundation/GameSharedService.h"

// Builds cake records from a property list and gives each one its own material objects.
// getCakesArry reads the list and makes a record per entry, fillCake copies the fields, and
// getMaterialInfoByIndex turns each listed material number into a copy that addMaterial appends.
// The lookups go through the material catalogue held by GameSharedService, so that must be loaded
// before the cakes.
CH_CakeInfo* CH_CakeInfo::create() {
    return engine::createObject<CH_CakeInfo>();
}

void CH_CakeInfo::addMaterial(CH_CakeMaterialInfo* material) {
    if (!material) return;
    if (!materials) materials = engine::Array::create();
    materials->addObject(material);
}

// Finds the material by its position in the catalogue, not by its index field: n = 1 reads object
// 0. The caller gets a separate record, so changing it leaves the catalogue entry as it was.
CH_CakeMaterialInfo* CH_CakeInfo::getMaterialInfoByIndex(int n) {
    engine::Array* catalogue = GameSharedService::getGameInstance()->materialsArray;
    // The range test comes before n - 1 is used, so 0 and negative numbers never reach
    // objectAtIndex.
    if (!catalogue || n < 1 || static_cast<std::size_t>(n) > catalogue->count()) return nullptr;
    auto* source = dynamic_cast<CH_CakeMaterialInfo*>(catalogue->objectAtIndex(n - 1));
    if (!source) return nullptr;
    CH_CakeMaterialInfo* copy = CH_CakeMaterialInfo::create();
    copy->setIndex(source->getIndex());
    copy->setName(source->getName());
    copy->setIconName(source->getIconName());
    copy->setImageName(source->getImageName());
    copy->setCoinsNum(source->getCoinsNum());
    copy->setKeyName(source->getKeyName());
    return copy;
}

namespace {

// Fills the plain fields first, so a cake without a materials array still keeps its name, prices
// and keys. The number is the 1-based place in the file and serves only the log lines.
void fillCake(CH_CakeInfo* cake, const engine::Dictionary* entry, std::size_t number) {
    cake->setIndex(entry->valueForKey("index")->intValue());
    cake->setCoinsNum(entry->valueForKey("cake_coins")->intValue());
    cake->setDecorationCoinsNum(entry->valueForKey("decoration_coins")->intValue());
    cake->setUnlockLevel(entry->valueForKey("unlock_level")->intValue());
    cake->setName(entry->valueForKey("name")->str());
    cake->setIconName(entry->valueForKey("icon")->str());
    cake->setNameIcon(entry->valueForKey("name_icon")->str());
    cake->setImageName(entry->valueForKey("image")->str());
    cake->setNameImage(entry->valueForKey("name_image")->str());
    cake->setMakeKeyName(entry->valueForKey("make_key")->str());
    cake->setDecorationKeyName(entry->valueForKey("decoration_key")->str());

    engine::Array* list = entry->arrayForKey("materials");
    if (!list) {
        engine::log("Catalogue: cake %zu of cake.plist has no \"materials\" array", number);
        return;
    }
    for (const auto& item : list->snapshot()) {
        auto* text = dynamic_cast<engine::String*>(item.get());
        // An item that is not a string becomes 0, which the lookup rejects, so it is logged as "?"
        // and skipped like an unknown number.
        int n = text ? text->intValue() : 0;
        CH_CakeMaterialInfo* material = CH_CakeInfo::getMaterialInfoByIndex(n);
        if (!material) {
            engine::log("Catalogue: cake %zu of cake.plist names material \"%s\", which is not "
                        "in the material catalogue; skipped",
                        number, text ? text->getCString() : "?");
            continue;
        }
        cake->addMaterial(material);
    }
}

}  // namespace

engine::Array* CH_CakeInfo::getCakesArry() {
    engine::Array* result = engine::Array::create();
    engine::Array* list = CatalogueFile::readRootArray(
        "cake.plist", "cakes", "jni/../../Classes/CH_CakeInfo.cpp", "getCakesArry", __LINE__);
    // The reader has already reported the failure, so callers get an empty array, not null.
    if (!list) return result;
    std::size_t number = 0;
    for (const auto& item : list->snapshot()) {
        ++number;
        auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        CH_CakeInfo* cake = create();
        // A malformed entry still takes its place, so cake types keep their positions.
        if (entry)
            fillCake(cake, entry, number);
        else
            engine::log("Catalogue: cake %zu of cake.plist is not a dictionary", number);
        result->addObject(cake);
    }
    return result;
}
