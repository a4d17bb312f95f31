// SelectCupAndScoopScene: the served cup, the two pickers, the hand-over to decorating.
#include "recipes/yogurt/SelectCupAndScoopScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "recipes/common/StepPictures.h"
#include "recipes/yogurt/DecorateScene.h"
#include "recipes/yogurt/YogurtLine.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Lets the player change the pictures of a served cup's front and spoon before decorating. A
// category button stores its choice in chosenCategory and opens the scroll view, which asks this
// scene, as its delegate, for the cells; a pressed cell then swaps the texture of the matching
// sprite. Picks leave the sprites themselves in place, and nextStepScene hands those same two on.
// Once left is set, the buttons, the cells and Next do nothing more.
constexpr StepSkeleton kSkeleton = [] {
    StepSkeleton s = YogurtLine::skeleton({StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
                                          StepAd::Banner);
    // A changed copy of the line's usual skeleton; doing it in a lambda keeps the result a
    // compile-time constant.
    s.toolBar = false;
    return s;
}();

// The pattern must hold exactly one %d. The result is a string by value, so callers keep it in a
// local while they use its c_str().
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return YogurtLine::yogurt(name);
}

}  // namespace

const StepSkeleton& SelectCupAndScoopScene::skeleton() const { return kSkeleton; }

SelectCupAndScoopScene* SelectCupAndScoopScene::create() { return engine::createObject<SelectCupAndScoopScene>(); }

engine::Scene* SelectCupAndScoopScene::scene() { return sceneOf<SelectCupAndScoopScene>(); }

bool SelectCupAndScoopScene::init() {
    if (!LineStepScene::init()) return false;
    const float window = engine::Director::getInstance()->getWinSize().width;
    engine::Sprite* table =
        YogurtLine::place(getBottomLayer(), YogurtLine::yogurt("ui_bg_3.png"), at(0.5f, 0), {0.5f, 0}, 1);
    // Rounded down to a whole number: a window 1.25 times the design width gives 1, one twice as
    // wide gives 2. The cup and spoon are children of the table and stretch with it.
    table->setScaleX(std::floor(window / size.width));
    // The content size leaves the scale out, which is what the children's positions need.
    const engine::Size t = table->getContentSize();
    // Back to front on the table: this picture 1, spoon 2, yogurt 3, cup front 4, so the front
    // covers the yogurt's lower part where they overlap.
    YogurtLine::place(table, YogurtLine::yogurt("zl_zb_zb_31.png"), {0.5f * t.width, 0.5f * t.height}, {0.5f, 0}, 1);
    cupFrontSprite =
        YogurtLine::place(table, YogurtLine::yogurt("zl_zb_zb_32.png"), {0.5f * t.width, 0.5f * t.height}, {0.5f, 0}, 4);
    const bool strawberry = GameSharedService::getGameInstance()->yogurtTaste == 1;
    yogurtSprite = YogurtLine::place(table, YogurtLine::yogurt(strawberry ? "zl_zb_zb_34.png" : "zl_zb_zb_33.png"),
                                     {0.5f * t.width, t.height}, {0.5f, 0}, 3);
    spoonSprite = YogurtLine::place(table, YogurtLine::yogurt("zl_sz_sz_7.png"), {0.6f * t.width, 1.2f * t.height},
                                    {0.2f, 0.2f}, 2);

    engine::Menu* categories = engine::Menu::create();
    for (int tag : {kCupsTag, kSpoonsTag}) {
        engine::MenuItemImage* button = engine::MenuItemImage::create(
            YogurtLine::yogurt("slxz_xzk_1.png"), YogurtLine::yogurt("slxz_xzk_2.png"), this,
            engine::menuSelector(&SelectCupAndScoopScene::selectCupOrScoopMenuCallFunc));
        if (!button) return false;
        // The tag is how the shared callback tells the two buttons apart.
        button->setTag(tag);
        StepPictures::childOf(button, YogurtLine::yogurt(tag == kCupsTag ? "slxz_slxz_1.png" : "slxz_slxz_2.png"), 0,
                              {0.5f, 0.5f});
        categories->addChild(button);
    }
    categories->setPosition(at(0.5f, 0.8f));
    categories->alignItemsHorizontallyWithPadding(30);
    getTopLayer()->addChild(categories, 1);
    chosenCategory = 0;
    // A cup as served can go to decorating at once.
    showNextSceneButton();
    tipBubble = makeTipBubble(getTopLayer(), "select_cupOrscoop", at(0.5f, 0.68f), 2, false);
    return true;
}

void SelectCupAndScoopScene::selectCupOrScoopMenuCallFunc(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Ignores a sender that is null or not a node, and presses after Next.
    if (!button || left) return;
    hideTip();
    // The tags are consecutive, so cups give 0 and spoons 1000001 - 1000000 = 1. It has to be set
    // before the picker opens, since the cells choose their pictures by it.
    chosenCategory = button->getTag() - kCupsTag;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    QBScrollView::showPopupScrollViewWithDelegate(this);
}

QBMenuLockItemImage* SelectCupAndScoopScene::itemInScrollViewAtIndex(QBScrollView*, int index) {
    QBMenuLockItemImage* cell = QBMenuLockItemImage::createLockItem(
        YogurtLine::uicommon("ui_xzk_1.png"), YogurtLine::uicommon("ui_xzk_2.png"), YogurtLine::uicommon("ui_xzk_2.png"),
        this, engine::menuSelector(&SelectCupAndScoopScene::selectCellInScrollItemMenuCallFunc));
    if (!cell) return nullptr;
    // Indexes start at 0 but the pictures at 1: index 29, the last of kChoices, gets tag 30 and
    // picture 30. The tag later tells selectCellInScrollItemMenuCallFunc which one was picked.
    cell->setTag(index + 1);
    const std::string picture = numbered(chosenCategory == 0 ? "sl_zb_zb_%d.png" : "sl_sz_sz_%d.png", index + 1);
    StepPictures::childOf(cell, picture.c_str(), 0, {0.5f, 0.5f});
    return cell;
}

void SelectCupAndScoopScene::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell || left) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    QBScrollView::removePopScrollView();
    const int n = cell->getTag();
    engine::Sprite* target = chosenCategory == 0 ? cupFrontSprite : spoonSprite;
    // The cell's sl_ picture and this zl_ one share their number: tag 7 among the spoons gives
    // zl_sz_sz_7.png, the spoon the scene starts with.
    const std::string picture = numbered(chosenCategory == 0 ? "zl_zb_zb_%d.png" : "zl_sz_sz_%d.png", n);
    // A picture that does not load leaves the old one on the table. Place, anchor and z stay as
    // init set them.
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture.c_str()))
        target->setTextureWithFullRect(texture);
}

void SelectCupAndScoopScene::swapToNextScene(engine::Ref* sender) {
    if (left) return;
    // Set before the base call, so a second press cannot start another change of scene and a late
    // pick cannot alter sprites already handed on.
    left = true;
    LineStepScene::swapToNextScene(sender);
}

// Passes the sprites as they stand, picked or not; they are still children of the table at this
// point.
engine::Scene* SelectCupAndScoopScene::nextStepScene() { return DecorateScene::scene(cupFrontSprite, spoonSprite); }
