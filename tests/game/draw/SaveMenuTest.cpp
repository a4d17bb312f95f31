// The save menu and the background selector: each button's report, nothing without a
// listener, and the selected segment disabled.
#include "DrawTest.h"

#include "draw/DrawBgTypeSegmentedControl.h"
#include "draw/DrawSaveMenu.h"
#include "draw/JXMenuControlButton.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {

using engine::Point;
using namespace PimradDraw;

// Drives the save menu and the background selector with simulated taps and the back key. Every
// callback of this listener appends its own word to one list, so a single comparison checks which
// selectors fired, how often and in what order. The menu tests open the menu through the fixture,
// with or without the listener wired up. The selector test builds its control by hand and connects
// the listener halfway through.
struct Listener : engine::Ref {
    std::vector<std::string> reports;
    void close(engine::Ref*) { reports.push_back("close"); }
    void album(engine::Ref*) { reports.push_back("album"); }
    void twitter(engine::Ref*) { reports.push_back("twitter"); }
    void facebook(engine::Ref*) { reports.push_back("facebook"); }
    void mail(engine::Ref*) { reports.push_back("mail"); }
    void changed(engine::Ref*) { reports.push_back("changed"); }
    void sysAlbum(engine::Ref*) { reports.push_back("sysAlbum"); }
};

class SaveMenuTest : public draw_testing::DrawTest {
protected:
    // The menu is wired before it joins the running scene, and one step passes before any test
    // sends touches. Without the listener, the selectors stay unset as well, which lets a test add
    // the listener alone later.
    DrawSaveMenu* openMenu(bool withListener) {
        engine::Scene* scene = runEmptyScene();
        DrawSaveMenu* menu = DrawSaveMenu::create();
        if (withListener) {
            menu->setListener(&listener);
            menu->setCloseSelector(engine::menuSelector(&Listener::close));
            menu->setSaveToAlbumSelector(engine::menuSelector(&Listener::album));
            menu->setShareToTwitterSelector(engine::menuSelector(&Listener::twitter));
            menu->setShareToFacebookSelector(engine::menuSelector(&Listener::facebook));
            menu->setShareWithMailSelector(engine::menuSelector(&Listener::mail));
        }
        scene->addChild(menu);
        step();
        return menu;
    }
    // The four share buttons, in child order (album, Twitter, Facebook, mail).
    static std::vector<JXMenuControlButton*> shareButtons(DrawSaveMenu* menu) {
        std::vector<JXMenuControlButton*> out;
        // The z order separates the share buttons from any other child of the same button class,
        // so only children at z order 0 count. Their order in the result is the order the tests
        // tap them in.
        for (const auto& child : menu->getChildren())
            if (auto* b = dynamic_cast<JXMenuControlButton*>(child.get()); b && b->getZOrder() == 0)
                out.push_back(b);
        return out;
    }
    Listener listener;
};

TEST_F(SaveMenuTest, EachButtonReportsItsOwnSelector) {
    DrawSaveMenu* menu = openMenu(true);
    const auto buttons = shareButtons(menu);
    ASSERT_EQ(buttons.size(), 4u);
    for (auto* b : buttons) tapNode(b);
    // The back key reports through the close selector, so it adds the fifth entry without a close
    // button being tapped.
    input().pressBack();
    EXPECT_EQ(listener.reports,
              (std::vector<std::string>{"album", "twitter", "facebook", "mail", "close"}));
    // A 2 x 2 grid, 40 apart, centred 50 below the layer's centre.
    const engine::Size B = buttons[0]->getContentSize();
    // With a button 100 wide, the left centre is at 160 - 20 - 50 = 90 and the right one at 230,
    // which leaves the gap from 140 to 180. Vertically the gap runs from 170 to 210, whose middle
    // 190 is 50 below 240.
    EXPECT_EQ(buttons[0]->getPosition(), Point(160 - 20 - B.width / 2, 240 + 20 + B.height / 2 - 50));
    EXPECT_EQ(buttons[3]->getPosition(), Point(160 + 20 + B.width / 2, 240 - 20 - B.height / 2 - 50));
    EXPECT_EQ(menu->getParent() != nullptr, true);  // it never removes itself
}

TEST_F(SaveMenuTest, WithoutAListenerNothingIsReported) {
    DrawSaveMenu* menu = openMenu(false);
    // The first round has neither listener nor selectors and the second has only the listener, so
    // both halves must be present before anything is reported.
    for (auto* b : shareButtons(menu)) tapNode(b);
    input().pressBack();
    menu->setListener(&listener);  // a listener but no selectors
    for (auto* b : shareButtons(menu)) tapNode(b);
    input().pressBack();
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(SaveMenuTest, TheBackgroundSelectorShowsTheSelectedSegmentDisabled) {
    engine::Scene* scene = runEmptyScene();
    DrawBgTypeSegmentedControl* control = DrawBgTypeSegmentedControl::create();
    control->setPosition(20, 100);
    scene->addChild(control);
    step();
    EXPECT_EQ(control->getContentSize(), engine::Size(266, 54));
    EXPECT_EQ(control->getSelectedIndex(), 0);
    // The disabled state doubles as the mark of the current segment, so exactly one of these two
    // buttons is enabled.
    EXPECT_FALSE(control->getPureColorButton()->isEnabled());
    EXPECT_TRUE(control->getImageButton()->isEnabled());

    tapNode(control->getImageButton());  // no listener: selects, reports nothing
    EXPECT_EQ(control->getSelectedIndex(), 1);

    control->setListener(&listener);
    control->setValueChangedSelector(engine::menuSelector(&Listener::changed));
    control->setSysAlbumCallSelector(engine::menuSelector(&Listener::sysAlbum));
    tapNode(control->getImageButton());  // selected: disabled, nothing
    EXPECT_TRUE(listener.reports.empty());
    // Going back from index 1 to 0 is a real change, so it reports once.
    tapNode(control->getPureColorButton());
    EXPECT_EQ(listener.reports, std::vector<std::string>{"changed"});
    EXPECT_FALSE(control->getPureColorButton()->isEnabled());
    EXPECT_TRUE(control->getImageButton()->isEnabled());
    // The system album button is an action and not a segment: it reports through its own selector
    // and leaves the selected index alone.
    tapNode(control->getSysAlbumButton());
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"changed", "sysAlbum"}));
    EXPECT_EQ(control->getSelectedIndex(), 0);
}

}  // namespace
