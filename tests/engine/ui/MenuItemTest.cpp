// Menu items: activation and lifetime, which state picture shows, pictures replaced at
// run time under the item's own children, and image items made from files.
#include "EngineTest.h"

#include "engine/render/RGBAProtocol.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DrawContext.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"

#include <string>
#include <vector>

using namespace engine;
using testing_support::EngineTest;

namespace {

// Runs menu items without a real renderer and checks what they call and draw. Picture and Receiver
// write to the log of the running test through this pointer, which the fixture sets after the base
// set-up and clears after the base teardown. To learn which pictures an item shows, a test visits
// it with a context that draws nothing and reads the names back in drawing order. Activation tests
// read the same log for the callback's sender and for whether the item was still in the tree.
std::vector<std::string>* gLog = nullptr;

// A coloured picture that logs when it is drawn.
struct Picture : Node, RGBAProtocol {
    std::string name;
    Color3B color = kWhite;
    uint8_t opacity = 255;
    static Picture* make(const char* n, Size size = Size(30, 10)) {
        auto* p = createObject<Picture>();
        p->name = n;
        p->setContentSize(size);
        return p;
    }
    // Reached only when the picture is really visited, so a hidden state picture leaves no entry.
    void draw(DrawContext&) override { gLog->push_back(name); }
    const Color3B& getColor() const override { return color; }
    void setColor(const Color3B& c) override { color = c; }
    uint8_t getOpacity() const override { return opacity; }
    void setOpacity(uint8_t o) override { opacity = o; }
};

class NullContext : public DrawContext {
public:
    void drawTexture(const Texture2D&, const Rect&, const Size&, Color3B, uint8_t, BlendFunc) override {}
    void fillRect(const Rect&, Color3B, uint8_t, BlendFunc) override {}
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}
};

struct Receiver : Node {
    MenuItem* expected = nullptr;
    Node* removeOnCall = nullptr;
    void pressed(Ref* sender) {
        gLog->push_back(sender == expected ? "sender is the item" : "another sender");
        // This can destroy the holder, the parent of both the item and this receiver. The next
        // line still reads expected and the global log, so it depends on both objects outliving
        // the removal.
        if (removeOnCall) removeOnCall->removeFromParent();
        // Both still alive: the engine holds the item and the receiver for the call.
        gLog->push_back(expected->getParent() ? "item in the tree" : "item out of the tree");
    }
};

class MenuItemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        // The pointer stays valid through the base teardown, so anything that still logs there has
        // somewhere to write.
        EngineTest::TearDown();
        gLog = nullptr;
    }
    std::vector<std::string> drawn(Node* node) {
        // Entries left by earlier calls are dropped first, and the swap below leaves the log empty
        // again, so a result covers exactly one visit.
        log.clear();
        NullContext ctx;
        node->visit(ctx);
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

}  // namespace

