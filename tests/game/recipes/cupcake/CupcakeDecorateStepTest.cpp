// The cupcake's decorate step: the cupcake picked out of the mould jumps onto the plate
// while the tabs, off screen and untouchable until then, move in; one stamps' texture and no
// jam; creams clamped to the cake top at each edge while other toppings move freely; Undo
// shown by every pick, locked ones included; the reward and the hand-over of the plate with
// the chosen cup.
#include "../common/DecoratePlay.h"

#include "engine/audio/SoundCall.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/common/StepTextures.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"

#include <functional>
#include <string>
#include <vector>

using testing_support::findByPicture;
using testing_support::findByTag;
using testing_support::findNode;
using Stage = CK_OrnamentCakeScene::Stage;
using recipes_test::Rgb;

namespace {

// The colours by which the pixel checks recognise the cake top and the second cream. They are
// compared through `near`, not for exact equality.
constexpr Rgb kCakeTop{0xFF, 0xF3, 0xE0};  // "zl_ducp_ducp_22.png"
constexpr Rgb kCream2{0xF8, 0xBB, 0xD0};   // "zl_cream_cream_2.png"

// Walks the tree depth first, a node before its children, and appends to `out` without clearing
// it, so pass an empty vector. The pointers are borrowed from the scene.
void collectTextures(engine::Node* node, std::vector<engine::RenderTexture*>& out) {
    if (auto* t = dynamic_cast<engine::RenderTexture*>(node)) out.push_back(t);
    for (const auto& child : node->getChildren()) collectTextures(child.get(), out);
}

// Each test opens the decorate step with two different cups already set, as if the chooser had
// just been left. Most of the step is closed until a cupcake has landed on the plate, so tests of
// toppings, Undo or the reward call choose first and then use the inherited pick, openTab and
// dropOn.
class CupcakeDecorateStepTest : public recipes_test::DecoratePlayTest<CUPC_OrnamentCakeScene> {
protected:
    // Indices 2 and 6 stand for cups 3 and 7. They differ so that a test can tell which cupcake
    // went onto the plate, and they are set before the scene is built because it shows them as it
    // opens.
    void SetUp() override {
        DecoratePlayTest::SetUp();
        setPlayer(100, 3);
        GameSharedService* game = GameSharedService::getGameInstance();
        game->cakeType = 3;
        game->firstCupIndex = 2;
        game->secondCupIndex = 6;
        runScene(CUPC_OrnamentCakeScene::scene());
        decorate = running<CUPC_OrnamentCakeScene>();
        ASSERT_NE(decorate, nullptr);
    }
    // The cupcake of `tag` tapped; waits until it has landed on the plate.
    void choose(int tag) {
        // Works once per test: the landing removes the cupcake menu, and getCupcakeMenu is null
        // from then on.
        engine::Node* item = findByTag(decorate->getCupcakeMenu(), tag);
        ASSERT_NE(item, nullptr) << "no cupcake " << tag;
        tapNode(item);
        ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 1)) << "the cupcake never landed";
    }
    // Looks for a scroll view anywhere in the running scene, so it does not tell which tab's
    // picker is open.
    bool pickerOpen() { return findNode<QBScrollView>(runningScene()) != nullptr; }
    static bool shows(engine::Sprite* sprite, const std::string& picture) {
        return sprite && sprite->getTexture() == engine::TextureCache::instance().addImage(picture.c_str());
    }
    // File names in the order they were played, so back() is the latest effect.
    std::vector<std::string> effects() {
        std::vector<std::string> files;
        for (const engine::SoundCall& c : sound().callsOf(engine::SoundCall::Kind::PlayEffect)) files.push_back(c.file);
        return files;
    }
};

