// CK_OrnamentCakeScene: tabs and locked pickers, jam rubbed in, toppings stamped, Undo, the
// reward wait and the hand-over to the display scene.
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "hall/DisplayScene.h"
#include "recipes/common/DecorateReward.h"
#include "recipes/common/DecorationLock.h"
#include "recipes/common/StepPictures.h"
#include "recipes/common/StepTextures.h"

#include <cstdio>

namespace {

// Decorates the cake through layered textures: the cake is baked into a jam texture, rubbing wipes
// holes in it that reveal the chosen jam picture below, and a dragged topping is stamped into a
// second texture later on. A tab press fills the picker settings, the picker builds its cells from
// them, and a cell's tag carries the choice back to pickCell(). `stage` gates the input, so the
// cake stops changing once Next is pressed. The finish dialog stays hidden until the coins have
// arrived, and the hand-over flattens cake and stamps into one texture for the display scene.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }

constexpr DecorateCakePicture kCheesecakePictures[] = {
    {12, "CheeseCake/amx_cm.png"},
    {13, "CheeseCake/amx_jz.png"},
    {14, "CheeseCake/amx_greentea.png"},
    {15, "CheeseCake/amx_mg.png"},
};

}  // namespace

// Cell pictures and result pictures are numbered separately. The first jam cell shows
// sl_dgys0.png, because that tab counts its cells from 0, yet it applies dgys0_d1.png, because
// results count from 1. The two topping tabs count both from 1.
const DecorateLook CK_OrnamentCakeScene::kCheesecakeLook = {
    {{"Uicommon/slx_bg.png", false, 0, nullptr, 0, nullptr},
     {"Uicommon/slx_jl.png", true, 6, "CheeseCake/sl_dgys%d.png", 0, "CheeseCake/dgys0_d%d.png"},
     {"Uicommon/slx_tg.png", true, 8, "Uicommon/sl_qkl_qkl_%d.png", 1, "Uicommon/zl_qkl_qkl_%d.png"},
     {"Uicommon/slx_zs.png", true, 8, "Uicommon/sl_sg_sg_%d.png", 1, "Uicommon/zl_sg_sg_%d.png"}},
    kCheesecakePictures,
    4,
    "CheeseCake/amx_yw.png",
    "CheeseCake/dp2.png",
    2};

CK_OrnamentCakeScene::~CK_OrnamentCakeScene() = default;

engine::Scene* CK_OrnamentCakeScene::scene() { return sceneOf<CK_OrnamentCakeScene>(); }

// The layer must have been through init() first: the sub-layers added here are made there and are
// used without a check. They become siblings of the layer in the scene, not its children, so their
// z values are compared with the layer's own.
engine::Scene* CK_OrnamentCakeScene::assemble(CK_OrnamentCakeScene* layer, const char* sceneBackground) {
    engine::Scene* scene = engine::Scene::create();
    if (!layer || !scene) return nullptr;
    if (sceneBackground) {
        QBBgLayer* background = QBBgLayer::layerWithFile(sceneBackground);
        if (!background) return nullptr;
        scene->addChild(background, 0);
        layer->backgroundLayer = background;
    }
    scene->addChild(layer, 1);
    scene->addChild(layer->adLayer.get(), 3);
    scene->addChild(layer->tabLayer.get(), 2);
    scene->addChild(layer->mainLayer.get(), 1);
    scene->addChild(layer->buttonLayer.get(), 2);
    scene->addChild(layer->topLayer.get(), 4);
    layer->addToolBar(scene, layer);
    return scene;
}

CK_OrnamentCakeScene* CK_OrnamentCakeScene::create() { return engine::createObject<CK_OrnamentCakeScene>(); }

bool CK_OrnamentCakeScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(true);
    setTouchEnabled(true);
    designSize = size;
    pickerCellTagBase = 10000;
    // Has to be set before the UI is built, because buildCake() picks the cake's picture by it;
    // designSize above is likewise needed for the scaling, the tab row and the textures.
    cakeType = GameSharedService::getGameInstance()->cakeType;
    loadingUIContentController();
    initRenderTextureLayer();
    return texturesReady();
}

bool CK_OrnamentCakeScene::texturesReady() const {
    return jamTexture && stampTexture && scratchTexture && brushSprite;
}

void CK_OrnamentCakeScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

