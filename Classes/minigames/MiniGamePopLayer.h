// The modal dimming layer that every mini-game overlay and pop-up stands on: it swallows
// each touch that reaches it, records that it was touched, and on request removes itself
// on the first touch. Sizes come from the mini-game design size.
#pragma once

#include "foundation/ModalPopLayer.h"
#include "minigames/MiniGamePopLayerCloseDelegate.h"

#include <initializer_list>

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {

// Ahead of every game layer and menu below the overlay.
constexpr int kMiniGamePopLayerTouchPriority = QBUI::kPopLayerTouchPriority;

class MiniGamePopLayer : public QBUI::ModalPopLayer, public MiniGamePopLayerCloseDelegate {
public:
    // Transparent black, window-sized, closing on a touch; null when it cannot be built.
    static MiniGamePopLayer* create();
    // The same with these children added in order (nulls skipped).
    static MiniGamePopLayer* create(std::initializer_list<engine::Node*> children);
    static MiniGamePopLayer* create(engine::Node* child);
    // A titled window: a background picture (in `scene`, fill-scaled at the window centre,
    // or in the layer), a title strip with a close item and a second item, and an icon.
    // Every argument may be null.
    static MiniGamePopLayer* create(const char* background, engine::Scene* scene, const char* title,
                                    const char* closeNormal, const char* closeSelected,
                                    const char* secondNormal, const char* secondSelected,
                                    const char* icon);

    bool init() override;
    virtual bool initWithChildren(std::initializer_list<engine::Node*> children);

    // Refused while the layer or an ancestor is hidden; else taken (after removing the
    // layer when self-dismissing), and `isTouched` set.
    bool ccTouchBegan(engine::Touch* touch) override;

    // Removes the layer; the node is not read.
    void closeView(engine::Node* node) override;

    // Replaces the title strip (anchor (0, 1) at the design's top-left corner).
    engine::Sprite* setTitleBackground(const char* path);
    // Replaces the icon at the title strip's centre; nothing without a strip.
    void setIcon(const char* path);
    void goBackCallBack(engine::Ref* sender);

    bool getIsTouched() const { return isTouched; }

private:
    engine::Sprite* titleBackground = nullptr;  // a child
    engine::Sprite* iconSprite = nullptr;       // a child of the title strip
    bool isTouched = false;
};

}  // namespace MINIGAMEUI
