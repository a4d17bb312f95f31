// The head-up bar at the top of the hall, the shop and every cooking step: coins, level and
// level-up, Next and Back, the gift button to the mini-games, and the coin award of a cake.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "hall/KRLevelUpDialogDelegate.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class CH_CommonTopToolBarDelegate;
class KRImageLabelSprite;
class KRImageLabelSpriteFormated;

class CH_CommonTopToolBarLayer : public engine::Layer, public KRLevelUpDialogDelegate {
public:
    // showLevel: the level panel shows; lowered: the strip and Next stand 50 points lower and
    // the coins go to the left end; noBack: a transparent strip and no Back arrow. The hall
    // and the shop pass (true, false, false), the cooking steps (false, true, true). The
    // result of init is not checked, so the bar is never null.
    static CH_CommonTopToolBarLayer* create(CH_CommonTopToolBarDelegate* delegate, bool showLevel,
                                            bool lowered, bool noBack);
    ~CH_CommonTopToolBarLayer() override;
    // No screen calls these three. A bar of (showLevel, lowered, no Back) added to the
    // running scene at z 2; null without a running scene.
    static CH_CommonTopToolBarLayer* addToRunningScene(CH_CommonTopToolBarDelegate* delegate, bool showLevel);
    // The coin panel's position in world space; the origin when there is none.
    engine::Point getCoinPanelWorldPosition() const;
    // Stores the flag; the level-up item follows it below level 20.
    void setLevelUpEnabled(bool enabled);
    bool isLevelUpEnabled() const { return levelUpEnabled; }

    bool init() override;

    // KRLevelUpDialogDelegate: after a level was bought, the hall is told to rebuild.
    void upLevelSuccess() override;
    void upLevelFailureToBuyCoins() override {}
    void closeUpLevelDialog() override {}

    // With true, counts the ordered cake's reward into the purse; false only stores the flag.
    virtual void showCoinIncreaseAnimation(bool award);

    void setNextItemVisble(bool visible);
    void setMiniGameVisible(bool visible);
    // Hiding the level panel on a bar that is not lowered centres the coin panel.
    void setVisbleLeveUp(bool visible);
    // The observer of "NOTIFICATION_TOPBAR_REFRESH": coins counted to the purse in 0.3 s,
    // level and next price shown again.
    void refreshToolBar(engine::Ref* object = nullptr);

    // Button handlers.
    void clickNext(engine::Ref* sender);
    void clickBack(engine::Ref* sender);
    void clickAddCoins(engine::Ref* sender);
    void clickLevelUp(engine::Ref* sender);
    void showMiniGames(engine::Ref* sender);

    // What the owning scenes read (all owned by the scene graph; null when not made).
    engine::MenuItemImage* getNextItem() const { return nextItem; }
    engine::MenuItemImage* getBackItem() const { return backItem; }
    engine::MenuItemImage* getGiftItem() const { return giftItem; }
    engine::MenuItemImage* getLevelUpItem() const { return levelUpItem; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }
    engine::Sprite* getCoinPanel() const { return coinPanel; }
    engine::Sprite* getLevelPanel() const { return levelPanel; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }
    engine::Sprite* getFlyingCoin() const { return flyingCoin; }
    KRImageLabelSpriteFormated* getCoinLabel() const { return coinLabel; }
    KRImageLabelSprite* getLevelLabel() const { return levelLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    int getRewardGiven() const { return rewardGiven; }
    bool isAwarding() const;

    // Seconds from showCoinIncreaseAnimation(true) to the first award tick.
    static constexpr float kAwardDelay = 0.2f;

protected:
    // Registers the bar for "NOTIFICATION_TOPBAR_REFRESH".
    CH_CommonTopToolBarLayer(CH_CommonTopToolBarDelegate* delegate, bool showLevel, bool lowered,
                             bool noBack);
    // The coins one award pays: the reward of the ordered cake, read again on every tick.
    virtual int awardReward() const;
    // Counts one step of the award (shown on the label; the purse gets the whole reward
    // at the end, directly, without a notification).
    void awardTick(float dt);
    // One step; true (and the flying coin gone) once the whole reward is paid.
    bool payAwardStep();
    // The first tick, then the tick every frame until the reward is paid.
    void startAwardTicks(float dt);
    // The flying coin's fade-in, run beside its next flight.
    void startCoinFadeIn(engine::Node* coin);

private:
    void buildCoinPanel(float bgY);
    void buildLevelPanel();
    void showMaxLevel();
    void scaleCoinLabel(int digits);

    bool coinAward = false;
    engine::MenuItemImage* giftItem = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* flyingCoin = nullptr;
    int rewardGiven = 0;  // never reset: a second award on one bar pays nothing more
    // Counted on the label but not yet in the purse: a process ended mid-count keeps
    // neither the reward nor anything written with it.
    int awardUnpaid = 0;
    engine::Size designSize;
    float fitScale = 1.0f;
    float unitScale = 0.5f;
    engine::Layer* middleTopLayer = nullptr;
    engine::Layer* rightTopLayer = nullptr;
    engine::Layer* leftTopLayer = nullptr;
    bool showLevel = false;
    bool noBack = true;
    bool nextVisible = true;
    bool giftVisible = true;
    bool lowered = true;
    bool levelUpEnabled = true;
    KRImageLabelSpriteFormated* coinLabel = nullptr;
    KRImageLabelSprite* levelLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Label* levelUpLabel = nullptr;
    engine::Sprite* coinPanel = nullptr;
    engine::Sprite* levelPanel = nullptr;
    CH_CommonTopToolBarDelegate* delegate = nullptr;
    engine::MenuItemImage* backItem = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::MenuItemImage* levelUpItem = nullptr;
    engine::MenuItemImage* nextItem = nullptr;
};
