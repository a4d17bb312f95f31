// The first screen: the animated title, Start (to the cake hall), the mini-games, more
// apps, the music switch and the cross-promotion badge.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "foundation/QBIAPScene.h"

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class QBBgLayer;

class CK_StartScene : public QBIAPScene {
public:
    // The background, the start layer and its two corner layers; null when a part cannot
    // be made.
    static engine::Scene* scene();
    static CK_StartScene* create();
    bool init() override;

    // Button handlers.
    void toStart(engine::Ref* sender);
    void toMini(engine::Ref* sender);
    void toMore(engine::Ref* sender);
    // Music on and off; the choice lasts for the process, not across launches.
    void toMusic(engine::Ref* sender);
    void openZolqClick(engine::Ref* sender);

    engine::MenuItemImage* getStartItem() const { return startItem; }
    engine::MenuItemImage* getMoreItem() const { return moreItem; }
    engine::MenuItemImage* getMusicItem() const { return musicItem; }
    engine::MenuItemImage* getMiniItem() const { return miniItem; }
    engine::Sprite* getTitle() const { return titleSprite; }
    engine::Layer* getRightBottomLayer() const { return rightBottomLayer.get(); }
    engine::Layer* getLeftBottomLayer() const { return leftBottomLayer.get(); }
    QBBgLayer* getBackgroundLayer() const { return backgroundLayer; }

    // The Start button's move-in to the hall.
    static constexpr float kToHallSeconds = 0.3f;

private:
    // `item` alone in a menu at the origin, added to `parent` at z.
    void addAlone(engine::Node* parent, engine::MenuItemImage* item, int z);

    QBBgLayer* backgroundLayer = nullptr;  // a child of the scene, not retained here
    engine::Sprite* titleSprite = nullptr;
    // Shared with the scene, which adds them.
    engine::RefPtr<engine::Layer> rightBottomLayer;
    engine::RefPtr<engine::Layer> leftBottomLayer;
    engine::MenuItemImage* startItem = nullptr;
    engine::MenuItemImage* moreItem = nullptr;
    engine::MenuItemImage* musicItem = nullptr;
    engine::MenuItemImage* miniItem = nullptr;
    engine::Menu* lastMenu = nullptr;
};
