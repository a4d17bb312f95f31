// The road from the material shop into the recipe lines: for each cake type, the game-state
// presets its line reads and the factory of the line's first scene. One table, shared by
// the shop's Next and anything else that starts a line.
#pragma once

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

// The entry of cake type 1..20; any other type is served like type 20 (chocolate, taste 6).
const RecipeLineStart& recipeLineStartForCakeType(int cakeType);

// Writes the entry's presets into GameSharedService and builds the first scene (null when
// the scene cannot be made).
engine::Scene* startRecipeLine(int cakeType);
