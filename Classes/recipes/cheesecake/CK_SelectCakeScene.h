// A chooser of six cheesecakes that no road of the game opens: the pick is kept in the
// game state and Next leads to the cheesecake's mixing step.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "foundation/QBIAPScene.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class CK_SelectCakeScene : public QBIAPScene {
public:
    // "PopCake/zl_bgt_bgt_6.png" behind the scene layer and its three sub-layers; null
    // when a part cannot be made.
    static engine::Scene* scene();
    static CK_SelectCakeScene* create();
    bool init() override;
    void onEnter() override;

    // A cake button: the check mark moves onto it, Next shows, the pick is stored.
    void menuCallback(engine::Ref* item);
    // To the mixing step, sliding in from the right over 0.5 s.
    void nextScene(engine::Ref* sender);
    // Only the button sound.
    void backToHomeScene(engine::Ref* sender);

    engine::MenuItemImage* getCakeItem(int index) const { return cakeItems[index]; }
    engine::MenuItemImage* getNextItem() const { return nextItem; }
    engine::MenuItemImage* getBackItem() const { return backItem; }
    engine::Sprite* getCheckMark() const { return checkMark; }

    static constexpr int kCakeCount = 6;
    static constexpr int kFirstCakeTag = 10000;
    static constexpr float kNextSeconds = 0.5f;

private:
    // `item` alone in a menu at the origin of `parent`.
    static void addAlone(engine::Node* parent, engine::MenuItemImage* item);

    // Shared with the scene, which adds them.
    engine::RefPtr<engine::Layer> topLayer;     // middle top: Back
    engine::RefPtr<engine::Layer> cornerLayer;  // right bottom: Next
    engine::RefPtr<engine::Layer> cakeLayer;    // middle bottom: the six cakes
    engine::MenuItemImage* cakeItems[kCakeCount] = {};
    engine::MenuItemImage* nextItem = nullptr;
    engine::MenuItemImage* backItem = nullptr;
    engine::Sprite* checkMark = nullptr;  // a child of the picked button
};
