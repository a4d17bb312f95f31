// The recipe dispatch: the presets and first scene of the handed-over table.
#include "hall/RecipeDispatch.h"

#include "foundation/GameSharedService.h"

namespace {

// Keeps the table handed over at start-up and starts a cake type's line from it. The span does not
// own its entries, so the array behind it must outlive every lookup.
std::span<const RecipeLineStart>& lineStarts() {
    static std::span<const RecipeLineStart> table;
    return table;
}

}  // namespace

void setRecipeLineStarts(std::span<const RecipeLineStart> table) { lineStarts() = table; }

const RecipeLineStart& recipeLineStartForCakeType(int cakeType) {
    static constexpr RecipeLineStart kNothing = {kKeepPreset, kKeepPreset, kKeepPreset, nullptr};
    const std::span<const RecipeLineStart> table = lineStarts();
    if (table.empty()) return kNothing;
    // Type 1 reads index 0; with twenty entries, types 0 and 21 both get the last one.
    if (cakeType < 1 || cakeType > static_cast<int>(table.size())) return table.back();
    return table[static_cast<std::size_t>(cakeType - 1)];
}

// The presets are written before the factory runs, so the first scene can read them while it is
// being built.
engine::Scene* startRecipeLine(int cakeType) {
    const RecipeLineStart& start = recipeLineStartForCakeType(cakeType);
    GameSharedService* game = GameSharedService::getGameInstance();
    if (start.brownieTaste != kKeepPreset) game->brownieTaste = start.brownieTaste;
    if (start.presetTaste != kKeepPreset) game->presetTaste = start.presetTaste;
    if (start.chocolateTaste != kKeepPreset) game->chocolateTaste = start.chocolateTaste;
    return start.firstScene ? start.firstScene() : nullptr;
}
