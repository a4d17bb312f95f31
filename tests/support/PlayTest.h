// Plays scenes as a child would, for the game's scene and road tests: the shipped catalogue
// loaded, a player's purse and level, nodes found by class, tag or picture, taps and drags
// on them at their world positions, and waits measured in frames until something happens.
#pragma once

#include "GameTest.h"
#include "NodeSearch.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace testing_support {

// The first node with `tag` in the subtree (the root included), or null.
engine::Node* findByTag(engine::Node* root, int tag);
// Sprites in the subtree showing the picture `path` (as the game names it, e.g.
// "CheeseCake/bowl.png"), depth first; hidden ones too.
std::vector<engine::Sprite*> findAllByPicture(engine::Node* root, const std::string& path);
engine::Sprite* findByPicture(engine::Node* root, const std::string& path);
// True when the subtree holds a node of the class `className`, or the recipe-step stand-in
// named after it (a line's first scene before and after the real step lands).
bool holdsStep(engine::Node* root, const std::string& className);

class PlayTest : public GameTest {
protected:
    void SetUp() override;

    // A new case within one test: engine services and game state fresh, an empty store,
    // the catalogue loaded again.
    void startOver();

    // Writes and flushes "My_Coins", "My_Level" and "Tip_Level_1".
    void setPlayer(int coins, int level, bool firstCakeDone = true);
    int coins() { return store().getIntegerForKey("My_Coins", 0); }
    int level() { return store().getIntegerForKey("My_Level", 1); }

    // Runs the scene as the first one and enters it.
    void runScene(engine::Scene* scene);
    // The running scene (during a transition, the transition itself).
    engine::Scene* runningScene();
    // The first T in the running scene, or null (none while a transition still runs).
    template <class T>
    T* running() {
        return findNode<T>(runningRoot());
    }
    engine::Node* runningRoot();

    // The centre of the node's content box, in world (design) points.
    static engine::Point centreOf(const engine::Node* node);
    // A finger down and up on the node's centre.
    void tapNode(const engine::Node* node);
    // A finger down on the node's centre, `steps` moves to `to` (world points), up there.
    void dragNode(const engine::Node* node, engine::Point to, int steps = 10);
    // Frames until `done` holds (checked before each frame); false after `maxSeconds`.
    bool stepUntil(const std::function<bool()>& done, double maxSeconds);
    // Frames until the running scene holds a T (any transition finished); null on time-out.
    template <class T>
    T* stepUntilRunning(double maxSeconds = 5.0) {
        T* found = nullptr;
        stepUntil([&] { return (found = running<T>()) != nullptr && !inTransition(); }, maxSeconds);
        return found;
    }
    bool inTransition();
    // Opens the drawing scene with a display scene's draw item, draws one stroke and leaves
    // with the back key; false (after a failed expectation) if it did not open or pop.
    bool drawOneStroke(const engine::Node* drawItem);

    // How often the bridge was asked for `method`.
    int bridgeCalls(const std::string& method);
    // How often the sound effect `file` was played.
    int effectsPlayed(const std::string& file);
    // The children of `node` that are a T (a display scene's crumb bursts, ...).
    template <class T>
    static int childrenOfType(const engine::Node* node) {
        int n = 0;
        for (const auto& child : node->getChildren())
            if (dynamic_cast<T*>(child.get())) ++n;
        return n;
    }

private:
    void loadCatalogue();
};

}  // namespace testing_support
