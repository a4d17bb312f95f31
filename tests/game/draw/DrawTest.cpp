// The drawing tests' fixture.
#include "DrawTest.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <sstream>

namespace draw_testing {

void DrawTest::SetUp() {
    // The base set-up runs first, before the frame cache is used.
    GameTest::SetUp();
    auto& frames = engine::SpriteFrameCache::instance();
    // A list that fails to load is a fatal failure, so googletest skips the test body instead of
    // running it with frames missing.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("DrawResources/ui/common.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("DrawResources/ui/draw.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("DrawResources/stamp/stamp.plist"));
}

engine::Scene* DrawTest::runEmptyScene() {
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    return scene;
}

void DrawTest::runScene(engine::Scene* scene) {
    // A failed assertion leaves only this function, so a caller carries on unless it checks for
    // the failure itself. It also needs a void return type, which is why the scene is handed back
    // by runEmptyScene and not here.
    ASSERT_NE(scene, nullptr);
    // A later case of a table replaces the scene of the previous one.
    if (director().getRunningScene()) {
        director().replaceScene(scene);
    } else {
        director().runWithScene(scene);
    }
    step();
}

engine::Point DrawTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // Half the content size is a point in the node's own space, so a 250 x 210 node gives (125,
    // 105) before the conversion, wherever its parent has put it.
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void DrawTest::tapNode(const engine::Node* node) {
    input().tap(centreOf(node));
}

void DrawTest::pressNode(const engine::Node* node, int id) {
    input().touchDown(centreOf(node), id);
}

engine::Color4B DrawTest::pixelOf(engine::Node* node, int width, int height, int x, int y) {
    engine::RefPtr<engine::RenderTexture> rt = engine::RenderTexture::create(width, height);
    rt->begin();
    // The visit has to stand between begin and end to land in the texture, and the pixel is read
    // after end.
    engine::RenderTexture::visitNode(node);
    rt->end();
    return rt->pixelAt(x, y);
}

bool showsFrame(const engine::Sprite* sprite, const std::string& frameName) {
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(frameName);
    // Frames of one list can share a texture, so the rectangle has to match too. A null sprite or
    // a null frame gives false.
    return sprite && frame && sprite->getTexture() == frame->getTexture() &&
           sprite->getTextureRect() == frame->getRect();
}

std::vector<engine::Sprite*> iconsOf(const engine::Node* node) {
    std::vector<engine::Sprite*> icons;
    if (!node) return icons;
    // Only direct children are looked at, and those that are not sprites are skipped. The pointers
    // own nothing, so they are good only while the children live.
    for (const auto& child : node->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child.get())) icons.push_back(s);
    return icons;
}

::testing::AssertionResult near(const engine::Color4B& a, const engine::Color4B& e,
                                int tolerance) {
    // A difference equal to the tolerance passes: with 3, 200 against 203 is near and 200 against
    // 204 is not. The int parameters let the difference go below zero without wrapping.
    auto off = [&](int x, int y) { return std::abs(x - y) > tolerance; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a)) {
        std::ostringstream out;
        // The casts print the channels as numbers, where a byte-sized type would come out as a
        // character.
        out << "got (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a)
            << "), expected (" << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ", "
            << int(e.a) << ")";
        return ::testing::AssertionFailure() << out.str();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace draw_testing
