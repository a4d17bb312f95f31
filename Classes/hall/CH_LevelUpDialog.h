// The modal pop-up that sells the next level for coins: current and next level, the cake
// the next level brings, the buy button with its price, and the celebration after a buy.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
class MenuItemImage;
class MenuItemSprite;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

class KRLevelUpDialogDelegate;

class CH_LevelUpDialog : public engine::Layer {
public:
    static CH_LevelUpDialog* create();
    bool init() override;
    void onEnter() override;

    // Not owned; told once, after the dialog has left its parent.
    void setLevelUpDialogDelegate(KRLevelUpDialogDelegate* listener) { delegate = listener; }

    // The buy button: with too few coins the coins-not-enough dialog opens above; otherwise
    // "My_Level" is raised, the purse pays the price and the celebration runs for 2.3 s.
    void uplevelMenuCallback(engine::Ref* sender);
    // The close button: a 0.3 s closing animation, then removeAlert.
    void closeAlertCallback(engine::Ref* sender);
    // Leaves the parent, then tells the listener whether a level was bought.
    void removeAlert();
    // No button uses it: the closing animation, then the listener hears that coins are
    // wanted, unless a level was bought.
    void buyCoinsCallback(engine::Ref* sender);
    void removeAlertToBuyCoins();

    int getPrice() const { return price; }
    bool isSuccess() const { return success; }
    engine::Sprite* getPanel() const { return panel; }
    engine::MenuItemSprite* getBuyItem() const { return buyItem; }
    engine::MenuItemImage* getCloseItem() const { return closeItem; }
    engine::Sprite* getFinger() const { return finger; }
    engine::Layer* getCelebrationLayer() const { return celebrationLayer; }

    // From the buy to removeAlert.
    static constexpr float kCelebrationSeconds = 2.3f;

private:
    void buildLevelRow();
    void buildCake();
    void buildBuyButton();
    void buildFinger();
    void celebrate();
    void playCloseAnimation(engine::SelCallFunc done);

    engine::Size designSize;
    engine::Sprite* panel = nullptr;
    engine::LayerColor* dimLayer = nullptr;
    engine::MenuItemImage* closeItem = nullptr;
    engine::MenuItemSprite* buyItem = nullptr;
    int coins = 0;
    int price = 0;
    int level = 1;
    bool success = false;
    KRLevelUpDialogDelegate* delegate = nullptr;
    engine::Sprite* finger = nullptr;
    QBUI::QBPopLayer* popLayer = nullptr;
    engine::Layer* celebrationLayer = nullptr;
};
