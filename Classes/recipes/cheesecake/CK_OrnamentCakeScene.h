// The decorate step of the cheesecake and the fruit cakes, and the model of the decorate
// family: tab buttons open grid pickers whose cells from the third on stay locked until
// the cake's topping set is bought; a jam is rubbed in through a render texture, toppings
// are dragged into place and stamped; Undo returns to the plain cake; Next pays the reward
// through the tool bar, waits for the purse, shows the finish dialog, and its OK hands the
// background, the plate and the flattened cake to the display scene.
//
// How a look-alike decorate step plugs in: pass its own DecorateLook (tabs, cells, what a
// cell makes, the cake pictures by type) to the constructor and make its scene()
// `return sceneOf<MyStep>();`; where its flow differs, override the virtual stages and
// hooks (buildCake, backgroundPicture, undoShownByTab, what a pick does, the hand-over).
// Every handler a look-alike adds checks isDecorating() first: a touch begun before Next
// and lifted after it does nothing.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "foundation/QBScrollViewDelegate.h"
#include "hall/CH_CommonTopToolBarDelegate.h"
#include "hall/CH_FinishGetCoinsDialogDelegate.h"
#include "recipes/common/RecipeStepScene.h"

#include <string>

namespace engine {
class Menu;
class RenderTexture;
class Sprite;
}  // namespace engine

class CH_FinishGetCoinsDialog;
class QBBgLayer;
class KRTouchableSprite;

// One tab of the row and the picker it opens.
struct DecorateTab {
    const char* picture;      // on the tab button
    bool shown;
    int cells;
    const char* cellPattern;  // a picker cell's picture, one %d
    int cellFirstNumber;      // the %d of cell 0
    const char* resultPattern;  // what a picked cell makes, %d = its 1-based number
};

struct DecorateCakePicture {
    int cakeType;
    const char* picture;
};

struct DecorateLook {
    DecorateTab tabs[4];            // tags 1000 to 1003, kinds 1 to 4
    const DecorateCakePicture* cakes;  // by cake type
    int cakeCount;
    const char* defaultCake;        // every other type
    const char* plate;
    int lockStart;                  // the first locked cell of every picker; -1: the quarter rule
    // Where the look-alike steps place things differently; the defaults are the cheesecake's.
    engine::Point platePosition{0.5f, 0.25f};
    const char* tabNormal = "Uicommon/slx_kdt.png";
    const char* tabSelected = "Uicommon/slx_kdtx.png";
    engine::Point tabMenuPosition{0.4f, 0.69f};
    float tabPaddingAdjust = 0;     // added to the even padding of the tab row
    const char* buttonSound = "main_button.wav";  // a tab or a cell pressed
    int firstTabTag = 1000;         // the tab buttons' tags run on from it
};

class CK_OrnamentCakeScene : public RecipeStepScene,
                             public KRTouchableSpriteDelegate,
                             public QBScrollViewDelegate,
                             public CH_CommonTopToolBarDelegate,
                             public CH_FinishGetCoinsDialogDelegate {
public:
    enum class Stage { Decorating, Rewarding, Finished, HandedOver };

    static const DecorateLook kCheesecakeLook;
    static constexpr int kFirstTabTag = 1000;
    static constexpr int kLockBadgeTag = 4000;
    static constexpr int kJamTextureTag = 1000000;
    static constexpr int kJamPictureTag = 1000001;
    static constexpr int kStampTextureTag = 2000000;

    // The scene layer z 1, adLayer z 3, tabLayer z 2, mainLayer z 1, buttonLayer z 2,
    // topLayer z 4, the tool bar z 5; the background lives in mainLayer.
    static engine::Scene* scene();
    static CK_OrnamentCakeScene* create();
    // The factory of scene() for a look-alike step: `return sceneOf<MyStep>();`. A non-null
    // `sceneBackground` goes into the scene at z 0 first and becomes backgroundLayer.
    template <class Step>
    static engine::Scene* sceneOf(const char* sceneBackground = nullptr) {
        engine::TextureCache::instance().removeUnusedTextures();
        return assemble(engine::createObject<Step>(), sceneBackground);
    }
    explicit CK_OrnamentCakeScene(const DecorateLook& look = kCheesecakeLook) : look(look) {}
    ~CK_OrnamentCakeScene() override;

    bool init() override;
    void onEnter() override;

    // Only a move rubs, and only while a jam is being painted.
    void ccTouchesBegan(const engine::TouchSet&) override {}
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet&) override {}
    void ccTouchesCancelled(const engine::TouchSet&) override {}

    // The finish dialog's OK.
    void transitionNextScene() override;

    // The picker's questions.
    int numberOfCellInScrollView(QBScrollView*) override { return pickerCellCount; }
    int numberOfCellInARow(QBScrollView*) override { return pickerCellsPerRow; }
    engine::Size sizeOfCellInScrollView(QBScrollView*) override { return pickerCellSize; }
    QBMenuLockItemImage* itemInScrollViewAtIndex(QBScrollView* view, int index) override;
    void clickCloseButtonScrollView() override {}

    // A topping follows the finger by itself.
    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite*) override {}
    void didEndMovingSprite(KRTouchableSprite*) override {}

    // Menu selectors.
    void selectToolMenuItemMenuCallFunc(engine::Ref* item);
    void selectCellInScrollItemMenuCallFunc(engine::Ref* item);
    void swapToNextScene(engine::Ref* sender = nullptr) override;
    // The Undo button: unDoToClearRenderTexture while decorating, nothing after Next.
    void selectUndoMenuItemCallFunc(engine::Ref* sender);
    virtual void unDoToClearRenderTexture(engine::Ref* sender = nullptr);
    // The tool bar's award is in the purse: the materials used up and the cake marked made
    // in the same flush.
    void onToolBarAwardPaid() override;
    // The reward wait's poll, every 1/60 s.
    void progressUpdate(float dt);

    // The cake picture of a cake type (the plain cake Undo brings back).
    const char* getCakeJamFileName(int cakeType) const;

    Stage getStage() const { return stage; }
    bool isDecorating() const { return stage == Stage::Decorating; }
    engine::Layer* getCakeLayer() const { return cakeLayer.get(); }
    engine::Layer* getTabLayer() const { return tabLayer.get(); }
    engine::Layer* getToppingLayer() const { return toppingLayer.get(); }
    engine::RenderTexture* getJamTexture() const { return jamTexture; }
    engine::RenderTexture* getStampTexture() const { return stampTexture; }
    engine::Sprite* getPlateSprite() const { return plateSprite; }
    KRTouchableSprite* getPendingTopping() const { return pendingTopping; }
    engine::Menu* getUndoMenu() const { return undoMenu; }
    bool isJamPaintingOn() const { return jamPaintingOn; }
    int getTargetCoins() const { return targetCoins; }
    int getRewardCoins() const { return rewardCoins; }
    CH_FinishGetCoinsDialog* getFinishDialog() const { return finishDialog; }

