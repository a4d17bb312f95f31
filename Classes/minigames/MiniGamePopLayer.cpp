// MINIGAMEUI::MiniGamePopLayer: the modal layer at the mini-game design size, the record of
// a touch, and the titled window.
#include "minigames/MiniGamePopLayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "minigames/MiniGameUtil.h"

namespace MINIGAMEUI {

// Builds the modal layer for mini-game overlays and can dress it as a titled window. The short
// create() forms end in initWithChildren(), which sets up the modal base before adding nodes. The
// long form starts from a plain layer and adds a background, a title strip, items and an icon,
// passing over what is null or cannot be loaded. The items and the icon live on the strip, so the
// strip comes first.
MiniGamePopLayer* MiniGamePopLayer::create() { return create({}); }

MiniGamePopLayer* MiniGamePopLayer::create(std::initializer_list<engine::Node*> children) {
    // The lambda carries the children into initialisation, which init() without arguments could
    // not do.
    return engine::createWith<MiniGamePopLayer>(
        [&](MiniGamePopLayer& layer) { return layer.initWithChildren(children); });
}

MiniGamePopLayer* MiniGamePopLayer::create(engine::Node* child) { return create({child}); }

MiniGamePopLayer* MiniGamePopLayer::create(const char* background, engine::Scene* scene, const char* title,
                                           const char* closeNormal, const char* closeSelected,
                                           const char* secondNormal, const char* secondSelected,
                                           const char* icon) {
    MiniGamePopLayer* layer = create();
    if (!layer) return nullptr;
    const engine::Size design = kMiniGameSizeDevice;
    if (background) {
        if (engine::Sprite* sprite = engine::Sprite::create(background)) {
            layer->setBackgroundSprite(sprite);
            // In a scene the picture is placed in window coordinates and belongs to the scene, so
            // removing the layer does not remove it. Without one it uses design coordinates and
            // goes with the layer.
            if (scene) {
                const engine::Size win = engine::Director::getInstance()->getWinSize();
                sprite->setPosition(win.width * 0.5f, win.height * 0.5f);
                sprite->setScale(MiniGameUtil::calculateFillScaleTimes(design));
                scene->addChild(sprite);
            } else {
                sprite->setPosition(design.width * 0.5f, design.height * 0.5f);
                layer->addChild(sprite);
            }
        }
    }
    if (title) {
        // Without a strip there is nothing to hold the items or the icon, so none are made and the
        // layer keeps its self-dismissal.
        if (engine::Sprite* strip = layer->setTitleBackground(title)) {
            const engine::Size stripSize = strip->getContentSize();
            engine::Menu* menu = nullptr;
            auto addItem = [&](const char* normal, const char* selected, bool atRight) {
                // Both items close the layer through the same callback. A missing selected picture
                // falls back to the normal one.
                engine::MenuItemImage* item = engine::MenuItemImage::create(
                    normal, selected ? selected : normal, layer,
                    engine::menuSelector(&MiniGamePopLayer::goBackCallBack));
                if (!item) return;
                const float halfWidth = item->getContentSize().width * 0.5f;
                // Puts the item flush with an edge: at a design width of 320, an item 40 wide gets
                // x 20 on the left or 300 on the right.
                item->setPosition(atRight ? design.width - halfWidth : halfWidth, stripSize.height * 0.5f);
                // The first item made creates the menu and the second joins it, so a strip without
                // items gets no menu.
                if (!menu) {
                    menu = engine::Menu::createWithItem(item);
                    menu->setPosition(0, 0);
                    strip->addChild(menu);
                } else {
                    menu->addChild(item);
                }
                // Reached only when an item exists, so a picture that fails to load leaves the
                // touch as a way to close.
                layer->setIsSelfDismiss(false);
            };
            if (closeNormal) addItem(closeNormal, closeSelected, false);
            if (secondNormal) addItem(secondNormal, secondSelected, true);
            if (icon) layer->setIcon(icon);
        }
    }
    return layer;
}

bool MiniGamePopLayer::init() { return initWithChildren({}); }

bool MiniGamePopLayer::initWithChildren(std::initializer_list<engine::Node*> children) {
    if (!initModal(kMiniGameSizeDevice)) return false;
    titleBackground = nullptr;
    iconSprite = nullptr;
    isTouched = false;
    for (engine::Node* child : children) {
        if (child) addChild(child);
    }
    return true;
}

void MiniGamePopLayer::closeView(engine::Node*) { removeFromParent(); }

void MiniGamePopLayer::goBackCallBack(engine::Ref*) { removeFromParent(); }

bool MiniGamePopLayer::ccTouchBegan(engine::Touch* touch) {
    // The base decides first; when it refuses the touch, isTouched stays as it was.
    if (!ModalPopLayer::ccTouchBegan(touch)) return false;
    isTouched = true;
    return true;
}

engine::Sprite* MiniGamePopLayer::setTitleBackground(const char* path) {
    if (titleBackground) {
        // The icon is a child of the strip and goes with it, so its pointer is cleared too;
        // otherwise setIcon() would act on a removed sprite.
        titleBackground->removeFromParentAndCleanup(true);
        titleBackground = nullptr;
        iconSprite = nullptr;
    }
    // The old strip is already gone here, so a null path simply clears the title.
    engine::Sprite* strip = path ? engine::Sprite::create(path) : nullptr;
    if (!strip) return nullptr;
    strip->setAnchorPoint(engine::Point(0, 1));
    strip->setPosition(0, kMiniGameSizeDevice.height);
    addChild(strip);
    titleBackground = strip;
    return strip;
}

void MiniGamePopLayer::setIcon(const char* path) {
    if (!titleBackground) return;
    if (iconSprite) {
        iconSprite->removeFromParentAndCleanup(true);
        iconSprite = nullptr;
    }
    engine::Sprite* icon = path ? engine::Sprite::create(path) : nullptr;
    if (!icon) return;
    const engine::Size size = titleBackground->getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    titleBackground->addChild(icon);
    iconSprite = icon;
}

}  // namespace MINIGAMEUI