std::string CK_OrnamentCakeScene::picturePath(const char* pattern, int n) const {
    if (!pattern) return std::string();
    // The pattern must take exactly one int. A name longer than 127 characters is cut short, and a
    // null pattern, as the background tab has, gives an empty string.
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

const char* CK_OrnamentCakeScene::getCakeJamFileName(int type) const {
    // The first match wins and an unlisted type falls back to the default: 13 gives amx_jz.png,
    // while 20 gives amx_yw.png. Undo also uses this to find the undecorated cake.
    for (int i = 0; i < look.cakeCount; ++i)
        if (look.cakes[i].cakeType == type) return look.cakes[i].picture;
    return look.defaultCake;
}

// --- building -------------------------------------------------------------------------

void CK_OrnamentCakeScene::loadingUIContentController() {
    QBUtilities::scaleLayerToLeftbottom(this, designSize);
    adLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftTop);
    tabLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftTop);
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftbottom);
    topLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftTop);
    QBUtilities::addAdvert(adLayer.get());

    changeMainLayerBG(1);
    createTopToolMenuItems();

    // Cake and toppings get separate layers at z 2 and 3, so a stamped topping lies over the jam
    // whichever was applied first, and the cake layer can be drawn by itself at the hand-over.
    cakeLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    mainLayer->addChild(cakeLayer.get(), 2);
    buildCake();

    plateSprite = StepPictures::sprite(look.plate);
    plateSprite->setPosition(at(look.platePosition.x, look.platePosition.y));
    mainLayer->addChild(plateSprite, 0);

    toppingLayer = engine::RefPtr<engine::Layer>(engine::Layer::create());
    mainLayer->addChild(toppingLayer.get(), 3);

    makeNextButton(true);
    engine::MenuItemImage* undo = engine::MenuItemImage::create(
        ui("ui_button_undo.png"), ui("ui_button_undo.png"), this,
        engine::menuSelector(&CK_OrnamentCakeScene::selectUndoMenuItemCallFunc));
    undoMenu = undo ? engine::Menu::createWithItem(undo) : engine::Menu::create();
    undoMenu->setPosition(at(0.1f, 0.055f));
    undoMenu->setVisible(false);
    buttonLayer->addChild(undoMenu);
}

void CK_OrnamentCakeScene::buildCake() {
    cakeSprite = StepPictures::sprite(getCakeJamFileName(cakeType));
    cakeSprite->setPosition(at(0.5f, 0.34f));
    cakeLayer->addChild(cakeSprite, 1);
}

const char* CK_OrnamentCakeScene::backgroundPicture() const { return ui("bj_bj_1.jpg"); }

void CK_OrnamentCakeScene::changeMainLayerBG(int index) {
    // An index outside 1 to 20 leaves the background as it is. The node is made by the first call
    // that succeeds and is only given a new picture after that.
    if (index < 1 || index > 20) return;
    const char* picture = backgroundPicture();
    if (!backgroundLayer) {
        backgroundLayer = QBBgLayer::layerWithFile(picture);
        if (backgroundLayer) mainLayer->addChild(backgroundLayer, 0);
    } else {
        backgroundLayer->setBackground(picture);
    }
}

void CK_OrnamentCakeScene::createTopToolMenuItems() {
    engine::Menu* menu = engine::Menu::create();
    float itemWidth = 0;
    for (int i = 0; i < 4; ++i) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            look.tabNormal, look.tabSelected, this,
            engine::menuSelector(&CK_OrnamentCakeScene::selectToolMenuItemMenuCallFunc));
        if (!item) continue;
        item->setTag(look.firstTabTag + i);
        const engine::Size itemSize = item->getContentSize();
        itemWidth = itemSize.width;
        StepPictures::childOf(item, look.tabs[i].picture, 0, {0.5f, 0.5f});
        // A hidden tab keeps its place in the row.
        item->setVisible(look.tabs[i].shown);
        menu->addChild(item);
    }
    menu->setPosition(at(look.tabMenuPosition.x, look.tabMenuPosition.y));
    // Four items leave five gaps, counting both edges. With a design width of 640 and items 100
    // wide, (640 - 400) / 5 gives 48 for each gap before the look's adjustment is added.
    menu->alignItemsHorizontallyWithPadding((designSize.width - 4 * itemWidth) / 5 + look.tabPaddingAdjust);
    tabLayer->addChild(menu);
}

