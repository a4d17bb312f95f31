// The cake-pop steps' shared skeleton, on two small steps made here: the factory's order, the
// ad strip and the ad calls, Next hidden until the step is done, its sound and the slide to
// the next step, once however often it is pressed; the record of choices.
#include "../common/StepPlay.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/cakepop/PopStepScene.h"
#include "recipes/common/StepStandInScene.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An entry step like the batter's: its sub-layers before the bar, the strip on the step layer.
class EntryStep : public PopStepScene {
public:
    // A plain static function, so the Next test can keep its address in a table and build either
    // step through the same pointer type.
    static engine::Scene* scene() { return sceneOf<EntryStep>(); }
    // The initialisers are positional, so they must follow the field order of PopStepLook. The
    // tests below read several of them back: RightBottom and LeftTop come before the bar, the
    // strip sits on the step layer at z 3, and "main_button.wav" sounds when Next is pressed.
    static inline const PopStepLook kLook = {
        true, true, &QBUtilities::scaleLayerToLeftTop,
        {PopLayer::RightBottom, PopLayer::LeftTop, PopLayer::None}, PopLayer::None,
        PopLayer::Step, 3, kPopNext, PopLayer::RightBottom, 2, "main_button.wav"};

protected:
    const PopStepLook& popLook() const override { return kLook; }
    // The name is read back through getStepName() to prove that Next led to this step's own
    // successor.
    engine::Scene* nextStepScene() override { return StepStandInScene::sceneNamed("AfterEntry"); }
};

// A later step like the mould's: one layer after the bar, the strip on it, the cache kept.
class LaterStep : public PopStepScene {
public:
    static engine::Scene* scene() { return sceneOf<LaterStep>(); }
    // Differs from EntryStep where the tests look: LeftTop is added after the bar instead of
    // before it, the strip hangs from LeftTop at z 1, and Next plays "sub_button.wav".
    static inline const PopStepLook kLook = {
        false, false, &QBUtilities::scaleLayerToRightbottom,
        {PopLayer::RightBottom, PopLayer::Bowl, PopLayer::None}, PopLayer::LeftTop,
        PopLayer::LeftTop, 1, kPopNext, PopLayer::LeftTop, 4, "sub_button.wav"};

protected:
    const PopStepLook& popLook() const override { return kLook; }
    engine::Scene* nextStepScene() override { return StepStandInScene::sceneNamed("AfterLater"); }
};

class PopStepSceneTest : public recipes_test::StepPlayTest {
protected:
    // The scene's children in the order they were added.
    static std::vector<engine::Node*> childrenOf(engine::Scene* scene) {
        std::vector<engine::Node*> nodes;
        for (const auto& child : scene->getChildren()) nodes.push_back(child.get());
        // Sorting by arrival keeps the z order out of the comparison. The bar has z 5, so a list
        // in drawing order could not show that LaterStep adds LeftTop after it.
        std::sort(nodes.begin(), nodes.end(), [](engine::Node* a, engine::Node* b) {
            return a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        return nodes;
    }
    static engine::Sprite* adStripIn(engine::Node* parent) {
        // The search can also return strips further down the tree, so only a direct child of
        // `parent` counts. This lets a test tell which layer holds the strip; null means that this
        // layer has none of its own.
        for (engine::Sprite* strip : testing_support::findAllByPicture(parent, "Uicommon/ui_ad.png"))
            if (strip->getParent() == parent) return strip;
        return nullptr;
    }
};

// Runs both looks, because the bar's place among the children depends on them: last for the entry
// step, second to last for the later one.
TEST_F(PopStepSceneTest, FactoriesAddTheLayersInTheStepsOrderWithTheBarAtFive) {
    setPlayer(100, 2);
    runScene(EntryStep::scene());
    auto* entry = running<EntryStep>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(childrenOf(runningScene()),
              (std::vector<engine::Node*>{entry->getBgLayer(), entry, entry->getLayer(PopLayer::RightBottom),
                                          entry->getLayer(PopLayer::LeftTop), entry->getTopToolBar()}));
    EXPECT_EQ(entry->getTopToolBar()->getZOrder(), 5);
    // This is the bar's own Next, a different item from the one the step returns from
    // getNextItem().
    EXPECT_FALSE(entry->getTopToolBar()->getNextItem()->isVisible());
    // These three share z 0, so their order relative to each other rests on arrival alone, which
    // is why the list above matters.
    for (engine::Layer* layer : {static_cast<engine::Layer*>(entry), entry->getLayer(PopLayer::RightBottom),
                                 entry->getLayer(PopLayer::LeftTop)})
        EXPECT_EQ(layer->getZOrder(), 0);
    // A layer that the look does not name is not made, and asking for it gives null.
    EXPECT_EQ(entry->getLayer(PopLayer::LeftBottom), nullptr);

    startOver();
    runScene(LaterStep::scene());
    auto* later = running<LaterStep>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(childrenOf(runningScene()),
              (std::vector<engine::Node*>{later->getBgLayer(), later, later->getLayer(PopLayer::RightBottom),
                                          later->getLayer(PopLayer::Bowl), later->getTopToolBar(),
                                          later->getLayer(PopLayer::LeftTop)}));
}

TEST_F(PopStepSceneTest, TheAdStripHangsFromTheTopLeftOfTheLayerTheStepNames) {
    runScene(EntryStep::scene());
    auto* entry = running<EntryStep>();
    engine::Sprite* strip = adStripIn(entry);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getZOrder(), 3);
    // With the anchor at (0, 1) the position is that of the strip's top left corner, so (0, 480)
    // puts it in the top left of the 320 x 480 design.
    EXPECT_EQ(strip->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(strip->getPosition(), engine::Point(0, 480));

    startOver();
    runScene(LaterStep::scene());
    auto* later = running<LaterStep>();
    // The step layer must have no strip when the look names another layer; the strip is moved, not
    // doubled.
    EXPECT_EQ(adStripIn(later), nullptr);
    strip = adStripIn(later->getLayer(PopLayer::LeftTop));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getZOrder(), 1);
}

TEST_F(PopStepSceneTest, TheEntryStepShowsInmobiTwiceTheOthersHideThenShowTheBanner) {
    runScene(EntryStep::scene());
    EXPECT_EQ(jni().described(), (std::vector<std::string>{"showInmobi(true)", "showInmobi(true)"}));
    startOver();
    runScene(LaterStep::scene());
    const std::vector<std::string> calls = jni().described();
    // The call record runs on across startOver(), so the entry step's two calls are still at its
    // front. Skipping them leaves just what the later step made.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 2, calls.end()),
              (std::vector<std::string>{"showAD(false)", "showAD(true)"}));
}

