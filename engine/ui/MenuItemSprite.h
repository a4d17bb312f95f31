// A menu item shown by one of three pictures: normal, selected (while pressed or when
// code selects it) and disabled. Pictures are any coloured nodes, usually sprites, and
// may carry children. The item's own children are drawn above the pictures, or below
// them at negative z.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RGBAProtocol.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem, public RGBAProtocol {
public:
    // `selected` and `disabled` may be null; `normal` may not.
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SelMenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SelMenuHandler selector);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                      SelMenuHandler selector);

    // Replaceable at run time. The content size follows the normal picture; each
    // picture is placed by its lower-left corner at the item's origin.
    Node* getNormalImage() const { return normal_.get(); }
    virtual void setNormalImage(Node* image);
    Node* getSelectedImage() const { return selectedImage_.get(); }
    virtual void setSelectedImage(Node* image);
    Node* getDisabledImage() const { return disabled_.get(); }
    virtual void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // Colour and opacity go to every state picture; they read back from the normal one.
    const Color3B& getColor() const override;
    void setColor(const Color3B& color) override;
    uint8_t getOpacity() const override;
    void setOpacity(uint8_t opacity) override;

    // The pictures' holder is not one of the item's own children to remove.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

protected:
    // Shows the selected picture while selected, else the disabled one while disabled
    // (when there is one), else the normal one.
    void updateImagesVisibility();

private:
    void replace(RefPtr<Node>& slot, Node* image);

    // Holds the pictures: the item's first child at z 0, so that every other child at
    // z >= 0 is drawn above them and every child at z < 0 below, whatever is replaced.
    RefPtr<Node> pictures_;
    RefPtr<Node> normal_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabled_;
    Color3B color_ = kWhite;
    uint8_t opacity_ = 255;
};

}  // namespace engine
