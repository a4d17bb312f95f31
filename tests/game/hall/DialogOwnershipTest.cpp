// Dialogs that remove themselves from a button: with the scene as their only owner, the
// removal comes first and the report after it, once, without touching freed memory.
#include "HallTest.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "hall/CH_AddCoinsTipLayer.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/CH_LevelUpDialog.h"
#include "hall/KRLevelUpDialogDelegate.h"
#include "minigames/MiniGameMainPage.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using hall_testing::findNode;

// Records each report together with whether the dialog had already left the scene.
class RecordingListener : public KRLevelUpDialogDelegate {
public:
    // Each report goes through one recorder, so all three are checked against the scene in the
    // same way.
    void upLevelSuccess() override { record("success"); }
    void upLevelFailureToBuyCoins() override { record("failure"); }
    void closeUpLevelDialog() override { record("close"); }

    // Must be set before the first report, as the recorder searches this scene for the dialog.
    engine::Scene* scene = nullptr;
    std::vector<std::string> reports;

private:
    void record(const char* what) {
        // Looked up at the moment of the report. Checking after the frame would find the dialog
        // gone in either order.
        const bool gone = !findNode<CH_LevelUpDialog>(scene);
        reports.push_back(std::string(what) + (gone ? " after removal" : " before removal"));
    }
};

class DialogOwnershipTest : public hall_testing::HallTest {};

TEST_F(DialogOwnershipTest, ALevelUpButtonReportsOnceAfterTheDialogIsGone) {
    struct Case {
        const char* button;
        int coins;
        double seconds;
        std::string report;
    };
    // The seconds are how long a case waits before its report must be in. Buying is given 2.5 and
    // closing 0.5.
    const Case cases[] = {
        {"close", 500, 0.5, "close after removal"},
        {"buy", 500, 2.5, "success after removal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startOver();
        setPlayer(c.coins, 3);
        engine::Scene* scene = engine::Scene::create();
        runScene(scene);
        RecordingListener listener;
        listener.scene = scene;
        CH_LevelUpDialog* dialog = CH_LevelUpDialog::create();
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog, 50);
        dialog->setLevelUpDialogDelegate(&listener);
        // Also lets the pool from the dialog's creation drain. Until then its reference would be
        // counted too, and the exact count below would not hold.
        stepSeconds(0.5);
        // The scene holds it, and the touch dispatcher while it is registered; no one else.
        ASSERT_EQ(dialog->retainCount(), 2u);

        engine::Node* button = std::string(c.button) == "buy"
                                   ? static_cast<engine::Node*>(dialog->getBuyItem())
                                   : static_cast<engine::Node*>(dialog->getCloseItem());
        // The point is saved before the first press, so the second can be sent without asking the
        // button, which may be on its way out.
        const engine::Point at = centreOf(button);
        input().tap(at);
        input().tap(at);  // a second press while it closes changes nothing
        stepSeconds(c.seconds);
        EXPECT_EQ(findNode<CH_LevelUpDialog>(scene), nullptr);
        EXPECT_EQ(listener.reports, std::vector<std::string>{c.report});
        // The extra second would catch a late report caused by the second press.
        stepSeconds(1.0);
        EXPECT_EQ(listener.reports.size(), 1u);
    }
}

TEST_F(DialogOwnershipTest, CoinDialogButtonsRemoveTheDialogAndMaybeOpenTheMiniGames) {
    struct Case {
        const char* name;
        // A function and not a ready dialog, so that each dialog is made after the reset and once
        // its scene is running.
        std::function<engine::Layer*()> make;
        bool getCoins;
    };
    const Case cases[] = {
        {"not enough, close", [] { return CH_CoinsNotEnoughDialog::create(); }, false},
        {"not enough, get coins", [] { return CH_CoinsNotEnoughDialog::create(); }, true},
        {"tip, close", [] { return CH_AddCoinsTipLayer::create(); }, false},
        {"tip, get coins", [] { return CH_AddCoinsTipLayer::create(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        engine::Scene* scene = engine::Scene::create();
        runScene(scene);
        engine::Layer* dialog = c.make();
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog, 50);
        stepSeconds(0.5);
        // One owner, against two for the level-up dialog. Taking this dialog off the scene
        // therefore drops its last reference while its button is still handling the press.
        ASSERT_EQ(dialog->retainCount(), 1u);

        // The menu holds get-coins first, then close.
        auto* getCoins = findNode<engine::MenuItemImage>(dialog);
        ASSERT_NE(getCoins, nullptr);
        engine::Node* menu = getCoins->getParent();
        ASSERT_EQ(menu->getChildrenCount(), 2u);
        engine::Node* button = c.getCoins ? menu->getChildren()[0].get() : menu->getChildren()[1].get();
        // The sound count is read just before the tap so that earlier sounds do not matter.
        const std::size_t before = sound().calls().size();
        tapNode(button);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
        EXPECT_EQ(sound().calls().size(), before + 1);  // the click
        step();
        auto* hub = MiniGameMainPage::pageOf(director().getRunningScene());
        EXPECT_EQ(hub != nullptr, c.getCoins);
        // Get-coins puts the hub on top of the running scene, which makes two. Close leaves the
        // one scene that was there.
        EXPECT_EQ(director().getSceneCount(), c.getCoins ? 2u : 1u);
    }
}

}  // namespace
