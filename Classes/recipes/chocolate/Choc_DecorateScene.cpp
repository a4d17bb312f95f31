// Choc_DecorateScene: the chocolate tabs and the glazed cake handed in and handed on.
#include "recipes/chocolate/Choc_DecorateScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "hall/DisplayScene.h"
#include "recipes/chocolate/ChocolateLine.h"

// Sets up the chocolate decorate step as a table of tabs and pictures and passes the glazed cake
// through it. The table names no cake and no plate, because scene() receives those sprites ready
// made. It moves them into the bottom layer, tags the plate and the cake, and makes the cover the
// holder of the toppings. handOver later finds the same sprites again and gives them to the
// display scene.
const ToppingDecorateLook Choc_DecorateScene::kChocolateLook = {
    .decorate =
        {.tabs = {{"Chocolate/ui_zl_1.png", true, 8, "Chocolate/sl_td_td_%d.png", 1, "Chocolate/zl_td_td_%d.png"},
                  {"Chocolate/ui_zl_3.png", true, 8, "Chocolate/sl_ny_ny_%d.png", 1, "Chocolate/zl_ny_ny_%d.png"},
                  {"Chocolate/ui_zl_4.png", true, 8, "Chocolate/sl_sg_sg_%d.png", 1, "Chocolate/zl_sg_sg_%d.png"},
                  {"Chocolate/ui_zl_2.png", true, 8, "IceCreamCake/sl_lz_%d.png", 1, "IceCreamCake/zl_lz_%d.png"}},
         .cakes = nullptr,
         .cakeCount = 0,
         .defaultCake = nullptr,
         .plate = nullptr,
         .lockStart = -1,
         .tabNormal = "Uicommon/ui_btl_1.png",
         .tabSelected = "Uicommon/ui_btl_2.png",
         .tabMenuPosition = {0.5f, 0.7f},
         .buttonSound = "sub_button.wav",
         .firstTabTag = 1000000},
    .backdrop = "Uicommon/bjt_bjt_3.jpg",
    .tipKey = "decorate_popcake",
    .next = &ChocolateLine::kNext,
    .tagBlocks = {3000000, 6000000, 9000000, 12000000},
    .toppingPlace = {0.5f, 0.7f},
    .toppingScale = {1, 1, 1, 1}};

Choc_DecorateScene* Choc_DecorateScene::create() { return engine::createObject<Choc_DecorateScene>(); }

engine::Scene* Choc_DecorateScene::scene(engine::Sprite* cake, engine::Sprite* plate, engine::Sprite* cover) {
    engine::TextureCache::instance().removeUnusedTextures();
    Choc_DecorateScene* layer = create();
    // The layer is touched only after this result has been tested, as assemble gives null for a
    // missing layer.
    engine::Scene* scene = assemble(layer);
    if (!scene) return nullptr;
    engine::Layer* bottom = layer->getBottomLayer();
    takeOver(plate, bottom, 2, kPlateTag);
    if (plate) plate->setPosition(layer->at(0.5f, 0.26f));
    takeOver(cake, bottom, 3, kCakeTag);
    if (cake) cake->setPosition(layer->at(0.5f, 0.32f));
    takeOver(cover, bottom, 4);
    // The cover sits slightly above the cake's centre, by 5% of the cake's height: 10 points for a
    // cake 200 high. The cake must have its position by now, since the cover's is derived from it.
    if (cover && cake)
        cover->setPosition(cake->getPositionX(), cake->getPositionY() + 0.05f * cake->getContentSize().height);
    layer->toppingHolder = cover;
    return scene;
}

engine::Scene* Choc_DecorateScene::handOver() {
    // The plate and the cake are looked up by the tags scene() gave them. The cover has no tag
    // there and comes from toppingHolder.
    engine::Layer* bottom = getBottomLayer();
    return DisplayScene::chor_scene(dynamic_cast<engine::Sprite*>(bottom->getChildByTag(kPlateTag)),
                                    dynamic_cast<engine::Sprite*>(bottom->getChildByTag(kCakeTag)), toppingHolder);
}
