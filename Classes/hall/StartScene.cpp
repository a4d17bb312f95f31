// StartScene: the tag-to-key table, the two button columns and the jump into a line.
#include "hall/StartScene.h"

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBLanguages.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/RecipeDispatch.h"

#include <algorithm>

namespace {

// Position = tag - 5000 = cake type - 1. Several keys end in a blank, as the language
// files have them.
constexpr const char* kKeys[StartScene::kItemCount] = {
    "CheeseCake", "PopCake ", "CupCake ", "Donut ", "Brownie ", "BrownieChipsCake ", "FrozenYogurt ",
    "StrawberryIceCreamCake", "VanillaIceCreamCake", "MangoIceCreamCake", "ChocolateIceCreamCake",
    "StrawberryCake", "OrangeCake", "Matcha cake", "Mango Cake", "DarkChocolateCake ",
    "StrawberryChocolateCake", "OrangeChocolateCake", "MilkChocolateCake", "WhiteChocolateCake",
};

constexpr const char* kFont = "Aria";
constexpr engine::Color3B kTextColour{104, 81, 51};
// Two columns of ten must cover kItemCount exactly, because init indexes items and kKeys with
// these numbers.
constexpr int kPerColumn = 10;
constexpr float kColumnX[2] = {0.27f, 0.73f};
constexpr float kPadding = 4;

}  // namespace

const char* StartScene::keyForTag(int tag) {
    const int index = tag - kFirstTag;
    // Tag 5000 gives index 0 and 5019 gives 19; 5020 gives null. menuCallBack relies on this null
    // to turn away foreign tags.
    return index >= 0 && index < kItemCount ? kKeys[index] : nullptr;
}

// The parts are added from back to front: the background, the buttons, then the head-up layer.
// That last layer is made in init and kept by the StartScene, but becomes part of the scene only
// here.
engine::Scene* StartScene::scene() {
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_1.jpg"));
    if (!background) return nullptr;
    StartScene* layer = create();
    engine::Scene* scene = engine::Scene::create();
    if (!layer || !scene) return nullptr;
    scene->addChild(background);
    scene->addChild(layer);
    scene->addChild(layer->headUpLayer.get());
    return scene;
}

StartScene* StartScene::create() { return engine::createObject<StartScene>(); }

bool StartScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::showAD(false);
    headUpLayer = engine::Layer::create();
    if (!headUpLayer) return false;
    // Both layers get the same scaling, so that positions in design units agree between them.
    QBUtilities::scaleLayerToLeftTop(this, kSizeDevice);
    QBUtilities::scaleLayerToLeftTop(headUpLayer.get(), kSizeDevice);

    for (int column = 0; column < 2; ++column) {
        engine::Menu* menu = engine::Menu::create();
        if (!menu) return false;
        // The first column takes indices 0 to 9, the second 10 to 19.
        for (int i = column * kPerColumn; i < (column + 1) * kPerColumn; ++i) {
            items[i] = engine::MenuItemImage::create(QBUtilities::getIceCreamCakePath("ui_botton_an.png"),
                                                     QBUtilities::getIceCreamCakePath("ui_botton_an1.png"), this,
                                                     engine::menuSelector(&StartScene::menuCallBack));
            // A button that cannot be made stays null in items, so users of getItem must expect
            // that. Tags come from the index, so the remaining buttons still match their cake
            // types.
            if (!items[i]) continue;
            items[i]->setTag(kFirstTag + i);
            addTextonItem(items[i], kKeys[i]);
            menu->addChild(items[i]);
        }
        // Lays out the items the menu holds at this moment, so it has to follow the loop that adds
        // them.
        menu->alignItemsVerticallyWithPadding(kPadding);
        menu->setPosition(kColumnX[column] * kSizeDevice.width, 0.5f * kSizeDevice.height);
        addChild(menu, 10);
    }
    return true;
}

void StartScene::addTextonItem(engine::MenuItemImage* item, const char* key) {
    const char* text = QBSupports::QBLanguages::curLanguages()->valueForString(key);
    const float size = QBUtilities::shouldShowHighRetinaImages() ? 30 : 15;
    // The text box is measured from this layer, not from the button: a layer of 640 by 960 gives
    // 580 by 940. The clamp keeps a small layer from producing a negative size.
    const engine::Size layerSize = getContentSize();
    const engine::Size box(std::max(0.0f, layerSize.width - 60), std::max(0.0f, layerSize.height - 20));
    engine::Label* label = engine::Label::create(text, kFont, size, box, engine::TextHAlignment::Center,
                                                 engine::TextVAlignment::Center);
    if (!label) return;
    label->setColor(kTextColour);
    const engine::Size itemSize = item->getContentSize();
    // Half the button's size is its centre in the button's own coordinates, as the label becomes
    // its child.
    label->setPosition(itemSize.width / 2, itemSize.height / 2);
    item->addChild(label);
}

// The cake type is stored before the line starts, so the first scene is built with it in place. If
// no scene comes back the menu stays on show, but the cake type and the presets have already been
// written.
void StartScene::menuCallBack(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || !keyForTag(item->getTag())) return;
    const int cakeType = cakeTypeForTag(item->getTag());
    GameSharedService::getGameInstance()->cakeType = cakeType;
    engine::Scene* first = startRecipeLine(cakeType);
    if (!first) return;
    // The new scene replaces the menu instead of being stacked on it, so there is no menu
    // underneath to return to.
    if (auto* slide = engine::TransitionSlideIn::createFromRight(transitionSeconds(cakeType), first))
        engine::Director::getInstance()->replaceScene(slide);
}

void StartScene::onMore(engine::Ref*) { WVSpread::showMoreApp(); }
