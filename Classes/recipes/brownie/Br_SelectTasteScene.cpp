// Br_SelectTasteScene: the rows of tastes, the tick, Next to the melting step.
#include "recipes/brownie/Br_SelectTasteScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/brownie/Br_SelectTasteToBoilScene.h"
#include "recipes/brownie/BrownieLine.h"

namespace {

// At (320, 0) with anchor (1, 0), its menu at the layer's origin.
constexpr NextButtonLook kNext{"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr,
                               {1, 0}, {0, 0}, {1, 0}};

// Lays eight taste pictures out as four two-item menus in the bottom layer and stores the touched
// one in the shared game state, where the melting step reads it in its init. Each item carries its
// place as its tag, on which both the selector and getTasteItem rely. A touch moves the single
// tick to the new item and reveals Next. Next sets `left` before the scene change starts, and from
// then on neither a taste nor Next has any effect.
constexpr StepSkeleton kSkeleton{"Brownie/xzzl_bg.png",
                                 {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
                                 &QBUtilities::scaleLayerToMiddleTop,
                                 StepAd::Banner,
                                 true,
                                 &kNext};

// Tags run from 0 to 7 while the stored tastes run from 1 to 8, so 1 is added when a choice is
// written.
constexpr int kTasteTagBase = 0;
constexpr float kTickFadeSeconds = 0.3f;

}  // namespace

const StepSkeleton& Br_SelectTasteScene::skeleton() const { return kSkeleton; }

Br_SelectTasteScene* Br_SelectTasteScene::create() { return engine::createObject<Br_SelectTasteScene>(); }

engine::Scene* Br_SelectTasteScene::scene() {
    Br_SelectTasteScene* layer = create();
    engine::Scene* scene = assemble(layer);
    // Unlike the steps, the chooser leaves the bar's own Next showing (it does nothing).
    if (scene && layer->topToolBar) layer->topToolBar->setNextItemVisble(true);
    return scene;
}

bool Br_SelectTasteScene::init() {
    if (!LineStepScene::init()) return false;
    // The rows stand in a layer anchored to the bottom-right corner.
    QBUtilities::scaleLayerToRightbottom(getBottomLayer(), size);
    checkMarkSprite = nullptr;
    initSelectTasteMenu();
    return true;
}

void Br_SelectTasteScene::initSelectTasteMenu() {
    std::vector<const char*> pictures;
    static const char* const kPictures[kTastes] = {
        "Brownie/xzzl_xzzl_1.png", "Brownie/xzzl_xzzl_2.png", "Brownie/xzzl_xzzl_3.png", "Brownie/xzzl_xzzl_4.png",
        "Brownie/xzzl_xzzl_5.png", "Brownie/xzzl_xzzl_6.png", "Brownie/xzzl_xzzl_7.png", "Brownie/xzzl_xzzl_8.png"};
    pictures.assign(kPictures, kPictures + kTastes);
    selectTasteMenuClick(pictures);
}

void Br_SelectTasteScene::selectTasteMenuClick(const std::vector<const char*>& pictures) {
    // The rows take exactly two items each.
    if (pictures.size() != kTastes) return;
    // All items are created before the first row is built, so a single failure leaves no rows at
    // all instead of some of them.
    std::vector<engine::MenuItemImage*> items;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            pictures[i], pictures[i], this, engine::menuSelector(&Br_SelectTasteScene::selectTasteCallFunc));
        if (!item) return;
        item->setTag(kTasteTagBase + static_cast<int>(i));
        items.push_back(item);
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    for (int r = 0; r < kTastes / 2; ++r) {
        engine::Menu* row = engine::Menu::create(items[2 * r], items[2 * r + 1]);
        row->alignItemsHorizontallyWithPadding(0);
        // Four rows cut the height into five equal parts: in a window 480 high they stand at 384,
        // 288, 192 and 96.
        row->setPosition(0.5f * window.width, window.height - window.height / 5 * static_cast<float>(r + 1));
        getBottomLayer()->addChild(row);
    }
}

// Searches row by row, because the items are children of the menus and not of the layer itself. A
// place that no item has gives null.
engine::Node* Br_SelectTasteScene::getTasteItem(int i) const {
    for (const auto& row : getBottomLayer()->getChildren())
        if (engine::Node* item = row->getChildByTag(kTasteTagBase + i)) return item;
    return nullptr;
}

void Br_SelectTasteScene::selectTasteCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    // A taste held across Next changes nothing any more.
    if (!item || left) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    GameSharedService::getGameInstance()->brownieTaste = item->getTag() - kTasteTagBase + 1;
    // The old tick hangs on the item chosen before, so it is taken off there first, and the
    // pointer is replaced at once. If the new picture fails to load the pointer is null, yet the
    // choice still counts and Next still appears.
    if (checkMarkSprite) checkMarkSprite->removeFromParent();
    checkMarkSprite = engine::Sprite::create(BrownieLine::brownie("xzzl_qd.png"));
    if (checkMarkSprite) {
        const engine::Size itemSize = item->getContentSize();
        checkMarkSprite->setPosition(0.5f * itemSize.width, 0.5f * itemSize.height);
        checkMarkSprite->setOpacity(0);
        item->addChild(checkMarkSprite);
        checkMarkSprite->runAction(engine::FadeIn::create(kTickFadeSeconds));
    }
    if (nextItem) nextItem->setVisible(true);
}

void Br_SelectTasteScene::swapToNextScene(engine::Ref* sender) {
    if (left) return;
    left = true;
    LineStepScene::swapToNextScene(sender);
}

engine::Scene* Br_SelectTasteScene::nextStepScene() { return Br_SelectTasteToBoilScene::scene(); }