TEST_F(CupcakeDecorateStepTest, TheTwoCupcakesWaitInTheMouldTabsOffScreenAndNextHidden) {
    // No tap has been made yet, so both sounds come from opening the step.
    EXPECT_EQ(effects(), (std::vector<std::string>{"main_button.wav", "sub_button.wav"}));
    auto* background = findNode<QBBgLayer>(decorate->getMainLayer());
    ASSERT_NE(background, nullptr);
    EXPECT_NE(findByPicture(background, "Uicommon/zl_bgt_bgt_1.png"), nullptr);
    KRMessageSprite* tip = decorate->getTipBubble();
    ASSERT_NE(tip, nullptr);
    // In the top layer, the scene's sub-layer at z 4.
    ASSERT_NE(tip->getParent(), nullptr);
    EXPECT_EQ(tip->getParent()->getParent(), runningScene());
    EXPECT_EQ(tip->getParent()->getZOrder(), 4);
    EXPECT_EQ(tip->getPosition(), engine::Point(160, 0.71f * 480));
    stepSeconds(0.35);
    EXPECT_EQ(tip->getOpacity(), 255);

    engine::Menu* tabs = decorate->getTabMenu();
    ASSERT_NE(tabs, nullptr);
    // The menu waits at x -160, left of the screen, at its final height of 336; the landing brings
    // it to x 128.
    EXPECT_EQ(tabs->getPosition(), engine::Point(-160, 0.7f * 480));
    EXPECT_FALSE(tabs->isEnabled());
    // Spaced by a quarter of what the four tabs leave free.
    const float w = tab(2)->getContentSize().width;
    EXPECT_NEAR(tab(3)->getPositionX() - tab(2)->getPositionX(), w + (320 - 4 * w) / 4, 0.01);
    EXPECT_FALSE(tab(1)->isVisible());
    EXPECT_NE(findByPicture(tab(2), "CupCake/sl_cream_cream_1.png"), nullptr);

    EXPECT_FALSE(decorate->getNextMenu()->isVisible());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // The stamps' texture and the cake top are created by the landing, so until then their getters
    // return null and callers must expect that. The jam texture is absent here as well.
    EXPECT_EQ(decorate->getJamTexture(), nullptr);
    EXPECT_EQ(decorate->getStampTexture(), nullptr);
    EXPECT_EQ(decorate->getCakeTopSprite(), nullptr);
    EXPECT_TRUE(decorate->getCakeLayer()->getChildren().empty());

    engine::MenuItemImage* first = decorate->getFirstCupcakeItem();
    engine::MenuItemImage* second = decorate->getSecondCupcakeItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(findByPicture(first, "CupCake/zl_ducp_ducp_3.png"), nullptr);
    EXPECT_NE(findByPicture(second, "CupCake/zl_ducp_ducp_7.png"), nullptr);
    // For cw = 100 the cupcakes stand at x 110 and 205, that is 95 apart, so their boxes overlap
    // by 5. The offsets 0.5 and 0.45 are unequal on purpose in this check.
    const float cw = first->getContentSize().width;
    EXPECT_EQ(first->getPosition(), engine::Point(160 - 0.5f * cw, 192));
    EXPECT_EQ(second->getPosition(), engine::Point(160 + 0.45f * cw, 192));
    engine::Sprite* top = findByPicture(first, "CupCake/zl_ducp_ducp_22.png");
    ASSERT_NE(top, nullptr);
    // The height is taken from the cup's width, not from its height: for cw = 100 the top sits at
    // (50, 60) inside the item.
    EXPECT_EQ(top->getPosition(), engine::Point(0.5f * cw, 0.6f * cw));
    EXPECT_EQ(decorate->getCupcakeMenu()->getZOrder(), 2);
    EXPECT_EQ(decorate->getMouldBackSprite()->getZOrder(), 1);
    EXPECT_EQ(decorate->getMouldBackSprite()->getPosition(), engine::Point(160, 144));
    engine::Sprite* plate = decorate->getPlateSprite();
    EXPECT_FALSE(plate->isVisible());
    // Its centre lies half a width beyond the right edge, so the plate starts exactly off screen:
    // a 200 wide plate is centred at x 420 and spans 320 to 520.
    EXPECT_EQ(plate->getPosition(), engine::Point(320 + plate->getContentSize().width / 2, 144));
}

