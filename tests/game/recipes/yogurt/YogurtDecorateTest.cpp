// The frozen yogurt's decorate step: the cup's layers, the yogurt tabs, each topping at the
// centre of the yogurt, held within its tab's bounds, the locks, and the hand-over of the cup,
// the spoon and the decorated yogurt to the display scene.
#include "YogurtPlay.h"

#include "engine/base/RefPtr.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/common/StepPictures.h"

#include <string>

using testing_support::findByPicture;

namespace {

// The tab at place n, counted from 0, has the tag kFirstTab + n.
constexpr int kFirstTab = DecorateScene::kFirstYogurtTabTag;

class YogurtDecorateTest : public recipes_test::YogurtPlayTest {
protected:
    // Every test starts with the plain yogurt open; the strawberry test starts over and opens the
    // step again.
    void SetUp() override {
        YogurtPlayTest::SetUp();
        open();
    }
    // The step with the dispensing step's cup front and spoon handed in from a stand-in parent.
    void open(int taste = 0) {
        setPlayer(100, 7);
        GameSharedService::getGameInstance()->cakeType = 7;
        GameSharedService::getGameInstance()->yogurtTaste = taste;
        // The fixture keeps its own reference to this parent, so a test can check after the
        // hand-over that its children are gone.
        servingTable = engine::Node::create();
        engine::Sprite* cupFront = StepPictures::sprite("FrozenYogurt/zl_zb_zb_32.png");
        engine::Sprite* spoon = StepPictures::sprite("FrozenYogurt/zl_sz_sz_7.png");
        servingTable->addChild(cupFront);
        servingTable->addChild(spoon);
        runScene(DecorateScene::scene(cupFront, spoon));
        decorate = running<DecorateScene>();
        ASSERT_NE(decorate, nullptr);
    }
    // A failure here returns from this helper only, not from the test that called it, so callers
    // check the topping themselves.
    void pick(int place, int index) { ASSERT_NO_FATAL_FAILURE(pickAt(decorate, place, index, kFirstTab)); }
    // Toppings are placed in the yogurt sprite's own space, so their expected positions are shares
    // of this size.
    engine::Size swirl() { return decorate->getSwirlSprite()->getContentSize(); }