protected:
    // The scene around a made layer (null when it is missing).
    static engine::Scene* assemble(CK_OrnamentCakeScene* layer, const char* sceneBackground = nullptr);

    // Not used: Next pays the reward and the finish dialog leads on.
    engine::Scene* nextStepScene() override { return nullptr; }

    virtual void loadingUIContentController();
    virtual void createTopToolMenuItems();
    virtual void initRenderTextureLayer();
    // The jam chosen last goes under the texture, the one before is baked into it.
    virtual void changedJamRenderTexture();
    // The pending topping, if any, becomes part of the stamps.
    virtual void changedExtraDessertRenderTexture();
    virtual void changeMainLayerBG(int index);
    // What a picked open cell of `kind` with 1-based number `n` does.
    virtual void pickCell(int kind, int n);
    // After a locked cell's pick has offered the topping set.
    virtual void pickedLockedCell(int /*kind*/) {}

    // Where a look-alike step differs (the cheesecake's answers in the base):
    // the cake sprite by cake type in cakeLayer, before the textures are made;
    virtual void buildCake();
    // the background picture in mainLayer, which Undo brings back;
    virtual const char* backgroundPicture() const;
    // whether a tab tap shows Undo (otherwise every cell pick does, locked ones included);
    virtual bool undoShownByTab() const { return true; }
    // when no tab tap shows it, whether a locked cell's pick shows Undo too;
    virtual bool undoShownByLockedPick() const { return true; }
    // what the cake texture starts from (the cake, drawn in and then taken out);
    virtual void bakeCakeIntoTexture();
    // the display scene the finished cake is handed to.
    virtual engine::Scene* displayScene(engine::RenderTexture* flattened);
    // whether init made the textures the step needs.
    virtual bool texturesReady() const;
    // A draggable topping at `start` in toppingLayer, pending until it is stamped.
    void addPendingTopping(const std::string& picture, engine::Point start);
    // The stamps' texture of the design size in toppingLayer, hidden until the first stamp.
    void makeStampTexture();

    std::string picturePath(const char* pattern, int n) const;

    const DecorateLook& look;
    Stage stage = Stage::Decorating;
    engine::Size designSize;

    int pickerCellCount = 0;
    int pickerCellsPerRow = 4;
    engine::Size pickerCellSize{80, 80};
    const char* pickerCellPictureFormat = nullptr;
    int pickerCellFirstNumber = 0;
    int pickerCellTagBase = 10000;

    engine::RefPtr<engine::Layer> cakeLayer;
    engine::Sprite* plateSprite = nullptr;  // owned by mainLayer
    engine::Sprite* cakeSprite = nullptr;   // owned by cakeLayer until drawn into the jam texture
    engine::RefPtr<engine::Layer> toppingLayer;
    engine::RefPtr<engine::Layer> tabLayer;
    engine::RefPtr<engine::Layer> topLayer;
    QBBgLayer* backgroundLayer = nullptr;  // owned by mainLayer until handed over
    int lockStart = 2;
    engine::RenderTexture* jamTexture = nullptr;  // owned by cakeLayer
    engine::RefPtr<engine::RenderTexture> scratchTexture;  // never in the scene
    engine::RefPtr<engine::Sprite> brushSprite;            // never in the scene
    engine::Sprite* jamSprite = nullptr;  // owned by cakeLayer
    bool jamPaintingOn = false;
    std::string chosenJamPicture;
    std::string previousJamPicture;
    int pickedKind = 0;
    int tabKind = 0;
    KRTouchableSprite* pendingTopping = nullptr;  // owned by toppingLayer
    engine::RenderTexture* stampTexture = nullptr;  // owned by toppingLayer
    engine::Menu* undoMenu = nullptr;               // owned by buttonLayer
    int cakeType = 0;
    int targetCoins = 0;
    int rewardCoins = 0;
    CH_FinishGetCoinsDialog* finishDialog = nullptr;  // owned by the running scene
};
