// The pages' top bar and its button.
#include "minigames/MiniGamePageBar.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameUtil.h"

// Makes the top bar of the full pages and sets its one button in the bar's own unscaled
// coordinates.
engine::Sprite* createMiniGamePageBar(const engine::Size& design) {
    engine::Sprite* bar = engine::Sprite::create(MiniGameUtil::getUICommonPath("gamebar1.png"));
    if (!bar) return nullptr;
    const engine::Size b = bar->getContentSize();
    bar->setPosition(design.width * 0.5f, design.height - b.height * 0.5f);
    bar->setScaleX(design.width / b.width);
    return bar;
}

engine::Menu* addMiniGamePageBarItem(engine::Sprite* bar, engine::MenuItem* item) {
    const engine::Size b = bar->getContentSize();
    // Half the item's width in from the end: on a 320 wide bar a 40 wide item sits at x 300, its
    // right edge at 320.
    item->setPosition(b.width - item->getContentSize().width * 0.5f, b.height * 0.5f);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    bar->addChild(menu);
    return menu;
}