void CK_OrnamentCakeScene::initRenderTextureLayer() {
    // The brush and the scratch texture are never added to a layer, so the RefPtr is what holds
    // them. jamTexture is a plain pointer and lives through its place in cakeLayer.
    brushSprite = engine::RefPtr<engine::Sprite>(StepTextures::eraser(ui("mouth.png")));
    jamTexture = StepTextures::designTexture(designSize);
    scratchTexture = engine::RefPtr<engine::RenderTexture>(StepTextures::designTexture(designSize));
    // Without a jam texture nothing further can be baked; texturesReady() then returns false and
    // init() fails with it.
    if (!jamTexture) return;
    cakeLayer->addChild(jamTexture, 10, kJamTextureTag);
    bakeCakeIntoTexture();
    makeStampTexture();
}

void CK_OrnamentCakeScene::bakeCakeIntoTexture() {
    if (!cakeSprite) return;
    StepTextures::drawInto(jamTexture, cakeSprite);
    // The sprite has to go once its pixels are in the texture. At z 1 it would cover the jam
    // picture at z -100, and rubbing would show plain cake instead of jam. The null pointer turns
    // a second call into a no-op.
    cakeSprite->removeFromParent();
    cakeSprite = nullptr;
}

void CK_OrnamentCakeScene::makeStampTexture() {
    stampTexture = StepTextures::designTexture(designSize);
    if (!stampTexture) return;
    // Stays hidden until changedExtraDessertRenderTexture() has stamped a first topping into it.
    stampTexture->setVisible(false);
    toppingLayer->addChild(stampTexture, 1, kStampTextureTag);
}

// --- tabs and the picker --------------------------------------------------------------

void CK_OrnamentCakeScene::selectToolMenuItemMenuCallFunc(engine::Ref* sender) {
    // A tab held across Next opens nothing under the finish dialog.
    if (!isDecorating()) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    const int index = item ? item->getTag() - look.firstTabTag : -1;
    // The index goes straight into look.tabs below, so a sender that is not a node (-1) or carries
    // a foreign tag must stop here.
    if (index < 0 || index > 3) return;
    // A step's tip says to open a tab; once one is opened it has served.
    hideTip();
    engine::SoundEngine::getInstance()->playEffect(look.buttonSound);
    jamPaintingOn = false;
    if (undoShownByTab()) undoMenu->setVisible(true);
    const DecorateTab& tab = look.tabs[index];
    tabKind = index + 1;
    pickerCellCount = tab.cells;
    pickerCellsPerRow = 4;
    pickerCellSize = engine::Size(80, 80);
    pickerCellPictureFormat = tab.cellPattern;
    pickerCellFirstNumber = tab.cellFirstNumber;
    // The tag packs tab and cell together. The third tab has kind 3 and base 30000, so its cell at
    // index 2 is tagged 30003; dividing by 10000 gives back kind 3, and the remainder 3 is the
    // cell's number counted from 1. A tab must therefore stay below 10000 cells.
    pickerCellTagBase = 10000 * tabKind;
    // Opening any tab settles the topping still being placed: it is stamped where it stands and
    // can't be dragged any more, so the next pick begins with none pending.
    changedExtraDessertRenderTexture();
    QBScrollView::showPopupScrollViewWithDelegate(this);
}

QBMenuLockItemImage* CK_OrnamentCakeScene::itemInScrollViewAtIndex(QBScrollView* view, int index) {
    QBMenuLockItemImage* cell = QBMenuLockItemImage::createLockItem(
        ui("ui_xzk_1.png"), ui("ui_xzk_2.png"), ui("ui_xzk_2.png"), this,
        engine::menuSelector(&CK_OrnamentCakeScene::selectCellInScrollItemMenuCallFunc));
    if (!cell) return nullptr;
    cell->setTag(pickerCellTagBase + index + 1);
    const std::string picture = picturePath(pickerCellPictureFormat, index + pickerCellFirstNumber);
    StepPictures::childOf(cell, picture.c_str(), 0, {0.5f, 0.5f});

    // The family's quarter rule is asked first, then this scene's fixed start replaces it.
    lockStart = QBUtilities::getBeginAddLockIndex(this, view, 0.25f);
    // A negative value in the look keeps the quarter rule's result; 0 counts as a real start and
    // replaces it.
    if (look.lockStart >= 0) lockStart = look.lockStart;
    DecorationLock::lockFrom(cell, cakeType, index, lockStart);
    return cell;
}

