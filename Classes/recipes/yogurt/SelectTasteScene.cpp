// SelectTasteScene: the two tastes on the table, the tick, Next by taste.
#include "recipes/yogurt/SelectTasteScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "recipes/yogurt/HeatMilkScene.h"
#include "recipes/yogurt/MakeStrawberryJuicerScene.h"
#include "recipes/yogurt/YogurtLine.h"

#include <cmath>

namespace {

// Builds the table with a two-item menu on it and turns a touch into the line's next scene. init()
// hangs the menu on the table sprite and tags the items; a touch reaches selectTasteCallFunc,
// which derives the taste from the tag, stores it here and in the shared service, and moves the
// tick. nextStepScene() reads the stored taste. The flag `left`, set on the first Next, makes
// later touches and repeated Next calls return at once.
constexpr StepSkeleton kSkeleton = [] {
    StepSkeleton s = YogurtLine::skeleton({StepLayer::Scene, StepLayer::Top, StepLayer::Bottom, StepLayer::RightBottom},
                                          StepAd::Banner);
    s.toolBar = false;
    return s;
}();

constexpr float kTickFadeSeconds = 0.2f;

}  // namespace

const StepSkeleton& SelectTasteScene::skeleton() const { return kSkeleton; }

SelectTasteScene* SelectTasteScene::create() { return engine::createObject<SelectTasteScene>(); }

engine::Scene* SelectTasteScene::scene() { return sceneOf<SelectTasteScene>(); }

bool SelectTasteScene::init() {
    if (!LineStepScene::init()) return false;
    const float window = engine::Director::getInstance()->getWinSize().width;
    tableSprite = YogurtLine::place(getBottomLayer(), YogurtLine::yogurt("ui_bg_3.png"), at(0.5f, 0), {0.5f, 0}, 1);
    tableSprite->setScaleX(std::floor(window / size.width));

    engine::Menu* menu = engine::Menu::create();
    float itemWidth = 0;
    for (int tag : {kPlainTag, kStrawberryTag}) {
        const char* picture = YogurtLine::yogurt(tag == kPlainTag ? "xzkw_xzkw_1.png" : "xzkw_xzkw_2.png");
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            picture, picture, this, engine::menuSelector(&SelectTasteScene::selectTasteCallFunc));
        // A taste whose item can't be created fails the whole init, so the scene never stands with
        // one choice.
        if (!item) return false;
        item->setTag(tag);
        itemWidth = item->getContentSize().width;
        menu->addChild(item);
    }
    const engine::Size table = tableSprite->getContentSize();
    // The menu is the table's child, so this is in the table's own coordinates: a table 200 high
    // puts it at y = 220, just above the top edge.
    menu->setPosition(0.5f * table.width, 1.1f * table.height);
    // The width the two items leave is cut into three equal shares: a window of 800 and items of
    // 250 give (800 - 500) / 3 = 100. itemWidth keeps the last item's width, so both pictures are
    // taken to be equally wide.
    menu->alignItemsHorizontallyWithPadding((window - 2 * itemWidth) / 3);
    tableSprite->addChild(menu);

    tipBubble = makeTipBubble(getBottomLayer(), "click_to_choose_taste", at(0.5f, 0.18f), YogurtLine::kTipZ, true);
    checkMarkSprite = nullptr;
    return true;
}

engine::Node* SelectTasteScene::getTasteItem(int tag) const {
    // The items sit one level down, inside the menu, so the search goes through the children of
    // the table's children. An unknown tag gives null.
    for (const auto& child : tableSprite->getChildren())
        if (engine::Node* item = child->getChildByTag(tag)) return item;
    return nullptr;
}

void SelectTasteScene::selectTasteCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || left) return;
    hideTip();
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    if (nextItem) nextItem->setVisible(true);
    // The old tick goes before its pointer is overwritten below; otherwise it would stay on the
    // earlier item with nothing left to remove it by.
    if (checkMarkSprite) checkMarkSprite->removeFromParent();
    // The tags are consecutive, so 10001 - 10000 = 1 for strawberry and 0 for plain.
    chosenTaste = item->getTag() - kPlainTag;
    GameSharedService::getGameInstance()->yogurtTaste = chosenTaste;
    checkMarkSprite = engine::Sprite::create(YogurtLine::yogurt("xzkw_xzkw_3.png"));
    // The taste is already stored here, so a missing tick picture costs only the tick; the null
    // pointer makes the next touch skip the removal.
    if (!checkMarkSprite) return;
    const engine::Size itemSize = item->getContentSize();
    checkMarkSprite->setPosition(0.8f * itemSize.width, 0.2f * itemSize.height);
    checkMarkSprite->setOpacity(0);
    item->addChild(checkMarkSprite);
    checkMarkSprite->runAction(engine::FadeIn::create(kTickFadeSeconds));
}

void SelectTasteScene::swapToNextScene(engine::Ref* sender) {
    if (left) return;
    // Set before the base call, so a second Next arriving during the change does nothing.
    left = true;
    hideTip();
    LineStepScene::swapToNextScene(sender);
}

engine::Scene* SelectTasteScene::nextStepScene() {
    // Before any choice chosenTaste is 0, which leads to the milk step.
    return chosenTaste != 0 ? MakeStrawberryJuicerScene::scene() : HeatMilkScene::scene();
}
