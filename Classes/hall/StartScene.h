// The test menu: twenty buttons, one per cake type, each entering that type's recipe line
// at its first step with the presets the shop would have made. No road of the game opens
// it; the desktop host can start on it.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "foundation/QBIAPScene.h"

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
}  // namespace engine

class StartScene : public QBIAPScene {
public:
    // "Uicommon/bj_bj_1.jpg", the menu layer and the empty head-up layer, in that order;
    // null when a part cannot be made.
    static engine::Scene* scene();
    static StartScene* create();
    bool init() override;

    // Cake type = tag - 5000 + 1: its presets, then its line's first scene, sliding in
    // from the right (0.5 s for the cheesecake, 0.3 s for every other line).
    void menuCallBack(engine::Ref* item);
    // The more-apps page; no button calls it.
    void onMore(engine::Ref* sender);

    // The language key shown on the button of `tag`; null outside 5000..5019.
    static const char* keyForTag(int tag);
    static int cakeTypeForTag(int tag) { return tag - kFirstTag + 1; }
    // The slide into the first scene of `cakeType`.
    static float transitionSeconds(int cakeType) { return cakeType == 1 ? 0.5f : 0.3f; }

    engine::MenuItemImage* getItem(int index) const { return items[index]; }
    engine::Layer* getHeadUpLayer() const { return headUpLayer.get(); }

    static constexpr int kFirstTag = 5000;
    static constexpr int kItemCount = 20;

private:
    // The button's text: the language table's value of `key`, centred on the item.
    void addTextonItem(engine::MenuItemImage* item, const char* key);

    engine::RefPtr<engine::Layer> headUpLayer;  // shared with the scene, which adds it
    engine::MenuItemImage* items[kItemCount] = {};
};
