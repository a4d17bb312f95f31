// The cake-finished dialog (reward shown, materials used up, cake marked made, tutorial
// flags) and the topping-set dialog (bought with exact or too few coins), each removing
// itself before its report, with the scene as its only owner.
#include "PlayTest.h"

#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_FinishGetCoinsDialogDelegate.h"
#include "hall/CH_GetAllToppingDelegate.h"
#include "hall/CH_GetAllToppingDialog.h"

#include <optional>
#include <string>

namespace {

using testing_support::findByPicture;
using testing_support::findNode;

// The fixture is the listener for both dialogs, so tests pass `this` to create(), or nullptr to
// run without one.
class CakeDialogsTest : public testing_support::PlayTest,
                        public CH_FinishGetCoinsDialogDelegate,
                        public CH_GetAllToppingDelegate {
protected:
    // Each report notes whether the dialog was still in the scene when it came.
    void transitionNextScene() override {
        ++finishReports;
        // Searched from inside the report, because looking after the tap could not tell whether
        // the dialog left before or after it.
        dialogPresentAtReport = findNode<CH_FinishGetCoinsDialog>(runningScene()) != nullptr;
    }
    void didGetAllTopping() override {
        ++toppingReports;
        // The purchase is stored before the report.
        keyStoredAtReport = store().getBoolForKey(cake(1)->getDecorationKeyName(), false);
    }

    // A new process reading the flushed store, with the catalogue loaded again.
    void relaunch() {
        // Whatever was not flushed is lost here, so a check made after relaunch() covers the flush
        // as well as the value.
        relaunchProcess();
        GameSharedService* game = GameSharedService::getGameInstance();
        game->materialsArray = CH_CakeMaterialInfo::getMaterialsArry();
        game->cakesArray = CH_CakeInfo::getCakesArry();
    }
    // Cake types count from 1 like cakeType, while the catalogue index counts from 0: cake(1) is
    // index 0.
    static CH_CakeInfo* cake(int type) { return QBUtilities::getCakeByIndex(type - 1); }
    // Material numbers count from 1 as well, so material(3) is the element at index 2. It reads
    // the loaded catalogue, which relaunch() therefore has to fill again.
    static CH_CakeMaterialInfo* material(int number) {
        return static_cast<CH_CakeMaterialInfo*>(
            GameSharedService::getGameInstance()->materialsArray->objectAtIndex(static_cast<std::size_t>(number - 1)));
    }
    int owned(int number) { return store().getIntegerForKey(material(number)->getKeyName(), 0); }
    // Writes to the store without flushing, so the caller flushes once all the stocks are set.
    void setOwned(int number, int count) { store().setIntegerForKey(material(number)->getKeyName(), count); }

    // A plain running scene for the dialog, added at z 50 as the decorate scenes do.
    void openOnScene(engine::Layer* dialog) {
        // A failed ASSERT returns from this helper only. The calling test goes on and would then
        // use the null dialog.
        ASSERT_NE(dialog, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(dialog, 50);
        runScene(scene);
    }
    // The button in the subtree whose normal picture is the hall's `picture`, or null.
    static engine::MenuItemImage* itemShowing(engine::Node* root, const std::string& picture) {
        // Searches depth first, testing the node itself before its children, and the first match
        // wins. Buttons are told apart by the identity of their cached texture, so the name must
        // be a picture in UiHall.
        if (!root) return nullptr;
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(root)) {
            auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            if (normal && normal->getTexture() == engine::TextureCache::instance().textureForKey("UiHall/" + picture))
                return item;
        }
        for (const auto& child : root->getChildren())
            if (engine::MenuItemImage* hit = itemShowing(child.get(), picture)) return hit;
        return nullptr;
    }

    int finishReports = 0;
    // Starts as true, so a report that never comes fails the check that expects false.
    bool dialogPresentAtReport = true;
    int toppingReports = 0;
    // Starts as false for the same reason: it turns true only if the report comes and the key is
    // already stored by then.
    bool keyStoredAtReport = false;
};

TEST_F(CakeDialogsTest, OkUsesUpEveryListedUseNeverBelowZeroAndMarksTheCakeMade) {
    // Cheesecake: materials 1, 2, 3, 3, 4, 6, 5.
    struct Case {
        const char* name;
        int ownedTwiceListed;  // material 3
        int ownedOnceListed;   // material 1
        int leftTwice;
        int leftOnce;
    };
    // Material 3 is used twice: 3 owned leaves 1, while 1 owned covers the first use and the
    // second must stop at 0. Material 1 is used once, so 2 leaves 1.
    const Case cases[] = {
        {"plenty", 3, 2, 1, 1},
        {"one unit of the twice-listed material", 1, 1, 0, 0},
        {"none owned", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(100, 3);
        GameSharedService::getGameInstance()->cakeType = 1;
        setOwned(3, c.ownedTwiceListed);
        setOwned(1, c.ownedOnceListed);
        setOwned(7, 4);  // not in the cake's list
        // The starting stocks go to disk now. If the OK button changed them only in memory, the
        // relaunch below would read these old numbers.
        store().flush();
        CH_FinishGetCoinsDialog* dialog = CH_FinishGetCoinsDialog::create(this);
        openOnScene(dialog);
        dialog->panelSprite->setScale(1);  // as the decorate scene pops it in
        step();
        // Reset for each case, so the count below covers this case's tap alone.
        finishReports = 0;
        tapNode(itemShowing(dialog, "ui_done_1.png"));
        step();
        EXPECT_EQ(finishReports, 1);

        // What a new process reads: everything was flushed.
        relaunch();
        EXPECT_EQ(owned(3), c.leftTwice);
        EXPECT_EQ(owned(1), c.leftOnce);
        // Material 7 is not in the recipe, so its stock has to come through untouched.
        EXPECT_EQ(owned(7), 4);
        EXPECT_TRUE(store().getBoolForKey(cake(1)->getMakeKeyName(), false));
    }
}

// The flags are written by create() itself: no scene is opened and no button pressed here.
TEST_F(CakeDialogsTest, CreatingTheFinishDialogWritesTheTutorialFlagsOfItsLevel) {
    struct Case {
        int level;
        bool tip1;
        bool tip2;
    };
    // Level 1 sets only the first flag and level 2 only the second. Level 3 and the later level 7
    // set neither.
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, false, false}, {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        startOver();
        setPlayer(100, c.level, false);
        // No scene takes this dialog, so the RefPtr is the owner that keeps it alive during the
        // case.
        engine::RefPtr<CH_FinishGetCoinsDialog> dialog(CH_FinishGetCoinsDialog::create(nullptr));
        ASSERT_NE(dialog, nullptr);
        relaunch();  // never pressed OK
        EXPECT_EQ(store().getBoolForKey("Tip_Level_1", false), c.tip1);
        EXPECT_EQ(store().getBoolForKey("Tip_Level_2", false), c.tip2);
    }
}

TEST_F(CakeDialogsTest, TheFinishDialogShowsTheCakesRewardAndStaysInvisibleUntilPoppedIn) {
    setPlayer(100, 3);
    GameSharedService::getGameInstance()->cakeType = 1;  // materials worth 21 coins
    CH_FinishGetCoinsDialog* dialog = CH_FinishGetCoinsDialog::create(this);
    openOnScene(dialog);
    EXPECT_EQ(dialog->getAwardCoins(), 32);
    // The award is the result of this function, called with the index 0 that belongs to cake type
    // 1. Changing how it counts changes what the player is paid.
    EXPECT_EQ(dialog->getAwardCoins(), QBUtilities::getMaterialsNeedCoinsByCakeIndex(0));
    // The panel waits at scale 0 until someone pops it in, so tests that press its button first
    // set the scale to 1.
    EXPECT_FLOAT_EQ(dialog->panelSprite->getScale(), 0.0f);
    ASSERT_NE(dialog->colorLayer, nullptr);
    EXPECT_EQ(dialog->colorLayer->getOpacity(), 0);
    // The invisible dialog still holds every touch off the scene behind.
    EXPECT_EQ(dialog->colorLayer->getParent(), dialog->getModalLayer());
    // The digits "3" and "2" of the reward: pictures 4 and 3 of the set.
    EXPECT_NE(findByPicture(dialog->panelSprite, "UiHall/ui_fstd_sz_4.png"), nullptr);
    // The picture number is the digit plus one, so "2" is picture 3.
    EXPECT_NE(findByPicture(dialog->panelSprite, "UiHall/ui_fstd_sz_3.png"), nullptr);
}

TEST_F(CakeDialogsTest, OkReportsAfterTheDialogLeftAndANullListenerStillCloses) {
    for (bool withListener : {true, false}) {
        SCOPED_TRACE(withListener ? "with a listener" : "without a listener");
        startOver();
        setPlayer(100, 3);
        finishReports = 0;
        dialogPresentAtReport = true;
        // Only the scene owns the dialog.
        CH_FinishGetCoinsDialog* dialog = CH_FinishGetCoinsDialog::create(withListener ? this : nullptr);
        openOnScene(dialog);
        // At scale 0 the button would have no area to hit.
        dialog->panelSprite->setScale(1);
        step();
        tapNode(itemShowing(dialog, "ui_done_1.png"));
        stepSeconds(0.2);
        // The scene was the dialog's only owner, so `dialog` must not be used after the tap. The
        // check searches the scene instead.
        EXPECT_EQ(findNode<CH_FinishGetCoinsDialog>(runningScene()), nullptr);
        EXPECT_EQ(finishReports, withListener ? 1 : 0);
        if (withListener) EXPECT_FALSE(dialogPresentAtReport) << "removed before the report";
    }
}

TEST_F(CakeDialogsTest, TheToppingSetIsBoughtWithExactlyEnoughCoinsAndOneCoinShortChangesNothing) {
    struct Case {
        const char* name;
        // Added to the price to give the purse: 0 is exactly enough, -1 is one coin short.
        int coinsMore;
        bool withListener;
        bool bought;
    };
    const Case cases[] = {
        {"exactly enough", 0, true, true},
        {"exactly enough, no listener", 0, false, true},
        {"one coin short", -1, true, false},
    };
    // Taken from the catalogue, so a price change needs no edit here. It must be above 0, or the
    // purchase would cost nothing and the short purse would be negative.
    const int price = cake(1)->getDecorationCoinssNum();
    ASSERT_GT(price, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        setPlayer(price + c.coinsMore, 3);
        GameSharedService::getGameInstance()->cakeType = 1;
        toppingReports = 0;
        keyStoredAtReport = false;
        CH_GetAllToppingDialog* dialog = CH_GetAllToppingDialog::create(c.withListener ? this : nullptr);
        openOnScene(dialog);
        stepSeconds(0.3);  // the panel has popped in
        // create() is given no cake, so the dialog takes its price from the shared cakeType set
        // above.
        EXPECT_EQ(dialog->getToppingPrice(), price);
        tapNode(itemShowing(dialog, "ui_get_1.png"));
        step();

        // What the scene shows is copied into plain values before relaunch(), and the checks below
        // use only those copies.
        const bool stillOpen = findNode<CH_GetAllToppingDialog>(runningScene()) != nullptr;
        auto* coinsDialog = findNode<CH_CoinsNotEnoughDialog>(runningScene());
        // -1 stands for no coins dialog in the scene.
        const int coinsDialogZ = coinsDialog ? coinsDialog->getZOrder() : -1;
        relaunch();
        if (c.bought) {
            // The purse held exactly the price, so a correct purchase leaves 0. Read after the
            // relaunch, this also shows that the payment was flushed.
            EXPECT_EQ(coins(), 0);
            EXPECT_TRUE(store().getBoolForKey(cake(1)->getDecorationKeyName(), false));
            EXPECT_FALSE(stillOpen) << "closed after the purchase";
            EXPECT_EQ(coinsDialogZ, -1);
            EXPECT_EQ(toppingReports, c.withListener ? 1 : 0);
            if (c.withListener) EXPECT_TRUE(keyStoredAtReport);
        } else {
            EXPECT_EQ(coins(), price - 1);
            EXPECT_FALSE(store().getBoolForKey(cake(1)->getDecorationKeyName(), false));
            EXPECT_TRUE(stillOpen) << "stays open under the coins dialog";
            // One above the topping dialog's 50, so the message covers it and the topping dialog
            // is there again once the message closes.
            EXPECT_EQ(coinsDialogZ, 51);
            EXPECT_EQ(toppingReports, 0);
        }
    }
}

TEST_F(CakeDialogsTest, TheToppingDialogsCloseButtonPaysNothing) {
    setPlayer(500, 3);
    // A cake other than type 1, so the key checked at the end is that of cake 4.
    GameSharedService::getGameInstance()->cakeType = 4;
    CH_GetAllToppingDialog* dialog = CH_GetAllToppingDialog::create(this);
    openOnScene(dialog);
    stepSeconds(0.3);
    tapNode(itemShowing(dialog, "ui_fstd_qx_1.png"));
    step();
    EXPECT_EQ(findNode<CH_GetAllToppingDialog>(runningScene()), nullptr);
    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(store().getBoolForKey(cake(4)->getDecorationKeyName(), false));
    // Closing is not a purchase, so the listener must hear nothing.
    EXPECT_EQ(toppingReports, 0);
}

}  // namespace
