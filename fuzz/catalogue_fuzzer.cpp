// The catalogue loaders: the input is both "material.plist" and "cake.plist" of an asset
// root of its own; both loaders run, then the rules the screens rely on are checked.
#include "FuzzSupport.h"

#include "engine/base/Array.h"
#include "engine/data/FileUtils.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CatalogueRules.h"
#include "foundation/GameSharedService.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz_support::quietLogs();
        engine::FileUtils::instance().setAssetRoot(fuzz_support::scratchFolder());
        return true;
    }();
    (void)ready;
    const std::string& folder = fuzz_support::scratchFolder();
    fuzz_support::writeFile(folder + "material.plist", data, size);
    fuzz_support::writeFile(folder + "cake.plist", data, size);

    GameSharedService* game = GameSharedService::getGameInstance();
    game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
    game->cakesArray = CH_CakeInfo::getCakesArry();
    CatalogueRules::report(game->materialsArray.get(), game->cakesArray.get());
    game->resetForTests();
    fuzz_support::endOfInput();
    return 0;
}