TEST_F(CupcakeDecorateStepTest, TabsRefuseTapsUntilTheCupcakeIsOnThePlate) {
    // Where the tab is, off screen, and where it will be.
    tapNode(tab(3));
    // This is (128, 336), the menu's position after the landing. A tab must react neither where it
    // is now nor where it is going to be.
    input().tap(engine::Point(0.4f * 320, 0.7f * 480));
    stepSeconds(0.4);
    EXPECT_FALSE(pickerOpen());
    // Mid-landing the tabs are moving in but still off.
    tapNode(decorate->getSecondCupcakeItem());
    stepSeconds(0.35);
    // Makes sure the cupcake is still in the air. Had it landed already, the tap below would meet
    // an enabled menu and prove nothing about the landing.
    ASSERT_FALSE(decorate->isCupcakeChosen());
    tapNode(tab(3));
    stepSeconds(0.1);
    EXPECT_FALSE(pickerOpen());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 0.5));
    EXPECT_TRUE(decorate->getTabMenu()->isEnabled());
    // The same tab opens its picker now, which shows that the earlier taps were refused.
    openTab(3);
    EXPECT_TRUE(pickerOpen());
}

TEST_F(CupcakeDecorateStepTest, ThePickedCupcakeJumpsOntoThePlateTheRestDropsAway) {
    // Kept here: the landing removes them from the scene.
    engine::RefPtr<engine::MenuItemImage> picked(decorate->getSecondCupcakeItem());
    engine::RefPtr<engine::MenuItemImage> other(decorate->getFirstCupcakeItem());
    engine::RefPtr<engine::Sprite> back(decorate->getMouldBackSprite());
    // Copied before the tap, since the node itself is about to move.
    const engine::Point otherAt = other->getPosition();
    tapNode(picked.get());
    EXPECT_EQ(effects().back(), "sub_button.wav");
    // The menu is off as soon as a cupcake is picked, so a second pick cannot start during the
    // jump.
    EXPECT_FALSE(decorate->getCupcakeMenu()->isEnabled());
    // The other cupcake cannot be picked any more.
    tapNode(other.get());
    stepSeconds(0.5);
    // The rest drops to its own height mirrored below the screen: the other cupcake from y 192 to
    // -192, the mould from 144 to -144.
    EXPECT_EQ(other->getPosition(), engine::Point(otherAt.x, -otherAt.y));
    EXPECT_EQ(back->getPosition(), engine::Point(160, -144));
    EXPECT_EQ(decorate->getTipBubble()->getOpacity(), 0);
    EXPECT_TRUE(decorate->getPlateSprite()->isVisible());
    EXPECT_EQ(decorate->getPlateSprite()->getPosition(), engine::Point(160, 144));
    ASSERT_TRUE(stepUntil([&] { return decorate->isCupcakeChosen(); }, 0.2));
    EXPECT_EQ(picked->getPositionX(), 160);
    // Out of the scene by now; the references taken at the start of the test are what keep this
    // node readable.
    EXPECT_EQ(picked->getParent(), nullptr);

    // Cup 7 (the second index 6) is on the plate; the cake top on the cake layer.
    EXPECT_EQ(decorate->getChosenCupNumber(), 7);
    EXPECT_EQ(decorate->getCupcakeMenu(), nullptr);
    EXPECT_EQ(decorate->getMouldBackSprite(), nullptr);
    EXPECT_EQ(findByPicture(decorate->getMainLayer(), "CupCake/mj_mold_q.png"), nullptr);
    engine::Sprite* cup = findByPicture(decorate->getPlateSprite(), "CupCake/zl_ducp_ducp_7.png");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->getParent(), decorate->getPlateSprite());
    const engine::Size plate = decorate->getPlateSprite()->getContentSize();
    // Measured in the plate's own space: on a 200 x 100 plate the cup would stand at (100, 78). As
    // a child of the plate it moves along when the plate is handed over.
    EXPECT_EQ(cup->getPosition(), engine::Point(0.5f * plate.width, 0.78f * plate.height));
    ASSERT_NE(decorate->getCakeTopSprite(), nullptr);
    // The cake top is a separate sprite on the cake layer, not part of the cup or the plate, and
    // stands at y 185.76.
    EXPECT_EQ(decorate->getCakeTopSprite()->getParent(), decorate->getCakeLayer());
    EXPECT_EQ(decorate->getCakeTopSprite()->getPosition(), engine::Point(160, 0.387f * 480));

    // One stamps' texture, hidden until the first stamp, and no other.
    ASSERT_NE(decorate->getStampTexture(), nullptr);
    EXPECT_EQ(decorate->getStampTexture()->getParent(), decorate->getToppingLayer());
    EXPECT_EQ(decorate->getStampTexture()->getTag(), CK_OrnamentCakeScene::kStampTextureTag);
    EXPECT_FALSE(decorate->getStampTexture()->isVisible());
    std::vector<engine::RenderTexture*> textures;
    // The search covers the whole scene, so an extra render texture under any layer would fail the
    // comparison.
    collectTextures(runningScene(), textures);
    EXPECT_EQ(textures, (std::vector<engine::RenderTexture*>{decorate->getStampTexture()}));
    EXPECT_TRUE(decorate->getNextMenu()->isVisible());
    // The tabs may still be on their way when the cupcake counts as chosen, so their final
    // position is read a little later.
    stepSeconds(0.1);
    EXPECT_EQ(decorate->getTabMenu()->getPosition(), engine::Point(128, 0.7f * 480));
}

