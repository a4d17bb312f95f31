// The road from the material shop into the recipe lines: for each cake type, the game-state
// presets its line reads and the factory of the line's first scene. One table, shared by
// the shop's Next and anything else that starts a line. The table lives with the recipe
// lines, which build on the hall; the game hands it over at start-up.
#pragma once

#include <span>

namespace engine {
class Scene;
}

struct RecipeLineStart {
    // -1: the field is left as it is.
    int brownieTaste;
    int presetTaste;
    int chocolateTaste;
    engine::Scene* (*firstScene)();
};

// -1 in a preset: the field is left as it is.
constexpr int kKeepPreset = -1;

// The table by cake type (entry cake type - 1); the last entry serves every other type.
void setRecipeLineStarts(std::span<const RecipeLineStart> table);

// The entry of cake type 1..20; any other type is served like the table's last (type 20,
// chocolate, taste 6). Without a table, an entry that starts nothing.
const RecipeLineStart& recipeLineStartForCakeType(int cakeType);

// Writes the entry's presets into GameSharedService and builds the first scene (null when
// the scene cannot be made).
engine::Scene* startRecipeLine(int cakeType);
