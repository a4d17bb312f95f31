// CH_CakeMaterialInfo: the material record and its loader.
#include "foundation/CH_CakeMaterialInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"
#include "foundation/CatalogueFile.h"

// Loads the material catalogue into one record per file entry. getMaterialsArry reads the root
// array, creates a record for each item and fills it only when the item is a dictionary.
CH_CakeMaterialInfo* CH_CakeMaterialInfo::create() {
    return engine::createObject<CH_CakeMaterialInfo>();
}

engine::Array* CH_CakeMaterialInfo::getMaterialsArry() {
    engine::Array* result = engine::Array::create();
    engine::Array* list = CatalogueFile::readRootArray(
        "material.plist", "material", "jni/../../Classes/CH_CakeMaterialInfo.cpp",
        "getMaterialsArry", __LINE__);
    // Callers get an empty array, not null, when the file or its root array is missing.
    if (!list) return result;
    std::size_t number = 0;
    for (const auto& item : list->snapshot()) {
        ++number;
        auto* entry = dynamic_cast<engine::Dictionary*>(item.get());
        // Cakes name materials by 1-based position. If a bad third entry were dropped, number 4
        // would find the fifth material; here it stays as a record with zeros and empty strings.
        CH_CakeMaterialInfo* material = create();
        // A malformed entry still takes its place, so material numbers keep their positions.
        if (!entry) {
            engine::log("Catalogue: material %zu of material.plist is not a dictionary", number);
        } else {
            material->setIndex(entry->valueForKey("index")->intValue());
            material->setCoinsNum(entry->valueForKey("coins")->intValue());
            material->setName(entry->valueForKey("name")->str());
            material->setIconName(entry->valueForKey("icon")->str());
            material->setImageName(entry->valueForKey("image")->str());
            material->setKeyName(entry->valueForKey("buy_number_key")->str());
        }
        result->addObject(material);
    }
    return result;
}