TEST_F(CupcakeDecorateStepTest, ACreamStaysOnTheCakeTopAtEveryEdgeOtherToppingsGoAnywhere) {
    choose(CUPC_OrnamentCakeScene::kFirstCupcakeTag);
    // `to` is where the finger drops the topping and `lands` where it must come to rest.
    struct Row {
        const char* name;
        int kind;
        engine::Point to;
        engine::Point lands;
    };
    // Creams are held to x 128 to 192 and y 225.6 to 278.4, each axis on its own. Dropped at (320,
    // 230), a cream has its x cut to 192 while y 230 is within range and stays.
    const float left = 0.4f * 320, right = 0.6f * 320, bottom = 0.47f * 480, top = 0.58f * 480;
    const Row rows[] = {
        {"cream to the top-left corner", 2, {0, 480}, {left, top}},
        {"cream to the bottom-right corner", 2, {320, 0}, {right, bottom}},
        {"cream to the left", 2, {0, 250}, {left, 250}},
        {"cream to the right", 2, {320, 230}, {right, 230}},
        {"cream up", 2, {170, 480}, {170, top}},
        {"cream down", 2, {150, 0}, {150, bottom}},
        {"cream within", 2, {170, 260}, {170, 260}},
        {"chocolate to the corner", 3, {20, 460}, {20, 460}},
        {"fruit to the bottom", 4, {300, 30}, {300, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Opening a tab stamps the topping left by the previous row, so each row works with a
        // fresh one that starts at the screen's centre.
        pick(row.kind, 1);
        KRTouchableSprite* topping = decorate->getPendingTopping();
        ASSERT_NE(topping, nullptr);
        EXPECT_EQ(topping->getPosition(), engine::Point(160, 240));
        dropOn(topping, row.to, 16);
        EXPECT_NEAR(topping->getPositionX(), row.lands.x, 0.01);
        EXPECT_NEAR(topping->getPositionY(), row.lands.y, 0.01);
    }
}

TEST_F(CupcakeDecorateStepTest, UndoShowsOnEveryPickLockedOnesTooAndClearsOnlyTheStamps) {
    choose(CUPC_OrnamentCakeScene::kFirstCupcakeTag);
    // A tab tap alone shows no Undo.
    openTab(2);
    EXPECT_TRUE(pickerOpen());
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // As with the cups, indices 0 and 1 are free and the rest belong to the topping set, which
    // this test does not buy.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(2, i)->isLocked, i >= 2) << i;
    // A locked cream: the topping set's dialog, no topping, and Undo shown.
    tapNode(cell(2, 5));
    stepSeconds(0.4);
    auto* dialog = findNode<CH_GetAllToppingDialog>(runningScene());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), 50);
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    dialog->clickClose();
    step();
    // Called directly to hide Undo again, so that the next part can show that an open cream brings
    // it back.
    decorate->unDoToClearRenderTexture();
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());

    // An open cream, stamped by the next tab tap; rubbing paints nothing.
    pick(2, 1);
    EXPECT_TRUE(decorate->getUndoMenu()->isVisible());
    // There is no jam to rub on in this step, so the drag further down must leave the cream's
    // colour as it was.
    EXPECT_FALSE(decorate->isJamPaintingOn());
    EXPECT_TRUE(shows(decorate->getPendingTopping(), "CupCake/zl_cream_cream_2.png"));
    openTab(3);
    EXPECT_EQ(decorate->getPendingTopping(), nullptr);
    EXPECT_TRUE(decorate->getStampTexture()->isVisible());
    // The picker opened by the tab tap has to be gone before the pixels under it are read.
    QBScrollView::removePopScrollView();
    stepSeconds(0.4);
    // The first point lies on the cream stamped around the centre, the second lower down, where
    // the cake top stays uncovered.
    const engine::Point onCream(160, 257), onTop(160, 196);
    EXPECT_TRUE(near(shownAt(onCream), kCream2));
    input().drag({150, 257}, {170, 257}, 10);
    EXPECT_TRUE(near(shownAt(onCream), kCream2));
    EXPECT_TRUE(near(shownAt(onTop), kCakeTop));

    // Undo: the stamps gone, the background back, the cake top and the cup still there.
    tapNode(decorate->getUndoMenu()->getChildren().front().get());
    step();
    EXPECT_FALSE(decorate->getUndoMenu()->isVisible());
    // The cream has a red of 0xF8, so a red of 0 here means that the stamp is gone and the
    // background shows.
    EXPECT_EQ(shownAt(onCream).r, 0);
    // Undo clears the stamps' texture alone; the cake top and the cup are sprites of their own and
    // stay.
    EXPECT_TRUE(near(shownAt(onTop), kCakeTop));
    EXPECT_NE(findByPicture(decorate->getPlateSprite(), "CupCake/zl_ducp_ducp_3.png"), nullptr);
    EXPECT_NE(findByPicture(findNode<QBBgLayer>(decorate->getMainLayer()), "Uicommon/zl_bgt_bgt_1.png"), nullptr);
}

