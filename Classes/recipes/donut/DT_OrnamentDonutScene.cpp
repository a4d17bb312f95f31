// DT_OrnamentDonutScene: the donut's differences from the decorate model, as data.
#include "recipes/donut/DT_OrnamentDonutScene.h"

// Adapts the decorate model through data: a table of pictures and positions that the constructor
// hands to CK_OrnamentCakeScene, plus the background picture. The table is initialised by
// position, so its entries must keep the order of DecorateLook's fields. The first two tab entries
// carry no cell pictures and keep the topping tabs third and fourth.
const DecorateLook DT_OrnamentDonutScene::kDonutLook = {
    {{"Uicommon/slx_bg.png", false, 0, nullptr, 0, nullptr},
     {"Uicommon/slx_jl.png", false, 0, nullptr, 0, nullptr},
     {"Uicommon/slx_tg.png", true, 8, "Uicommon/sl_qkl_qkl_%d.png", 1, "Uicommon/zl_qkl_qkl_%d.png"},
     {"Uicommon/slx_zs.png", true, 8, "Uicommon/sl_sg_sg_%d.png", 1, "Uicommon/zl_sg_sg_%d.png"}},
    nullptr,
    0,
    "Donut/dn_wct_ttq_1.png",
    "Donut/dn_wct_pzt.png",
    -1,
    {0.5f, 0.34f},
    "Uicommon/slx_kdt.png",
    "Uicommon/slx_kdtx.png",
    {0.3f, 0.71f},
    0};

engine::Scene* DT_OrnamentDonutScene::scene() { return sceneOf<DT_OrnamentDonutScene>(); }

DT_OrnamentDonutScene* DT_OrnamentDonutScene::create() { return engine::createObject<DT_OrnamentDonutScene>(); }

const char* DT_OrnamentDonutScene::backgroundPicture() const { return "Uicommon/zl_bgt_bgt_1.png"; }
