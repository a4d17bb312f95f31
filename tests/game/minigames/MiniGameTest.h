// The mini-game tests' fixture: the play fixture with the mini-games' globals, prop slot and
// random sources back at their launch values, a caller scene to open the hub over, the
// hub's cells, and what a digit label shows.
#pragma once

#include "PlayTest.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

class MiniGameImageLabelSprite;
class MiniGameMainPage;

namespace minigame_testing {

using testing_support::findNode;

class MiniGameTest : public testing_support::PlayTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a plain scene as the screen that opens the hub, and enters it.
    engine::Scene* runCaller();
    // Pushes a hub built as the scene base's gift button builds it and lets its grid come
    // up; returns its page.
    MiniGameMainPage* pushHub();
    // The hub's cell of game `id` (1 to 4), or null.
    engine::Node* hubCell(MiniGameMainPage* page, int id);

    // The digits (and ':') a label shows with the shared digit set of `prefix`; '?' for a
    // picture of another set.
    static std::string shownText(MiniGameImageLabelSprite* label, const std::string& prefix);
    // How many times `file` was played as an effect.
    int effectsPlayed(const std::string& file);
};

// Every node of type T in the subtree, depth first.
template <class T>
void findNodes(engine::Node* root, std::vector<T*>& out) {
    if (!root) return;
    if (auto* hit = dynamic_cast<T*>(root)) out.push_back(hit);
    for (const auto& child : root->getChildren()) findNodes<T>(child.get(), out);
}

}  // namespace minigame_testing