    engine::RefPtr<engine::Node> servingTable;
    DecorateScene* decorate = nullptr;
};

TEST_F(YogurtDecorateTest, TheSpoonStandsBehindTheYogurtAndTheCupFrontBeforeIt) {
    engine::Layer* bottom = decorate->getBottomLayer();
    engine::Node* cupFront = bottom->getChildByTag(DecorateScene::kCupFrontTag);
    engine::Node* spoon = bottom->getChildByTag(DecorateScene::kSpoonTag);
    engine::Sprite* cupBack = findByPicture(bottom, "FrozenYogurt/zl_zb_zb_31.png");
    engine::Sprite* table = findByPicture(bottom, "Uicommon/bj_bj_4.png");
    engine::Sprite* yogurt = decorate->getSwirlSprite();
    ASSERT_TRUE(cupFront && spoon && cupBack && table && yogurt);
    EXPECT_TRUE(servingTable->getChildren().empty()) << "both taken over";
    EXPECT_TRUE(shows(yogurt, "zl_zb_zb_33.png"));
    EXPECT_EQ(yogurt->getPosition(), engine::Point(160, 0.28f * 480));
    EXPECT_EQ(cupBack->getPosition(), engine::Point(160, 24));
    EXPECT_EQ(cupFront->getPosition(), engine::Point(160, 24));
    EXPECT_EQ(spoon->getPosition(), engine::Point(192, 168));
    // Listed from back to front; each entry must be strictly below the next, since equal orders
    // would leave the layering to the order of adding.
    const int order[] = {table->getZOrder(), cupBack->getZOrder(), spoon->getZOrder(), yogurt->getZOrder(),
                         cupFront->getZOrder()};
    for (int i = 1; i < 5; ++i) EXPECT_LT(order[i - 1], order[i]) << "layer " << i;
    EXPECT_NE(findByPicture(runningRoot(), "Uicommon/bj_bj_1.jpg"), nullptr);
    EXPECT_EQ(decorate->getTipBubble(), nullptr) << "no tip bubble";
    EXPECT_TRUE(decorate->getNextItem()->isVisible());
    // The tab row at 0.695 of the height, its icons the yogurt's.
    EXPECT_NEAR(tabAt(decorate, 0, kFirstTab)->getParent()->convertToWorldSpace(tabAt(decorate, 0, kFirstTab)->getPosition()).y,
                0.695f * 480, 0.5f);
    EXPECT_NE(findByPicture(tabAt(decorate, 3, kFirstTab), "FrozenYogurt/slxz_slxz_6.png"), nullptr);
}

TEST_F(YogurtDecorateTest, EachToppingStartsAtTheYogurtsCentreAndKeepsToItsTabsBounds) {
    struct Tab {
        float scale;
        float left, right;  // of the yogurt's width
    };
    // The left and right bounds differ by tab, while the vertical bounds, 0.05 and 0.9 of the
    // height, are shared by all four.
    const Tab tabs[] = {{0.8f, 0.22f, 0.78f}, {1, 0.24f, 0.77f}, {1, 0.15f, 0.85f}, {1, 0.15f, 0.85f}};
    // Each drag aims 400 points away on both axes, more than the 320-point screen width, so both
    // coordinates should end on a bound. On the first tab, {-400, 400} must end at 0.22 of the
    // width and 0.9 of the height.
    const engine::Point corners[] = {{-400, -400}, {400, 400}, {-400, 400}, {400, -400}};
    for (int place = 0; place < 4; ++place) {
        SCOPED_TRACE("tab " + std::to_string(place));
        pick(place, 0);
        KRTouchableSprite* topping = decorate->getNewestTopping();
        ASSERT_NE(topping, nullptr);
        EXPECT_EQ(topping->getPosition(), engine::Point(0.5f * swirl().width, 0.5f * swirl().height));
        EXPECT_FLOAT_EQ(topping->getScale(), tabs[place].scale);
        EXPECT_EQ(decorate->getSelectedTabTag(), kFirstTab + place);
        for (engine::Point corner : corners) {
            // Each drag starts where the last one was stopped, so the topping crosses from one
            // bound to the other.
            dragNode(topping, centreOf(topping) + corner, 6);
            const engine::Point p = topping->getPosition();
            EXPECT_FLOAT_EQ(p.x, (corner.x < 0 ? tabs[place].left : tabs[place].right) * swirl().width);
            EXPECT_FLOAT_EQ(p.y, (corner.y < 0 ? 0.05f : 0.9f) * swirl().height);
        }
        // Within the bounds a topping goes where the finger takes it.
        dragNode(topping, decorate->getSwirlSprite()->convertToWorldSpace(
                              engine::Point(0.5f * swirl().width, 0.5f * swirl().height)), 6);
        EXPECT_NEAR(topping->getPositionX(), 0.5f * swirl().width, 1);
    }
}

TEST_F(YogurtDecorateTest, PicturesOneAndTwoOfATabPlaceAndTheRestOfferTheSetUntilBought) {
    // The unbought pass has to come first: the purchase flag is written to the store and would
    // unlock the cells for any pass after it.
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "not bought");
        if (bought) {
            // Index 6 is the frozen yogurt, whose cakeType in open() is 7.
            store().setBoolForKey(QBUtilities::getCakeByIndex(6)->getDecorationKeyName().c_str(), true);
            store().flush();
        }
        ASSERT_NO_FATAL_FAILURE(openTabAt(decorate, 1, kFirstTab));
        EXPECT_NE(findByPicture(openCell(1, 0), "FrozenYogurt/sl_ny_ny_1.png"), nullptr);
        // Before buying, cells 0 and 1 are open and cells 2 to 7 are locked; afterwards none is.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(openCell(1, i)->isLocked, !bought && i >= 2) << i;
        const int before = toppingCount(decorate);
        // Index 2 is the first locked cell. Pictures count from 1, so once bought it places
        // zl_ny_ny_3.png.
        tapNode(openCell(1, 2));
        stepSeconds(0.4);
        CH_GetAllToppingDialog* offer = running<CH_GetAllToppingDialog>();
        EXPECT_EQ(offer != nullptr, !bought);
        EXPECT_EQ(toppingCount(decorate), bought ? before + 1 : before);
        if (bought) EXPECT_NE(findByPicture(decorate->getSwirlSprite(), "FrozenYogurt/zl_ny_ny_3.png"), nullptr);
        // The offer is taken away before the second pass, which expects to find no such dialog.
        if (offer) offer->removeFromParent();
    }
}

TEST_F(YogurtDecorateTest, TheDisplayTakesTheCupAndSpoonAndDrawsTheDecoratedYogurt) {
    pick(2, 0);
    // swirl() reads through the decorate step, so the height is saved while that step is still
    // running.
    const float swirlHeight = swirl().height;
    ASSERT_NO_FATAL_FAILURE(finishDecorating(decorate));
    ASSERT_NO_FATAL_FAILURE(pressFinishOk(decorate));
    auto* display = stepUntilRunning<DisplayScene>(2);
    ASSERT_NE(display, nullptr);
    engine::Node* cup = display->getContentNode()->getChildByTag(DisplayScene::kCupTag);
    engine::Node* spoon = display->getContentNode()->getChildByTag(DisplayScene::kSpoonTag);
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(spoon, nullptr);
    EXPECT_EQ(cup->getZOrder(), 8);
    EXPECT_EQ(spoon->getZOrder(), 3);
    EXPECT_EQ(cup->getPosition(), engine::Point(160, 24));
    // The yogurt's pixels are in the eating texture, not a node of the display.
    EXPECT_EQ(findByPicture(display->getContentNode(), "FrozenYogurt/zl_zb_zb_33.png"), nullptr);
    // The yogurt's position is its bottom centre, so half its height is added to reach the middle.
    const engine::Point centre(160, 0.28f * 480 + 0.5f * swirlHeight);
    // An alpha above 0 at the middle shows that the yogurt was drawn into the texture.
    EXPECT_GT(display->getEatTexture()->pixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y)).a, 0);
}

TEST_F(YogurtDecorateTest, TheStrawberryYogurtIsPink) {
    // SetUp has already opened the plain yogurt, so that game is dropped before the step is opened
    // with taste 1.
    startOver();
    open(1);
    EXPECT_TRUE(shows(decorate->getSwirlSprite(), "zl_zb_zb_34.png"));
}

}  // namespace
