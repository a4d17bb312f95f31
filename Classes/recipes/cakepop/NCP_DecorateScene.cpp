// NCP_DecorateScene: tabs and locked pickers, pastes and Undo, the reward wait and the
// hand-over to the display scene.
#include "recipes/cakepop/NCP_DecorateScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "recipes/cakepop/NCP_DisplayScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/DecorateReward.h"
#include "recipes/common/DecorationLock.h"
#include "recipes/common/StepPictures.h"

#include <cstdio>

namespace {

// Lets the player stick toppings on the finished pops and then pays the reward. A tab opens the
// picker, a picked cell stores the paste picture and its tab, and each touch then pastes a copy
// into toppingLayer, where Undo removes the latest first. Pressing Next moves the stage from
// Decorating to Rewarding and closes the editing; progressUpdate() then waits for the coins before
// it reveals the finish dialog. transitionNextScene() hands the toppings, pops and holder to the
// display scene. Nearly every handler checks the stage first, so late presses do nothing.
const PopStepLook kDecorateLook = {
    false, true, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::RightBottom, PopLayer::Bowl, PopLayer::LeftBottom}, PopLayer::None,
    PopLayer::Step, 1, PopStepScene::kPopNext, PopLayer::RightBottom, 3, "main_button.wav"};

// One tab: its button, the picker's cells, and what a paste of its toppings looks like.
struct PopToppingTab {
    const char* button;
    const char* cellPattern;    // %d = the 1-based cell number
    const char* pastePattern;
    float pasteScale;
    bool randomRotation;        // whole degrees 0 to 359
    float x;                    // of the button, a fraction of W at 0.7 H
};
// The row order is part of the tag scheme: row i belongs to button tag kFirstTabTag + i and to tab
// number i + 1 in the cell tags. A new tab needs kTabCount raised as well.
constexpr PopToppingTab kTabs[NCP_DecorateScene::kTabCount] = {
    {"slxz_slxz_11.png", "sl_gx_gx_%d.png", "zl_gx_gx_%d.png", 1.0f, false, 0.25f},
    {"slxz_slxz_12.png", "sl_ft_ft_%d.png", "zl_ft_ft_%d.png", 0.6f, false, 0.53f},
    {"slxz_slxz_13.png", "sl_sg_sg_%d.png", "zl_sg_sg_%d.png", 1.0f, true, 0.77f},
};

constexpr int kDialogZ = 50;
constexpr int kBurstZ = 12;

std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

}  // namespace

engine::Scene* NCP_DecorateScene::scene() {
    NCP_DecorateScene* layer = nullptr;
    engine::Scene* scene = sceneOf<NCP_DecorateScene>(&layer);
    if (!scene) return nullptr;
    // Just under the menus: the buttons take their touches first, the layer swallows the rest.
    layer->setTouchPriority(engine::kMenuHandlerPriority + 1);
    layer->setTouchMode(engine::TouchMode::OneByOne);
    return scene;
}

const PopStepLook& NCP_DecorateScene::popLook() const { return kDecorateLook; }

bool NCP_DecorateScene::init() {
    if (!PopStepScene::init()) return false;
    StepPictures::childOf(this, ui("ui_bg_2.png"), 2, {0.5f, 0.5f})->setPosition(at(0.5f, 0.5f));

    engine::Layer* decor = getDecorLayer();
    // The sauce index counts from 0 and the pictures from 1, so index 0 loads "jz_jz_1_1.png".
    const int sauce = NCP_MaterialObj::getInstance()->sauceIndex;
    popsSprite = StepPictures::sprite(pop(("jz_jz_" + std::to_string(sauce + 1) + "_1.png").c_str()));
    popsSprite->setPosition(at(0.5f, 0.46f));
    decor->addChild(popsSprite, 4);
    holderSprite = StepPictures::sprite(pop("jz_bz_1.png"));
    holderSprite->setPosition(at(0.5f, 0.26f));
    decor->addChild(holderSprite, 3);

    addTabs();
    showNextSceneButton();  // Next is there from the start

    // An empty sprite that serves as a container, so that the pasted toppings can be handed over
    // as one node. It stays at the decor layer's origin, so touch points converted for that layer
    // can be used in it unchanged. At z 10 it lies over the pops at 4 and the holder at 3.
    toppingLayer = engine::Sprite::create();
    if (!toppingLayer) return false;
    decor->addChild(toppingLayer, 10);

    undoItem = engine::MenuItemImage::create(pop("ui_undo_button.png"), pop("ui_undo_button1.png"), this,
                                             engine::menuSelector(&NCP_DecorateScene::Undo));
    if (!undoItem) return false;
    undoItem->setPosition(at(0.78f, 0.2f));
    undoItem->setVisible(false);
    engine::Menu* undoMenu = engine::Menu::createWithItem(undoItem);
    undoMenu->setPosition(0, 0);
    rightBottomLayer->addChild(undoMenu, 3);
    pastedToppings.clear();
    // No touches until a topping is picked.
    setTouchEnabled(false);
    return true;
}

