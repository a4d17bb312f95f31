// The shop tests' fixture: the play fixture plus the shop opened for a cake, the picker's
// cells brought into view and tapped, and owned counts read and written.
#pragma once

#include "PlayTest.h"

#include "engine/base/Array.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameSharedService.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_MaterialScrollView.h"
#include "hall/CH_PrepareMaterialScene.h"

#include <string>

namespace shop_testing {

using testing_support::findNode;

using testing_support::holdsStep;

class ShopTest : public testing_support::PlayTest {
protected:
    // Runs the shop for `cakeType` and waits out the drop-in.
    CH_PrepareMaterialScene* openShop(int cakeType) {
        GameSharedService::getGameInstance()->cakeType = cakeType;
        runScene(CH_PrepareMaterialScene::scene());
        stepSeconds(1.0);
        return running<CH_PrepareMaterialScene>();
    }
    CH_PrepareMaterialScene* shop() { return running<CH_PrepareMaterialScene>(); }
    CH_MaterialScrollView* picker() { return shop()->getPicker(); }

    static CH_CakeMaterialInfo* material(int number) {
        return static_cast<CH_CakeMaterialInfo*>(
            GameSharedService::getGameInstance()->materialsArray->objectAtIndex(
                static_cast<std::size_t>(number - 1)));
    }
    int owned(int number) { return store().getIntegerForKey(material(number)->getKeyName(), 0); }
    void setOwned(int number, int count) {
        store().setIntegerForKey(material(number)->getKeyName(), count);
        store().flush();
    }
    int price(int number) { return material(number)->getCoinsNum(); }

    engine::MenuItem* pickerCell(int number) {
        return static_cast<engine::MenuItem*>(
            shop()->getPickerCells()->objectAtIndex(static_cast<std::size_t>(number - 1)));
    }
    engine::Node* boardCell(int number) {
        return static_cast<engine::Node*>(
            shop()->getBoardCells()->objectAtIndex(static_cast<std::size_t>(number - 1)));
    }
    std::string ownedLabel(int number) {
        auto* label = dynamic_cast<engine::Label*>(
            boardCell(number)->getChildByTag(CH_PrepareMaterialScene::kOwnedLabelTag));
        return label ? label->getString() : "(none)";
    }

    // Scrolls the cell's row into the view (second row from the top, as the shop's own
    // auto-scroll does) and waits for the scroll to settle.
    void bringIntoView(int number) {
        picker()->scrollViewAutoScrollByIntemIndex(number - 1);
        stepSeconds(0.3);
    }
    // Brings the cell into view and taps it.
    void buy(int number) {
        bringIntoView(number);
        tapNode(pickerCell(number));
        step();
    }
    bool nextShown() {
        engine::Node* next = shop()->getToolBar()->getNextItem();
        return next && next->isVisible();
    }
};

}  // namespace shop_testing
