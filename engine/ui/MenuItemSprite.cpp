// Sprite menu item: picture slots, their visibility by state, colour and opacity.
#include "engine/ui/MenuItemSprite.h"

namespace engine {

// Shows one of up to three pictures kept under a holder node of their own. Picture changes go
// through replace(), state changes through the overridden setters, and both end in
// updateImagesVisibility(), which leaves just the chosen picture visible. initWithNormalSprite
// must run first, since it creates the holder and the picture setters do nothing without it.
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target,
                                       SelMenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SelMenuHandler selector) {
    return createWith<MenuItemSprite>([&](MenuItemSprite& item) {
        return item.initWithNormalSprite(normal, selected, disabled, target, selector);
    });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SelMenuHandler selector) {
    if (!normal || !initWithTarget(target, selector)) return false;
    pictures_ = Node::create();
    if (!pictures_) return false;
    // The qualified call puts the holder under the item itself even if a subclass redirects
    // addChild.
    MenuItem::addChild(pictures_.get(), 0);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(RefPtr<Node>& slot, Node* image) {
    // Setting the same node again must not remove it with cleanup and add it back.
    if (slot.get() == image) return;
    if (slot) pictures_->removeChild(slot.get(), true);
    // Stored before the node is taken from its old parent, so the slot's reference keeps it alive
    // in between.
    slot = image;
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        // A node has one parent at a time; it is detached without cleanup because it is being
        // moved, not discarded.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        pictures_->addChild(image);
    }
    // A new picture may belong to a state that is not current and has to be hidden straight away.
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    // Null is ignored, so the normal picture can be replaced but not taken away; the other two
    // slots accept null and become empty.
    if (!image || !pictures_) return;
    replace(normal_, image);
    // Runs even when replace() returned early, so setting the same picture again picks up a
    // changed size.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    if (pictures_) replace(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    if (pictures_) replace(disabled_, image);
}

void MenuItemSprite::selected() {
    // The base sets the flag first, because the visibility update reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_.get();
    // A selected item without a selected picture falls through to the next test, so if it is also
    // disabled it shows the disabled picture.
    if (selected_ && selectedImage_) {
        shown = selectedImage_.get();
    } else if (!enabled_ && disabled_) {
        shown = disabled_.get();
    }
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

const Color3B& MenuItemSprite::getColor() const {
    if (auto* rgba = dynamic_cast<const RGBAProtocol*>(normal_.get())) return rgba->getColor();
    // Used when the normal picture has no colour, or before there is one, as the cast of a null
    // pointer is null.
    return color_;
}

// Only pictures already in their slots are coloured; replace() does not apply color_ to one set
// later.
void MenuItemSprite::setColor(const Color3B& color) {
    color_ = color;
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        // Empty slots need no check of their own, since casting null gives null.
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(image)) rgba->setColor(color);
    }
}

uint8_t MenuItemSprite::getOpacity() const {
    if (auto* rgba = dynamic_cast<const RGBAProtocol*>(normal_.get())) return rgba->getOpacity();
    return opacity_;
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (auto* rgba = dynamic_cast<RGBAProtocol*>(image)) rgba->setOpacity(opacity);
    }
}

void MenuItemSprite::removeChild(Node* child, bool cleanup) {
    if (child && child == pictures_.get()) return;
    MenuItem::removeChild(child, cleanup);
}

void MenuItemSprite::removeAllChildren() {
    // Works on a copy because removal changes the child list being walked; the copied references
    // also keep each child alive until the loop is done.
    for (const auto& child : std::vector<RefPtr<Node>>(getChildren())) {
        if (child.get() != pictures_.get()) MenuItem::removeChild(child.get(), true);
    }
}

}  // namespace engine
