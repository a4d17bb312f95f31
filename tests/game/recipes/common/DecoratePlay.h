// The decorate step (the cheesecake's and its look-alikes) as its tests drive it: the tabs and
// the picker's cells found by kind, a pick made through them, the reward waited for and its
// OK pressed, and the cake read back as the display scene will get it.
#pragma once

#include "StepPlay.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_FinishGetCoinsDialog.h"
#include "recipes/cheesecake/CK_OrnamentCakeScene.h"
#include "recipes/common/StepTextures.h"

#include <cstdlib>

namespace recipes_test {

struct Rgb {
    int r, g, b;
};

// The moves that need no fixture member: the roads use them on the step they reached.
class DecorateMovesTest : public virtual StepPlayTest {
protected:
    // Next pressed, the reward waited for, and the dialog given its pop-in.
    void finishDecorating(CK_OrnamentCakeScene* step, double seconds = 6) {
        tapNode(step->getNextItem());
        ASSERT_TRUE(stepUntil([&] { return step->getStage() == CK_OrnamentCakeScene::Stage::Finished; }, seconds))
            << "decorate: the reward never arrived";
        stepSeconds(0.3);
    }
    // The finish dialog's OK pressed.
    void pressFinishOk(CK_OrnamentCakeScene* step) { pressFinishOk(step->getFinishDialog()); }
    void pressFinishOk(CH_FinishGetCoinsDialog* dialog) {
        engine::Node* ok = testing_support::findByPicture(dialog, "UiHall/ui_done_1.png");
        ASSERT_NE(ok, nullptr) << "decorate: the finish dialog has no OK";
        tapNode(ok);
    }

    static Rgb pixel(engine::RenderTexture* texture, engine::Point p) {
        const engine::Color4B c = texture->getTexture()->getSurface().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return {c.r, c.g, c.b};
    }
    static bool near(Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    }
};

// A decorate step of class `Step` under test as `decorate`.
template <class Step>
class DecoratePlayTest : public DecorateMovesTest {
protected:
    CH_CakeInfo* cake() { return QBUtilities::getCakeByIndex(GameSharedService::getGameInstance()->cakeType - 1); }
    // The decoration key of the current cake bought.
    void buyToppingSet() {
        store().setBoolForKey(cake()->getDecorationKeyName().c_str(), true);
        store().flush();
    }
    engine::Node* tab(int kind) {
        return testing_support::findByTag(decorate->getTabLayer(), CK_OrnamentCakeScene::kFirstTabTag + kind - 1);
    }
    QBMenuLockItemImage* cell(int kind, int index) {
        return dynamic_cast<QBMenuLockItemImage*>(testing_support::findByTag(runningScene(), 10000 * kind + index + 1));
    }
    // Taps the tab of `kind` (2 jam, 3 and 4 toppings) and waits for the picker's cells.
    void openTab(int kind) {
        ASSERT_NE(tab(kind), nullptr);
        tapNode(tab(kind));
        stepSeconds(0.4);
    }
    // Opens the tab, taps cell `index` and waits for the picker to have gone.
    void pick(int kind, int index) {
        ASSERT_NO_FATAL_FAILURE(openTab(kind));
        QBMenuLockItemImage* c = cell(kind, index);
        ASSERT_NE(c, nullptr) << "no cell " << index << " of kind " << kind;
        tapNode(c);
        stepSeconds(0.4);
    }
    // The cake as the display scene will get it: the cake layer, then the stamps.
    Rgb shownAt(engine::Point p) {
        engine::RefPtr<engine::RenderTexture> flat(StepTextures::designTexture(engine::Size(320, 480)));
        StepTextures::drawInto(flat.get(), decorate->getCakeLayer());
        StepTextures::drawInto(flat.get(), decorate->getStampTexture());
        return pixel(flat.get(), p);
    }

    Step* decorate = nullptr;
};

}  // namespace recipes_test
