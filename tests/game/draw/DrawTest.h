// The drawing tests' fixture: a game fixture with the drawing module's frame lists loaded,
// a running scene to put nodes in, taps on nodes, and pixel reads of what a node shows.
#pragma once

#include "GameTest.h"
#include "PlayTest.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace draw_testing {

class DrawTest : public testing_support::GameTest {
protected:
    void SetUp() override;

    // Runs an empty scene (or the given one) and enters it.
    engine::Scene* runEmptyScene();
    void runScene(engine::Scene* scene);

    // The centre of the node's content box, in world (design) points.
    static engine::Point centreOf(const engine::Node* node);
    void tapNode(const engine::Node* node);
    // Down on the node's centre, without lifting.
    void pressNode(const engine::Node* node, int id = 0);

    // The node (with its subtree, in its parent's space) drawn into a picture of
    // width x height; the texel at (x, y), premultiplied.
    static engine::Color4B pixelOf(engine::Node* node, int width, int height, int x, int y);
};

using testing_support::findNode;

// Whether the sprite shows the named frame of the sprite-frame cache.
bool showsFrame(const engine::Sprite* sprite, const std::string& frameName);
// The sprites directly inside `node` (icons of a background), in child order.
std::vector<engine::Sprite*> iconsOf(const engine::Node* node);

// Colours compared with a tolerance (the compositor rounds).
::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected,
                                int tolerance = 3);

}  // namespace draw_testing
