// Checks the loaded catalogue against what the screens rely on and logs every breach.

// The rules: 20 cakes, cake k unlocked at level k, 25 materials, settings keys present,
// unique and not clashing with the game's own. The game goes on either way.
#pragma once

namespace engine {
class Array;
}

class CatalogueRules {
public:
    static constexpr int kCakeCount = 20;
    static constexpr int kMaterialCount = 25;

    // Logs one line per breach and returns how many there were. Null arrays count as empty.
    static int report(const engine::Array* materials, const engine::Array* cakes);
};