void CK_OrnamentCakeScene::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    auto* cell = dynamic_cast<QBMenuLockItemImage*>(sender);
    if (!cell || !isDecorating()) return;
    engine::SoundEngine::getInstance()->playEffect(look.buttonSound);
    QBScrollView::removePopScrollView();
    // Where opening a tab doesn't already show Undo, an unlocked pick does. A locked pick changes
    // nothing on the cake, so it shows Undo only if undoShownByLockedPick() asks for it.
    if (!undoShownByTab() && (undoShownByLockedPick() || !cell->isLocked)) undoMenu->setVisible(true);
    const int tag = cell->getTag();
    pickedKind = tag / 10000;
    // The picker is already closed by now. A locked cell leads to the dialog and returns before
    // pickCell(), so the cake, the jam and the background stay as they were.
    if (cell->isLocked) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            if (CH_GetAllToppingDialog* dialog = CH_GetAllToppingDialog::create(nullptr))
                running->addChild(dialog, 50);
        pickedLockedCell(pickedKind);
        return;
    }
    pickCell(pickedKind, tag - pickedKind * 10000);
}

// `n` counts from 1. Kind 1 sets the background, kind 2 loads a jam and turns rubbing on, and
// kinds 3 and 4 put a draggable topping on the cake: kind 3 with n 5 loads zl_qkl_qkl_5.png. Other
// kinds are ignored, which also keeps the tabs index in range.
void CK_OrnamentCakeScene::pickCell(int kind, int n) {
    if (kind < 1 || kind > 4) return;
    const DecorateTab& tab = look.tabs[kind - 1];
    if (kind == 1) {
        changeMainLayerBG(n);
        return;
    }
    if (kind == 2) {
        chosenJamPicture = picturePath(tab.resultPattern, n);
        jamPaintingOn = true;
        changedJamRenderTexture();
        return;
    }
    addPendingTopping(picturePath(tab.resultPattern, n), at(0.5f, 0.4f));
}

void CK_OrnamentCakeScene::addPendingTopping(const std::string& picture, engine::Point start) {
    pendingTopping = KRTouchableSprite::spriteWithFileName(picture.c_str());
    if (!pendingTopping) return;
    pendingTopping->setPosition(start);
    pendingTopping->setDelegate(this);
    toppingLayer->addChild(pendingTopping, 1);
}

// --- jam, stamps, Undo ----------------------------------------------------------------

void CK_OrnamentCakeScene::changedJamRenderTexture() {
    if (chosenJamPicture.empty() || !jamTexture) return;
    jamTexture->setVisible(true);
    // On the first pick there is no previous jam and the texture still holds the whole cake, so
    // there are no holes to fill.
    if (!previousJamPicture.empty()) {
        // What was rubbed away shows the previous jam: bake it into the texture.
        engine::RefPtr<engine::Sprite> previous(StepPictures::sprite(previousJamPicture.c_str()));
        previous->setPosition(at(0.5f, 0.34f));
        // The previous jam is drawn first and the jam texture over it, so the jam shows only
        // through the rubbed holes; the merged picture is then copied back. Drawing the jam
        // straight into jamTexture would lay it over the unrubbed cake as well.
        StepTextures::clear(scratchTexture.get());
        StepTextures::drawInto(scratchTexture.get(), previous.get());
        StepTextures::drawInto(scratchTexture.get(), jamTexture);
        StepTextures::clear(jamTexture);
        StepTextures::drawInto(jamTexture, scratchTexture.get());
    }
    jamSprite = StepPictures::sprite(chosenJamPicture.c_str());
    jamSprite->setPosition(at(0.5f, 0.34f));
    previousJamPicture = chosenJamPicture;
    // The old picture must leave before the new one takes its tag. At z -100 the new jam lies
    // under the texture at z 10 and stays unseen until holes are rubbed.
    cakeLayer->removeChildByTag(kJamPictureTag, true);
    cakeLayer->addChild(jamSprite, -100, kJamPictureTag);
}

void CK_OrnamentCakeScene::ccTouchesMoved(const engine::TouchSet& touches) {
    if (!jamPaintingOn || stage != Stage::Decorating) return;
    // Rubbing adds no jam. It wipes cake pixels from the texture, and the jam picture underneath
    // shows through the hole.
    StepTextures::eraseAt(jamTexture, brushSprite.get(), QBUtilities::getLocationByTouchesInNode(touches, this));
}