void NCP_DecorateScene::addTabs() {
    engine::Menu* menu = engine::Menu::create();
    for (int i = 0; i < kTabCount; ++i) {
        const PopToppingTab& tab = kTabs[i];
        tabItems[i] = engine::MenuItemImage::create(pop(tab.button), pop(tab.button), this,
                                                    engine::menuSelector(&NCP_DecorateScene::selectToolMenuItemMenuCallFunc));
        // A button that can't be made leaves a null entry in tabItems, which is why
        // swapToNextScene() tests each one.
        if (!tabItems[i]) continue;
        tabItems[i]->setTag(kFirstTabTag + i);
        tabItems[i]->setPosition(at(tab.x, 0.7f));
        menu->addChild(tabItems[i]);
    }
    menu->setPosition(0, 0);
    addChild(menu, 3);
}

// --- tabs and the picker --------------------------------------------------------------

void NCP_DecorateScene::selectToolMenuItemMenuCallFunc(engine::Ref* sender) {
    if (stage != Stage::Decorating) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives -1 and is turned away by the range check, before the index
    // reaches kTabs.
    const int index = item ? item->getTag() - kFirstTabTag : -1;
    if (index < 0 || index >= kTabCount) return;
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    cellCount = 8;
    cellsPerRow = 4;
    cellSize = engine::Size(80, 80);
    // itemInScrollViewAtIndex() reads the pattern and the tag base when it builds a cell, so both
    // must be set before the picker opens.
    cellPictureFormat = kTabs[index].cellPattern;
    // Leaves room for the cell number below the tab number. The third cell of the second tab gets
    // 20000 + 3 = 20003.
    cellTagBase = 10000 * (index + 1);
    QBScrollView::showPopupScrollViewWithDelegate(this);
}

QBMenuLockItemImage* NCP_DecorateScene::itemInScrollViewAtIndex(QBScrollView* view, int index) {
    QBMenuLockItemImage* cell = QBMenuLockItemImage::createLockItem(
        ui("ui_xzk_1.png"), ui("ui_xzk_2.png"), ui("ui_xzk_2.png"), this,
        engine::menuSelector(&NCP_DecorateScene::selectCellInScrollItemMenuCallFunc));
    if (!cell) return nullptr;
    // Cell numbers in tags start at 1, as in the picture names, so the picked tag yields the file
    // number directly.
    cell->setTag(cellTagBase + index + 1);
    if (cellPictureFormat) StepPictures::childOf(cell, pop(numbered(cellPictureFormat, index + 1).c_str()), 0, {0.5f, 0.5f});
    const int first = QBUtilities::getBeginAddLockIndex(this, view, 0.25f);
    DecorationLock::lockFrom(cell, GameSharedService::getGameInstance()->cakeType, index, first);
    return cell;
}

void NCP_DecorateScene::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    if (stage != Stage::Decorating) return;
    auto* cell = dynamic_cast<QBMenuLockItemImage*>(sender);
    if (!cell) return;
    setTouchEnabled(true);
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    // The picker closes for locked and unlocked cells alike; a locked one then leads to the
    // dialog.
    QBScrollView::removePopScrollView();
    if (cell->isLocked) {
        // The topping picked before, if any, stays the one pasted.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            if (CH_GetAllToppingDialog* dialog = CH_GetAllToppingDialog::create(nullptr))
                running->addChild(dialog, kDialogZ);
        return;
    }
    const int tag = cell->getTag();
    // Undoes the tag scheme: 20003 / 10000 is tab 2, and 20003 - 20000 is cell 3, giving
    // "zl_ft_ft_3.png". The picture is stored by name, and ccTouchBegan() loads it anew for each
    // paste.
    const int tab = tag / 10000;
    if (tab < 1 || tab > kTabCount) return;
    toppingTab = tab;
    NCP_MaterialObj::getInstance()->toppingImage = numbered(kTabs[tab - 1].pastePattern, tag - 10000 * tab);
}

// --- pasting and Undo -----------------------------------------------------------------

