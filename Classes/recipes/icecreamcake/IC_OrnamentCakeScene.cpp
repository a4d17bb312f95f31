// IC_OrnamentCakeScene: the ice-cream cake's differences from the decorate model.
#include "recipes/icecreamcake/IC_OrnamentCakeScene.h"

#include "engine/audio/SoundEngine.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/common/StepTextures.h"
#include "recipes/icecreamcake/IC_DisplayScene.h"

// Adapts the inherited decorate step through a table of looks and a few overridden hooks. The
// flavour is read first, buildCake shows plate and cake as sprites, and bakeCakeIntoTexture later
// turns them into the bottom of the texture that toppings join. The pedestal stays a separate
// sprite throughout and is passed on beside the flattened texture.
const DecorateLook IC_OrnamentCakeScene::kIceCreamCakeLook = {
    {{"IceCreamCake/ui_btl_ny.png", true, 8, "IceCreamCake/sl_ny_%d.png", 1, "IceCreamCake/zl_ny_%d.png"},
     {"IceCreamCake/ui_btl_ls.png", true, 8, "IceCreamCake/sl_ls_%d.png", 1, "IceCreamCake/zl_ls_%d.png"},
     {"IceCreamCake/ui_btl_sg.png", true, 8, "IceCreamCake/sl_sg_%d.png", 1, "IceCreamCake/zl_sg_%d.png"},
     {"IceCreamCake/ui_btl_lz.png", true, 8, "IceCreamCake/sl_lz_%d.png", 1, "IceCreamCake/zl_lz_%d.png"}},
    nullptr,
    0,
    nullptr,
    "IceCreamCake/ui_pz.png",  // the pedestal: the plate of the model, handed over
    -1,
    {0.5f, 0.28f},
    "IceCreamCake/ui_btl_1.png",
    "IceCreamCake/ui_btl_2.png",
    {0.5f, 0.69f},
    -5};

engine::Scene* IC_OrnamentCakeScene::scene() {
    return sceneOf<IC_OrnamentCakeScene>(QBUtilities::getUICommonPath("bj_bj_3.jpg"));
}

IC_OrnamentCakeScene* IC_OrnamentCakeScene::create() { return engine::createObject<IC_OrnamentCakeScene>(); }

bool IC_OrnamentCakeScene::init() {
    // Read before the base init, so that the flavour is ready for anything built there. An index
    // of 2 gives 3 and so the picture "bjl_bjl_3.png".
    tasteNumber = GameSharedService::getGameInstance()->iceCreamTasteIndex + 1;
    return CK_OrnamentCakeScene::init();
}

const NextButtonLook& IC_OrnamentCakeScene::nextButtonLook() const {
    // Built once, on the first call, as the standard look with three pictures replaced. Being
    // static, it outlives the call, so the returned reference stays valid.
    static const NextButtonLook look = [] {
        NextButtonLook l = kStandardNext;
        l.normal = "IceCreamCake/ui_botton_an.png";
        l.pressed = "IceCreamCake/ui_botton_an1.png";
        l.label = "IceCreamCake/ui_nx_btn.png";
        return l;
    }();
    return look;
}

void IC_OrnamentCakeScene::buildCake() {
    cakePlate = StepPictures::sprite("IceCreamCake/bjl_dgp.png");
    cakePlate->setPosition(at(0.5f, 0.3f));
    cakeLayer->addChild(cakePlate, 1);
    const std::string cake = picturePath("IceCreamCake/bjl_bjl_%d.png", tasteNumber);
    cakeSprite = StepPictures::sprite(cake.c_str());
    cakeSprite->setPosition(at(0.5f, 0.39f));
    cakeLayer->addChild(cakeSprite, 4);
}

void IC_OrnamentCakeScene::bakeCakeIntoTexture() {
    // The loop goes over the addresses of the members so that it can null them after removal, when
    // the sprites may be gone. A second call then finds nothing to draw. The plate comes first
    // because the cake must lie over it.
    for (engine::Sprite** sprite : {&cakePlate, &cakeSprite}) {
        if (!*sprite) continue;
        StepTextures::drawInto(jamTexture, *sprite);
        (*sprite)->removeFromParent();
        *sprite = nullptr;
    }
}

void IC_OrnamentCakeScene::changeMainLayerBG(int index) {
    // The index is only checked for its range and does not choose the picture; once the table
    // exists, further calls change nothing.
    if (index < 1 || index > 20 || tableSprite) return;
    tableSprite = StepPictures::sprite(QBUtilities::getUICommonPath("bj_bj_4.png"));
    tableSprite->setPosition(at(0.5f, 0.5f));
    mainLayer->addChild(tableSprite, -1);
}

void IC_OrnamentCakeScene::pickCell(int kind, int n) {
    if (kind < 1 || kind > 4) return;
    // Kinds count from 1 and tabs from 0, so kind 2 reads tabs[1]; a kind of 0 or 5 has already
    // returned above.
    addPendingTopping(picturePath(look.tabs[kind - 1].resultPattern, n), at(0.5f, 0.4f));
}

void IC_OrnamentCakeScene::unDoToClearRenderTexture(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    changedExtraDessertRenderTexture();
    StepTextures::clear(stampTexture);
    // With the toppings gone there is nothing left to undo.
    undoMenu->setVisible(false);
}

engine::Scene* IC_OrnamentCakeScene::displayScene(engine::RenderTexture* flattened) {
    return IC_DisplayScene::scene(plateSprite, flattened, nullptr);
}