void CK_OrnamentCakeScene::changedExtraDessertRenderTexture() {
    if (!pendingTopping) return;
    // Drawn before it is removed, since removal may free the sprite. The stamp keeps the position
    // the topping was dragged to.
    StepTextures::drawInto(stampTexture, pendingTopping);
    stampTexture->setVisible(true);
    pendingTopping->removeFromParent();
    pendingTopping = nullptr;
}

void CK_OrnamentCakeScene::selectUndoMenuItemCallFunc(engine::Ref* sender) {
    // Undo held across Next must not wipe the cake that is being handed over.
    if (!isDecorating()) return;
    unDoToClearRenderTexture(sender);
}

void CK_OrnamentCakeScene::unDoToClearRenderTexture(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    jamPaintingOn = false;
    // Stamps a topping still being placed, so that clearing the stamp texture below removes it
    // too.
    changedExtraDessertRenderTexture();
    // The undecorated cake takes the jam's place under the texture, and clearing the texture then
    // uncovers all of it. It also becomes previousJamPicture, so the next jam pick bakes the whole
    // cake back into the empty texture before rubbing starts again.
    chosenJamPicture = getCakeJamFileName(cakeType);
    changedJamRenderTexture();
    StepTextures::clear(jamTexture);
    StepTextures::clear(scratchTexture.get());
    StepTextures::clear(stampTexture);
    changeMainLayerBG(1);
    undoMenu->setVisible(false);
}

// --- the reward and the hand-over -----------------------------------------------------

void CK_OrnamentCakeScene::swapToNextScene(engine::Ref*) {
    if (stage != Stage::Decorating) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    if (nextItem) nextItem->setEnabled(false);
    // A topping still under a finger stays where it is.
    if (pendingTopping) pendingTopping->setTouchEnabled(false);
    // Leaving Decorating makes the tab, cell, Undo and rubbing handlers return early, and a second
    // press of Next is ignored.
    stage = Stage::Rewarding;
    rewardCoins = DecorateReward::rewardOfCurrentCake();
    // progressUpdate() compares against this target, so it is set before the polling is scheduled.
    targetCoins = DecorateReward::targetAfter(rewardCoins);
    schedule(engine::scheduleSelector(&CK_OrnamentCakeScene::progressUpdate), 1.0f / 60.0f);
    finishDialog = DecorateReward::openHiddenDialog(this);
    if (topToolBar) topToolBar->showCoinIncreaseAnimation(true);
}

void CK_OrnamentCakeScene::onToolBarAwardPaid() {
    if (stage == Stage::Rewarding) DecorateReward::keepWithReward(finishDialog);
}

void CK_OrnamentCakeScene::progressUpdate(float) {
    if (!DecorateReward::rewardArrived(targetCoins, topToolBar)) return;
    // Stops the polling before the dialog is revealed, so that happens once.
    unschedule(engine::scheduleSelector(&CK_OrnamentCakeScene::progressUpdate));
    stage = Stage::Finished;
    DecorateReward::revealDialog(finishDialog);
}

void CK_OrnamentCakeScene::transitionNextScene() {
    if (stage == Stage::HandedOver) return;
    stage = Stage::HandedOver;
    finishDialog = nullptr;  // it has removed itself
    // The topping left on the cake when Next was pressed is still a sprite in toppingLayer,
    // outside both things drawn below; unless stamped now it would be lost.
    changedExtraDessertRenderTexture();
    engine::RenderTexture* flattened = StepTextures::designTexture(designSize);
    if (!flattened) return;
    // The cake layer brings the jam picture and the rubbed texture over it; the stamps follow so
    // that toppings end up on top.
    StepTextures::drawInto(flattened, cakeLayer.get());
    StepTextures::drawInto(flattened, stampTexture);
    if (engine::Scene* display = displayScene(flattened))
        if (auto* slide = engine::TransitionSlideIn::createFromRight(kNextSlideSeconds, display))
            engine::Director::getInstance()->replaceScene(slide);
}

engine::Scene* CK_OrnamentCakeScene::displayScene(engine::RenderTexture* flattened) {
    // Background and plate are passed as separate nodes because the flattened texture holds only
    // the cake and its toppings.
    return DisplayScene::scene(backgroundLayer, plateSprite, flattened, nullptr);
}
