// The hub of the game: the twenty cakes on the shelf with their level locks, the customer
// who jumps in and orders a cake, the tool bar, the hint arrows under Next and level-up,
// and the daily-bonus button.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "foundation/QBIAPScene.h"
#include "hall/CH_CommonTopToolBarDelegate.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

class CH_CommonTopToolBarLayer;
class KRBonusMenuItem;

class CH_CakeHallScene : public QBIAPScene, public CH_CommonTopToolBarDelegate {
public:
    // The hall with its background, customer, bonus and hint layers and the tool bar (Next
    // and the gift button hidden); null when a part cannot be made.
    static engine::Scene* scene();
    static CH_CakeHallScene* create();
    ~CH_CakeHallScene() override;

    bool init() override;
    // Every time the hall runs (also back from the mini-game hub): the hint arrows.
    void onEnter() override;
    // The first time only: the customer.
    void onEnterTransitionDidFinish() override;

    void onToolBarClickAddCoins() override {}
    void onToolBarUpgradeLevel() override {}
    // To the material shop, sliding in from the right.
    void onToolBarClickNext() override;
    // To the start scene, sliding in from the left.
    void onToolBarClickBack() override;

    void toMore(engine::Ref* sender);

    // Uniform over a to b (a when b < a) from arc4random.
    static int createRandomInt(int a, int b);

    // Observers.
    void coinsChangeRefresh(engine::Ref* object);
    void upgradeLevelRefresh(engine::Ref* object);
    // A bonus was taken: the button disabled (removed after the tenth), the reminders
    // rescheduled (cancelled after the tenth).
    void bonusButtonRefresh(engine::Ref* object);
    // The bonus button: the treasure boxes over the running scene.
    void showBonusLayer(engine::Ref* sender);

    // What tests and the factory read.
    CH_CommonTopToolBarLayer* getToolBar() const { return toolBar; }
    engine::Layer* getCustomerLayer() const { return customerLayer.get(); }
    engine::Layer* getHintLayer() const { return hintLayer.get(); }
    engine::Layer* getBonusLayer() const { return bonusLayer.get(); }
    KRBonusMenuItem* getBonusItem() const { return bonusItem; }
    engine::Array* getCakeIcons() const { return cakeIcons.get(); }
    engine::Sprite* getShelf() const { return shelf; }
    engine::Sprite* getBody() const { return body; }
    engine::Sprite* getEye() const { return eye; }
    engine::Sprite* getMouth() const { return mouth; }
    engine::Sprite* getBubble() const { return bubble; }
    engine::Sprite* getNextHintArrow() const { return nextHintArrow; }
    engine::Sprite* getLevelUpHintArrow() const { return levelUpHintArrow; }
    int getLevel() const { return level; }
    int getCustomerKind() const { return customerKind; }
    int getOrder() const { return order; }

    // The customer's jump to the counter.
    static constexpr float kJumpSeconds = 1.5f;

private:
    CH_CakeHallScene();
    void initCakes();
    void initpepole();
    void placeHintArrow(engine::Sprite* arrow, engine::Node* item);
    void palyZhaYanAnimation(float dt);
    void palySpeakAnimation(float dt);
    void speakEnd();
    void pepoleMoveEndCallBack();
    int chooseOrder() const;
    bool canAffordNextLevel(int forLevel) const;

    engine::Size designSize;
    float unitScale = 0.5f;
    // Shared with the scene, which adds them.
    engine::RefPtr<engine::Layer> customerLayer;
    engine::RefPtr<engine::Layer> hintLayer;
    engine::RefPtr<engine::Layer> bonusLayer;
    engine::RefPtr<engine::Array> cakeIcons;
    engine::Sprite* shelf = nullptr;
    int level = 1;  // as read when the shelf was built
    int customerKind = -1;
    int order = -1;
    engine::Sprite* body = nullptr;
    engine::Sprite* head = nullptr;
    engine::Sprite* eye = nullptr;
    engine::Sprite* mouth = nullptr;
    engine::Sprite* bubble = nullptr;
    CH_CommonTopToolBarLayer* toolBar = nullptr;  // a child of the scene
    engine::Sprite* nextHintArrow = nullptr;
    engine::Sprite* levelUpHintArrow = nullptr;
    KRBonusMenuItem* bonusItem = nullptr;  // in a menu on the bonus layer; null once removed
};
