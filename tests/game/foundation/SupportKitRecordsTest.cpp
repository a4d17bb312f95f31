// The support kit's picture-family records, their resource lists and the shop view.
#include "PlayTest.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "foundation/QBItems.h"
#include "foundation/QBResources.h"
#include "foundation/QBShopView.h"

#include <string>

namespace {

using testing_support::findByPicture;
using testing_support::findByTag;

// Checks how a picture family turns a name pattern and indices into file names, how the shared
// resource list is made and dropped, and how the shop view closes itself. The pattern and resource
// tests work on plain objects and need no running scene. The shop view test runs a scene, because
// its closing depends on taps and elapsed time.
class SupportKitRecordsTest : public testing_support::PlayTest {};

TEST_F(SupportKitRecordsTest, ItemsDescribeTheirFamily) {
    // The second number is a count, not the last index: 3 with 5 pictures ends at 3 + 5 - 1 = 7.
    const QBItems plain(3, 5, "sl_fst%d.png");
    EXPECT_EQ(plain.getIndexFirst(), 3);
    EXPECT_EQ(plain.getIndexLast(), 7);
    EXPECT_EQ(plain.getCount(), 5);
    EXPECT_EQ(plain.getFileName(4), "sl_fst4.png");
    EXPECT_FALSE(plain.isMiddleIndexable());
    EXPECT_EQ(plain.getMiddleIndexFirst(), -1);

    const QBItems variants(1, 4, "sm_%sbg%d.png", "l_", "");
    // The flag picks the prefix: left out it gives the first one, true gives the second.
    EXPECT_EQ(variants.getFileName(2), "sm_l_bg2.png");
    EXPECT_EQ(variants.getFileName(2, true), "sm_bg2.png");  // an empty prefix
    const QBItems copy(variants);
    EXPECT_EQ(copy.getFileName(3), "sm_l_bg3.png");

    const QBItems twoNumbers(1, 5, "%stp_dmz%d_%d.png", "a_", "b_", 2, 4);
    EXPECT_EQ(twoNumbers.getFileName(1, 3, true), "b_tp_dmz1_3.png");
    EXPECT_EQ(twoNumbers.getFileName(1, 3, false), "a_tp_dmz1_3.png");

    // A middle range counts only when its last index is greater than its first, so 0..1 passes
    // while 3..3 and 4..2 do not. An unset range reads -1..-1 and fails the same way.
    struct Middle {
        int first, last;
        bool indexable;
    } middles[] = {{2, 4, true}, {0, 1, true}, {-1, -1, false}, {3, 3, false}, {4, 2, false}, {0, 0, false}};
    for (const Middle& m : middles) {
        SCOPED_TRACE(std::to_string(m.first) + ".." + std::to_string(m.last));
        EXPECT_EQ(QBItems(1, 5, "x%d", m.first, m.last).isMiddleIndexable(), m.indexable);
    }
}

TEST_F(SupportKitRecordsTest, APatternCannotReadWhatWasNotGiven) {
    // More conversions than arguments, and conversions that are not names at all.
    const QBItems odd(1, 2, "%s%d%d%d%x%n%%", "p", "q");
    // The first %d takes the 7 and the two left without a number become 0. The %x and %n stay as
    // text, and %% becomes a single percent sign.
    EXPECT_EQ(odd.getFileName(7), "p700%x%n%");
    // Names stay within the 99 characters they always had.
    const QBItems longName(1, 2, std::string(150, 'n') + "%d");
    // The cut falls inside the 150 letters, so the index never reaches the name.
    EXPECT_EQ(longName.getFileName(1).size(), 99u);
}

TEST_F(SupportKitRecordsTest, ResourcesAreOneInstanceUntilCleared) {
    QBResources* first = QBResources::shareResouces();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QBResources::shareResouces(), first);
    EXPECT_FALSE(first->getFirstItems().empty());
    EXPECT_FALSE(first->getSecondItems().empty());
    EXPECT_EQ(first->getFirstItems()[0].getFileName(2), "sl_tp_dmz1_2.png");
    // The pointers are not compared after this call, since a new instance may get the old address.
    QBResources::clearResources();
    QBResources* second = QBResources::shareResouces();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getFirstItems().size(), 2u);
    QBResources::clearResources();
}

TEST_F(SupportKitRecordsTest, TheShopViewShrinksAwayOnBack) {
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    // This reference keeps the view alive after it leaves the scene, so its parent can still be
    // read at the end.
    engine::RefPtr<QBShopView> view(QBShopView::spriteWithFileName("Uicommon/bj_bj_1.jpg"));
    ASSERT_TRUE(view);
    view->setPosition(160, 240);
    scene->addChild(view.get());
    step();
    for (int tag = QBShopView::kFirstButtonTag; tag < QBShopView::kFirstButtonTag + QBShopView::kButtonCount; ++tag) {
        SCOPED_TRACE(tag);
        auto* item = dynamic_cast<engine::MenuItem*>(findByTag(view.get(), tag));
        ASSERT_NE(item, nullptr);
        tapNode(item);  // does nothing
    }
    EXPECT_EQ(view->getParent(), scene);
    // Entering again adds nothing more.
    const std::size_t menus = view->getChildrenCount();
    // Passing false removes the view without cleanup. Adding it again runs its entry code a second
    // time, which must not build a second set of buttons.
    scene->removeChild(view.get(), false);
    scene->addChild(view.get());
    EXPECT_EQ(view->getChildrenCount(), menus);

    engine::Sprite* back = findByPicture(view.get(), "ui_fh_btn.png");
    ASSERT_NE(back, nullptr);
    tapNode(back);
    // The view first swells to about 1.1 and then shrinks. By 0.35 seconds after the tap it has
    // left its parent.
    stepSeconds(0.1);
    EXPECT_NEAR(view->getScale(), 1.1f, 0.02f);
    stepSeconds(0.25);
    EXPECT_EQ(view->getParent(), nullptr);
}

}  // namespace