TEST_F(MenuItemTest, ActivateCallsTheTargetWithTheSenderWhileEnabled) {
    // This scene is never run by the director, so the RefPtr is what keeps it alive when step()
    // drains the pool.
    RefPtr<Scene> scene = Scene::create();
    Node* holder = Node::create();
    scene->addChild(holder);
    auto* receiver = createObject<Receiver>();
    holder->addChild(receiver);
    MenuItem* item = MenuItem::create(receiver, menuSelector(&Receiver::pressed));
    holder->addChild(item);
    receiver->expected = item;
    EXPECT_EQ(item->getAnchorPoint(), Point(0.5f, 0.5f));

    item->setEnabled(false);
    item->activate();
    EXPECT_TRUE(log.empty());

    // The callback takes the item and its receiver out of the scene, their only owner.
    item->setEnabled(true);
    // Set only for the second activation; the disabled one above must not reach the receiver at
    // all.
    receiver->removeOnCall = holder;
    step();  // drains the pool: only the tree holds them now
    item->activate();
    // "out of the tree" shows that the holder was destroyed during the callback: only the holder
    // was removed from the scene, yet the item has already lost its parent.
    EXPECT_EQ(log, (std::vector<std::string>{"sender is the item", "item out of the tree"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuItemTest, ThePictureShownFollowsTheState) {
    // A state without its own picture falls back to the normal one. Selecting wins over being
    // disabled: after "disable" then "select" the selected picture shows.
    struct Case {
        const char* what;
        bool withSelected, withDisabled;
        std::vector<const char*> calls;  // "select", "unselect", "disable", "enable"
        const char* shown;
    } cases[] = {
        {"at first", true, true, {}, "normal"},
        {"selected", true, true, {"select"}, "selected"},
        {"unselected again", true, true, {"select", "unselect"}, "normal"},
        {"disabled with a disabled picture", true, true, {"disable"}, "disabled"},
        {"disabled without one", true, false, {"disable"}, "normal"},
        {"disabled and shown selected", true, true, {"disable", "select"}, "selected"},
        {"enabled again", true, true, {"disable", "enable"}, "normal"},
        {"selected without a selected picture", false, true, {"select"}, "normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuItemSprite* item = MenuItemSprite::create(
            Picture::make("normal"), c.withSelected ? Picture::make("selected") : nullptr,
            c.withDisabled ? Picture::make("disabled") : nullptr, nullptr, nullptr);
        // Copying into a std::string makes the comparisons below compare text; with const char*
        // they would compare addresses.
        for (std::string call : c.calls) {
            if (call == "select") item->selected();
            if (call == "unselect") item->unselected();
            if (call == "disable") item->setEnabled(false);
            if (call == "enable") item->setEnabled(true);
        }
        // The whole list is compared, so a second state picture drawn along with the right one
        // fails too.
        EXPECT_EQ(drawn(item), std::vector<std::string>{c.shown});
    }
}

TEST_F(MenuItemTest, ReplacedPicturesStayUnderTheItemsChildren) {
    MenuItemSprite* item =
        MenuItemSprite::create(Picture::make("normal"), Picture::make("selected"), nullptr, nullptr);
    item->addChild(Picture::make("badge"));
    // Order -1 puts the glow behind the state pictures, while the badge with the default order
    // comes after them.
    item->addChild(Picture::make("glow"), -1);
    EXPECT_EQ(drawn(item), (std::vector<std::string>{"glow", "normal", "badge"}));

    // The new picture is added later than the badge, so plain insertion order would draw it on
    // top; it has to keep the old picture's place.
    item->setNormalImage(Picture::make("new normal", Size(50, 30)));
    item->setSelectedImage(Picture::make("new selected"));
    // The item takes its size from the normal picture: 50 x 30, unchanged by the 30 x 10 selected
    // picture set after it.
    EXPECT_EQ(item->getContentSize(), Size(50, 30));
    EXPECT_EQ(drawn(item), (std::vector<std::string>{"glow", "new normal", "badge"}));
    item->selected();
    EXPECT_EQ(drawn(item), (std::vector<std::string>{"glow", "new selected", "badge"}));

    // Removing every child leaves the pictures in place.
    item->removeAllChildren();
    // The item is still selected from above, so the selected picture remains while glow and badge
    // are gone.
    EXPECT_EQ(drawn(item), (std::vector<std::string>{"new selected"}));
}

TEST_F(MenuItemTest, ImageItemsComeFromPictureFiles) {
    MenuItemImage* item =
        MenuItemImage::create("ui_gift.png", "ui_gift_1.png", "Uicommon/ui_cancel.png", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(48, 48));
    EXPECT_EQ(item->getAnchorPoint(), Point(0.5f, 0.5f));
    // A file that can't be loaded for the normal or the selected picture makes the whole creation
    // return null.
    EXPECT_EQ(MenuItemImage::create("missing.png", "ui_gift_1.png", nullptr, nullptr), nullptr);
    EXPECT_EQ(MenuItemImage::create("ui_gift.png", "missing.png", nullptr, nullptr), nullptr);
    EXPECT_NE(MenuItemImage::create("ui_gift.png", "", nullptr, nullptr), nullptr);

    item->setOpacity(0);
    item->setColor(Color3B{50, 50, 50});
    // Opacity and colour must reach all three pictures, including the ones not shown at the
    // moment, or a later state change would reveal the old look.
    for (Node* picture : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        auto* sprite = static_cast<Sprite*>(picture);
        EXPECT_EQ(sprite->getOpacity(), 0);
        EXPECT_EQ(sprite->getColor(), (Color3B{50, 50, 50}));
    }
    EXPECT_EQ(item->getOpacity(), 0);

    item->setEnabled(false);
    // Visibility is separate from opacity: the disabled picture counts as visible here although
    // its opacity is 0.
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());

    EXPECT_FALSE(item->setNormalImageFile("missing.png"));
    EXPECT_TRUE(item->setNormalImageFile("Uicommon/ui_cancel.png"));
    // The item is still disabled, so its size follows the new normal picture even while another
    // picture is shown.
    EXPECT_EQ(item->getContentSize(), Size(40, 40));
}
