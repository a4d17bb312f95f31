// Choc_BakeChocolateMixtureScene: the mould in the oven as the oven step's table, and its
// batter baking while the switch runs.
#include "recipes/chocolate/Choc_BakeChocolateMixtureScene.h"

#include "engine/actions/FadeActions.h"
#include "engine/render/Sprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

namespace {

// Describes the chocolate oven to LineOvenStep as data plus a few overrides: the skeleton, the
// stack of pictures, the tick handler, the tip's place and the scene that follows. The base asks
// for these through the virtual methods. The baked batter lies over the raw one and starts at
// opacity 0, and startBaking brings it in.
constexpr StepSkeleton kSkeleton{
    "Uicommon/bjt_bjt_3.jpg",
    {StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene},
    &QBUtilities::scaleLayerToMiddleTop, StepAd::BannerAndChartBoost, true, &ChocolateLine::kNext};

// The oven's back behind the mould, the raw and the baked batter, the oven's front.
constexpr OvenPicture kPictures[] = {
    {"Uicommon/kx_kxj.png", 1, 255},
    {"Chocolate/kx_mj.png", 2, 255},
    {"Chocolate/kx_mj1.png", 3, 0},
    {"Uicommon/kx_kxm.png", 4, 255},
};

}  // namespace

engine::Scene* Choc_BakeChocolateMixtureScene::scene() { return sceneOf<Choc_BakeChocolateMixtureScene>(); }

Choc_BakeChocolateMixtureScene* Choc_BakeChocolateMixtureScene::create() {
    return engine::createObject<Choc_BakeChocolateMixtureScene>();
}

const StepSkeleton& Choc_BakeChocolateMixtureScene::skeleton() const { return kSkeleton; }

const LineOvenLook& Choc_BakeChocolateMixtureScene::ovenLook() const {
    // The look is static because a reference to it is returned and has to outlive the call.
    static const LineOvenLook look = {kPictures, 3, "move_micro_wave_switch2", kNextDelay,
                                      engine::scheduleSelector(&Choc_BakeChocolateMixtureScene::soundTimechedule)};
    return look;
}

engine::Scene* Choc_BakeChocolateMixtureScene::nextStepScene() { return Choc_SelectTasteToBoilScene::scene(); }

engine::Point Choc_BakeChocolateMixtureScene::tipPosition(const engine::Sprite*) const {
    // The mould gives both coordinates: its x position, and its content height as the y. The
    // sprite passed in is not used.
    const engine::Sprite* mould = getMouldSprite();
    return engine::Point(mould->getPositionX(), mould->getContentSize().height);
}

void Choc_BakeChocolateMixtureScene::startBaking() {
    // Only the baked batter is animated. It lies at z 3 over the raw batter at z 2, so it covers
    // that one as it fades in over 2.4 s.
    getBakedSprite()->runAction(engine::FadeIn::create(kBakeSeconds));
}
