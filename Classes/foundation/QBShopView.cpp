// QBShopView: its buttons are added once, on the first entering.
#include "foundation/QBShopView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace {
constexpr const char* kButtonFont = "Helvetica-Bold";
constexpr float kButtonFontSize = 16;
}  // namespace

QBShopView* QBShopView::spriteWithFileName(const char* file) {
    // The null test comes first, so initWithFile does not get a null name; the false result makes
    // the creation fail.
    return engine::createWith<QBShopView>([&](QBShopView& v) { return file && v.initWithFile(file); });
}

void QBShopView::onEnter() {
    engine::Sprite::onEnter();
    // onEnter runs again whenever the panel is put back into a running scene; the flag prevents a
    // second set of buttons on top of the first.
    if (buttonsAdded) return;
    buttonsAdded = true;
    const engine::Size size = getContentSize();

    engine::Menu* column = engine::Menu::create();
    if (!column) return;
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string text = "Item " + std::to_string(i + 1);
        engine::Label* normal = engine::Label::create(text, kButtonFont, kButtonFontSize);
        // The second label is the pressed look of the same text, greyed to 200 below so that a
        // press is visible.
        engine::Label* selected = engine::Label::create(text, kButtonFont, kButtonFontSize);
        if (!normal || !selected) continue;
        selected->setColor(engine::Color3B{200, 200, 200});
        auto* item = engine::MenuItemSprite::create(normal, selected, this,
                                                    engine::menuSelector(&QBShopView::buttonCallback));
        if (!item) continue;
        // Tags run from 1001 to 1004 for the texts "Item 1" to "Item 4", so tag minus
        // kFirstButtonTag is the 0-based index.
        item->setTag(kFirstButtonTag + i);
        column->addChild(item);
    }
    // The layout covers the items already in the menu, so it has to come after the loop.
    column->alignItemsVerticallyWithPadding(10);
    column->setPosition(size.width / 2, size.height / 2);
    addChild(column);

    if (auto* back = engine::MenuItemImage::create("ui_fh_btn.png", "ui_fh_btn1.png", this,
                                                   engine::menuSelector(&QBShopView::backCallback))) {
        engine::Menu* menu = engine::Menu::createWithItem(back);
        const engine::Size backSize = back->getContentSize();
        // Half the button's size is taken off both edges to put it flush in the top right corner:
        // on a 300 x 400 panel, a 40 x 30 button is centred at (280, 385). The menu's position of
        // 0, 0 keeps these in panel coordinates.
        back->setPosition(size.width - backSize.width / 2, size.height - backSize.height / 2);
        menu->setPosition(0, 0);
        addChild(menu);
    }
}

void QBShopView::buttonCallback(engine::Ref*) {}

void QBShopView::backCallback(engine::Ref*) {
    // The steps run one after another, 0.3 s in total; the removal has to be last, or the
    // shrinking would not be seen.
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.1f), engine::ScaleTo::create(0.2f, 0.1f),
                                        engine::RemoveSelf::create()}));
}
