// Image menu item: loads its state pictures as sprites.
#include "engine/ui/MenuItemImage.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {
// Null for an empty name; `ok` turns false when a named picture is missing.
Sprite* load(const std::string& file, bool& ok) {
    // An empty name leaves `ok` alone, which is how a picture left out on purpose differs from one
    // that failed to load.
    if (file.empty()) return nullptr;
    Sprite* sprite = Sprite::create(file);
    // The flag is only ever cleared here, so a single one can collect the result of several loads.
    if (!sprite) ok = false;
    return sprite;
}
}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createObject<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Ref* target, SelMenuHandler selector) {
    // The empty name leaves the disabled slot null, so a disabled item goes on showing its normal
    // picture.
    return create(normal, selected, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target,
                                     SelMenuHandler selector) {
    return createWith<MenuItemImage>([&](MenuItemImage& item) {
        return item.initWithNormalImage(normal, selected, disabled, target, selector);
    });
}

bool MenuItemImage::init() {
    // A placeholder normal picture, replaced later through the setters.
    Sprite* empty = Sprite::create();
    // The base needs a normal picture to succeed, and it also creates the holder without which the
    // picture setters do nothing.
    return empty && initWithNormalSprite(empty, nullptr, nullptr, nullptr, nullptr);
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Ref* target,
                                        SelMenuHandler selector) {
    bool ok = true;
    Sprite* normalSprite = load(normal, ok);
    Sprite* selectedSprite = load(selected, ok);
    Sprite* disabledSprite = load(disabled, ok);
    // The second test catches an empty normal name, which load() lets through with `ok` still
    // true. Both run before the base initialiser, so a failed load leaves the item untouched.
    if (!ok || !normalSprite) return false;
    return initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector);
}

bool MenuItemImage::setNormalImageFile(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return false;
    // Also resizes the item, and with it the touch area, to the new picture.
    setNormalImage(sprite);
    return true;
}

bool MenuItemImage::setSelectedImageFile(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return false;
    // Seen at once if the item is selected; otherwise it stays hidden until then.
    setSelectedImage(sprite);
    return true;
}

bool MenuItemImage::setDisabledImageFile(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return false;
    // Appears only while the item is disabled and no selected picture is being shown.
    setDisabledImage(sprite);
    return true;
}

}  // namespace engine