TEST_F(CupcakeDecorateStepTest, NextPaysTheRewardAndOkHandsThePlateWithTheCupToTheDisplay) {
    buyToppingSet();
    choose(CUPC_OrnamentCakeScene::kSecondCupcakeTag);
    pick(2, 1);  // left pending: OK stamps it
    // Read from the same function as the step's cake data, by index 2, so the test does not repeat
    // the amount.
    const int reward = QBUtilities::getMaterialsNeedCoinsByCakeIndex(2);
    tapNode(decorate->getNextItem());
    EXPECT_EQ(decorate->getStage(), Stage::Rewarding);
    // The target is known as soon as Next is tapped, the 100 being SetUp's coins; the player's
    // total is checked once the stage is Finished.
    EXPECT_EQ(decorate->getTargetCoins(), 100 + reward);
    ASSERT_TRUE(stepUntil([&] { return decorate->getStage() == Stage::Finished; }, 5));
    EXPECT_EQ(coins(), 100 + reward);
    stepSeconds(0.3);
    // Taken before OK, because the decorate scene goes away afterwards. The plate outlives it by
    // moving to the display scene, which the parent check below confirms for this very node.
    engine::Node* plate = decorate->getPlateSprite();
    decorate->getFinishDialog()->clickOkCallBack(nullptr);
    // The cake counts as made right after OK, before the display scene is running.
    EXPECT_TRUE(store().getBoolForKey(QBUtilities::getCakeByIndex(2)->getMakeKeyName().c_str(), false));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(plate->getParent(), display->getContentNode());
    EXPECT_NE(findByPicture(plate, "CupCake/zl_ducp_ducp_7.png"), nullptr);
    engine::RenderTexture* eaten = display->getEatTexture();
    ASSERT_NE(eaten, nullptr);
    // The pending cream was stamped by OK and then drawn together with the cake top. Both keep
    // their screen positions in this texture, so the points of the Undo test serve here too.
    EXPECT_TRUE(near(pixel(eaten, {160, 257}), kCream2));
    EXPECT_TRUE(near(pixel(eaten, {160, 196}), kCakeTop));
    // Far from the cake the texture must be fully transparent: the background is not drawn into
    // it.
    EXPECT_EQ(eaten->getTexture()->getSurface().pixel(10, 10).a, 0);
}

}  // namespace