bool NCP_DecorateScene::ccTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch unclaimed once the decorating is over.
    if (stage != Stage::Decorating) return false;
    engine::Layer* decor = getDecorLayer();
    const engine::Point at = decor->convertTouchToNodeSpace(touch);
    engine::SoundEngine::getInstance()->playEffect("paste.mp3");
    const char* burst = QBUtilities::shouldShowHighRetinaImages() ? "Spread_ipad.plist" : "Spread.plist";
    if (engine::ParticleSystem* spread = engine::ParticleSystem::create(pop(burst))) {
        spread->setAutoRemoveOnFinish(true);
        spread->setPosition(at);
        // The burst goes into the decor layer and not into toppingLayer, so Undo never meets it
        // and it is not handed over with the toppings. Its z of 12 puts it above them.
        decor->addChild(spread, kBurstZ);
    }
    // Without a valid tab a touch still gives the sound and the burst but pastes nothing.
    if (toppingTab >= 1 && toppingTab <= kTabCount) {
        const PopToppingTab& tab = kTabs[toppingTab - 1];
        engine::RefPtr<engine::Sprite> topping(
            StepPictures::sprite(pop(NCP_MaterialObj::getInstance()->toppingImage.c_str())));
        topping->setScale(tab.pasteScale);
        // The remainder by 360 gives whole degrees from 0 to 359, so repeated pastes of the same
        // picture don't look alike.
        if (tab.randomRotation) topping->setRotation(static_cast<float>(engine::Random::lrand48() % 360));
        topping->setPosition(at);
        toppingLayer->addChild(topping.get());
        // The list keeps the paste order for Undo and holds its own reference beside the one from
        // toppingLayer, so an entry stays valid until it is popped.
        pastedToppings.push_back(topping);
    }
    if (!pastedToppings.empty()) undoItem->setVisible(true);
    return true;
}

void NCP_DecorateScene::Undo(engine::Ref*) {
    if (stage != Stage::Decorating) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    if (pastedToppings.empty()) return;
    // Detached from the scene first and popped second; popping first would lose the pointer needed
    // to detach it.
    pastedToppings.back()->removeFromParent();
    pastedToppings.pop_back();
    if (pastedToppings.empty()) undoItem->setVisible(false);
}

// --- the reward and the hand-over -----------------------------------------------------

void NCP_DecorateScene::swapToNextScene(engine::Ref*) {
    if (stage != Stage::Decorating) return;
    // Set before anything else, so a second press can't start another reward. Tabs, picker cells,
    // pasting and Undo are closed by the same change, as their handlers require Decorating.
    stage = Stage::Rewarding;
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    setTouchEnabled(false);
    for (engine::MenuItemImage* tab : tabItems)
        if (tab) tab->setEnabled(false);
    if (nextItem) nextItem->setEnabled(false);
    rewardCoins = DecorateReward::rewardOfCurrentCake();
    targetCoins = DecorateReward::targetAfter(rewardCoins);
    // The reward's arrival is polled 60 times a second by progressUpdate(). The finish dialog
    // opens hidden meanwhile and is revealed from there.
    schedule(engine::scheduleSelector(&NCP_DecorateScene::progressUpdate), 1.0f / 60.0f);
    if (topToolBar) topToolBar->showCoinIncreaseAnimation(true);
    finishDialog = DecorateReward::openHiddenDialog(this);
}

void NCP_DecorateScene::onToolBarAwardPaid() {
    if (stage == Stage::Rewarding) DecorateReward::keepWithReward(finishDialog);
}

void NCP_DecorateScene::progressUpdate(float) {
    if (stage != Stage::Rewarding || !DecorateReward::rewardArrived(targetCoins, topToolBar)) return;
    // Stops the polling before the dialog is revealed, so it is revealed once.
    unschedule(engine::scheduleSelector(&NCP_DecorateScene::progressUpdate));
    stage = Stage::Finished;
    DecorateReward::revealDialog(finishDialog);
}

void NCP_DecorateScene::transitionNextScene() {
    // Guards against a second scene change. Any other stage is accepted, so the polling may still
    // be running and is stopped here too.
    if (stage == Stage::HandedOver) return;
    stage = Stage::HandedOver;
    unschedule(engine::scheduleSelector(&NCP_DecorateScene::progressUpdate));
    finishDialog = nullptr;  // it has removed itself
    // The three nodes are passed as they stand, with the toppings still inside toppingLayer, so
    // their places relative to one another carry over.
    if (engine::Scene* display = NCP_DisplayScene::scene(toppingLayer, popsSprite, holderSprite))
        engine::Director::getInstance()->replaceScene(transitionTo(display));
}