// The keeping step runs first: the texture has to survive it before its absence after the entry
// step can prove a purge.
TEST_F(PopStepSceneTest, OnlyTheStepsThatPurgeDropUnusedTextures) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    const char* unused = "NewCakePop/mj_mft_1.png";  // no node of either step shows it
    ASSERT_NE(cache.addImage(unused), nullptr);
    runScene(LaterStep::scene());
    EXPECT_NE(cache.textureForKey(unused), nullptr);
    director().replaceScene(EntryStep::scene());
    // The replacement gets a frame to take effect before the cache is looked at again.
    step();
    EXPECT_EQ(cache.textureForKey(unused), nullptr);
}

TEST_F(PopStepSceneTest, NextIsMadeHiddenPlaysTheStepsSoundAndSlidesInTheNextStepOnce) {
    struct Row {
        const char* name;
        engine::Scene* (*factory)();
        const char* sound;
        const char* next;
    };
    const Row rows[] = {{"entry", &EntryStep::scene, "main_button.wav", "AfterEntry"},
                        {"later", &LaterStep::scene, "sub_button.wav", "AfterLater"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startOver();
        runScene(row.factory());
        // Looked up by the base class, so the same loop body serves both steps.
        auto* popStep = running<PopStepScene>();
        ASSERT_NE(popStep, nullptr);
        ASSERT_NE(popStep->getNextItem(), nullptr);
        // Hidden by hand first, so the visibility check after showNextSceneButton() can pass only
        // through that call.
        popStep->getNextItem()->setVisible(false);
        popStep->showNextSceneButton();
        ASSERT_TRUE(popStep->getNextItem()->isVisible());
        // The place is a share of the design size: 0.78 x 320 = 249.6 across and 0.08 x 480 = 38.4
        // up.
        EXPECT_EQ(popStep->getNextItem()->getPosition(), engine::Point(0.78f * 320, 0.08f * 480));
        // Two presses in one frame: one sound, one replacement.
        tapNode(popStep->getNextItem());
        // No step() lies between the two taps, so the second arrives before the scene change has
        // had a frame to begin.
        tapNode(popStep->getNextItem());
        EXPECT_EQ(plays(row.sound), 1);
        step();
        EXPECT_TRUE(inTransition());
        auto* after = stepUntilRunning<StepStandInScene>(1);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->getStepName(), row.next);
        EXPECT_EQ(director().getRunningScene()->getChildrenCount(), runningScene()->getChildrenCount());
    }
}

// Needs no scene, hence no fixture. The zero checks hold only while nothing earlier in the same
// process has changed the record.
TEST(NCP_MaterialObjTest, OneRecordForTheProcessStartingAtZeroAndEmpty) {
    NCP_MaterialObj* record = NCP_MaterialObj::getInstance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(NCP_MaterialObj::getInstance(), record);
    EXPECT_EQ(record->popIndex, 0);
    EXPECT_EQ(record->sauceIndex, 0);
    EXPECT_STREQ(record->sauceCode(), "qkl");
    record->sauceIndex = 2;
    // Written through `record` and read through a new getInstance() call, which shows that the
    // choice is shared by whoever asks.
    EXPECT_STREQ(NCP_MaterialObj::getInstance()->sauceCode(), "bqkl");
    // An index beyond the known sauces falls back to the code of index 0 instead of reading past
    // the end.
    record->sauceIndex = 7;
    EXPECT_STREQ(record->sauceCode(), "qkl");
    // The record outlives this test, so the index goes back to 0 for whatever runs next in the
    // process.
    record->sauceIndex = 0;
}

}  // namespace
