// The ice-cream cakes' filling step (types 8 to 11), between the oven and the freezer. The
// player drags the scoop into the tub, which puts one ball of ice cream on it; letting go
// drops the ball on the cake and brings in the spreader carrying it; rubbing the spreader
// erases a cover over the cake and shows the filling. Two seconds after the first pick-up
// of the spreader the filling is complete and Next leads to the freezer.
//
// The step also carries a flavour chooser (a tab that opens a grid of ten flavours) that no
// screen opens: nothing calls createTopToolMenuItems, so the flavour is the order's.
#pragma once

#include "engine/base/RefPtr.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBScrollViewDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

class KRTouchableSprite;
namespace engine {
class Touch;
}

class IC_FillingIceCreamScene : public RecipeStepScene,
                                public KRTouchableSpriteDelegate,
                                public QBScrollViewDelegate,
                                public CH_CommonTopToolBarDelegate {
public:
    enum class Stage { ScoopWaiting, Scooped, Dropping, Spreading, Finishing, Done };

    static const NextButtonLook kNext;
    // The scoop's tip is this far above and right of its bottom-left corner.
    static constexpr float kScoopTipOffset = 40;
    // The tip scoops when it comes this near the tub's front.
    static constexpr float kScoopReach = 60;
    static constexpr float kFinishSeconds = 2;
    static constexpr int kFlavourCount = 10;
    static constexpr int kFlavourTabTag = 3001;

    // Background, the main and ad layers, the step layer, the tool bar at z 5.
    static engine::Scene* scene();
    static IC_FillingIceCreamScene* create();

    bool init() override;
    void onEnter() override;

    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;
    // Asked by nothing; allows nothing more or less.
    virtual void shouldSpriteMove(KRTouchableSprite*, engine::Touch*) {}

    // The flavour chooser: its tab, and the grid it opens (ten flavours, four a row).
    void createTopToolMenuItems();
    void selectToolMenuItemMenuCallFunc(engine::Ref* sender);
    void selectFlavourCellMenuCallFunc(engine::Ref* sender);
    int numberOfCellInScrollView(QBScrollView* view) override;
    int numberOfCellInARow(QBScrollView* view) override;
    engine::Size sizeOfCellInScrollView(QBScrollView* view) override;
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override;
    void clickCloseButtonScrollView() override;
    int getPictureNumber() const { return pictureNumber; }

    // The spreader has arrived: the ball goes onto it and rubbing may begin.
    void readyToPaint();
    void showNextItem();
    // The Next item's selector.
    void nextItemClick(engine::Ref* sender) { swapToNextScene(sender); }

    Stage getStage() const { return stage; }
    bool isScooped() const { return scooped; }
    bool isSpreadPending() const { return spreadPending; }
    KRTouchableSprite* getScoopSprite() const { return scoopSprite; }
    KRTouchableSprite* getSpreaderSprite() const { return spreaderSprite; }
    KRTouchableSprite* getIceCreamBall() const { return iceCreamBall; }
    engine::Sprite* getTubFront() const { return tubFront; }
    engine::Sprite* getTubIceCream() const { return tubIceCream; }
    engine::Sprite* getFilledCake() const { return filledCake; }
    engine::Sprite* getFilledCakeOverlay() const { return filledCakeOverlay; }
    engine::RenderTexture* getCoverTexture() const { return coverTexture; }
    // Where the tip of the scoop is, in the main layer.
    engine::Point scoopTip() const;

protected:
    const NextButtonLook& nextButtonLook() const override { return kNext; }
    engine::Scene* nextStepScene() override;
    // The freezer moves in over this step.
    engine::Scene* transitionTo(engine::Scene* next) override;

private:
    void scoopMoved();
    void dropBall();
    // The eraser drawn into the cover at the spreader's position.
    void rubWith(engine::Sprite* eraser);
    void startFinish();
    // The tub, the filling and its overlay in flavour `number`.
    void showFlavour(int number);

    Stage stage = Stage::ScoopWaiting;
    KRTouchableSprite* scoopSprite = nullptr;  // sprites owned by their parents
    engine::Sprite* tubBack = nullptr;
    engine::Sprite* tubIceCream = nullptr;
    engine::Sprite* mouldBack = nullptr;
    engine::Sprite* mouldFront = nullptr;
    engine::Sprite* tubFront = nullptr;
    KRTouchableSprite* spreaderSprite = nullptr;
    engine::Sprite* plateSprite = nullptr;
    engine::Sprite* filledCake = nullptr;
    engine::Sprite* filledCakeOverlay = nullptr;
    engine::RenderTexture* coverTexture = nullptr;  // owned by mainLayer
    KRTouchableSprite* iceCreamBall = nullptr;     // null until scooped
    // The two rub shapes, made once: the first pick-up's and every move's.
    engine::RefPtr<engine::Sprite> pickUpStamp;
    engine::RefPtr<engine::Sprite> rubStamp;
    int pictureNumber = 1;
    bool scooped = false;
    bool spreadPending = true;
};
