// Br_BakeBrowniesScene: the tin in the oven as the oven step's table.
#include "recipes/brownie/Br_BakeBrowniesScene.h"

#include "engine/render/Sprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_SliceBrowniesScene.h"
#include "recipes/brownie/BrownieLine.h"

namespace {

// skeleton() returns a reference to this, so it has to outlive the call. The entries taken with &
// are addresses, and what they point at must live as long.
const StepSkeleton kSkeleton = {
    BrownieLine::kBackground,
    {StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene},
    &QBUtilities::scaleLayerToMiddleTop,
    StepAd::BannerAndChartBoost,
    true,
    &BrownieLine::kNext,
};

constexpr OvenPicture kPictures[] = {
    {"Brownie/hk_kx_2.png", 1, 255},
    {"Uicommon/kx_kxm.png", 2, 255},
};

}  // namespace

engine::Scene* Br_BakeBrowniesScene::scene() { return sceneOf<Br_BakeBrowniesScene>(); }

Br_BakeBrowniesScene* Br_BakeBrowniesScene::create() { return engine::createObject<Br_BakeBrowniesScene>(); }

const StepSkeleton& Br_BakeBrowniesScene::skeleton() const { return kSkeleton; }

const LineOvenLook& Br_BakeBrowniesScene::ovenLook() const {
    // Built on the first call and shared by all scenes of this class, so nothing belonging to one
    // scene may go in. The selector names soundHongKaoschedule, which passes each call on to
    // tick().
    static const LineOvenLook look = {kPictures, 1, "move_micro_wave_switch2", kNextDelay,
                                      engine::scheduleSelector(&Br_BakeBrowniesScene::soundHongKaoschedule)};
    return look;
}

engine::Scene* Br_BakeBrowniesScene::nextStepScene() { return Br_SliceBrowniesScene::scene(); }

engine::Point Br_BakeBrowniesScene::tipPosition(const engine::Sprite* front) const {
    // Across it goes by `size`, upwards by the front picture: a front 200 high puts the tip at
    // 110.
    return engine::Point(0.5f * size.width, 0.55f * front->getContentSize().height);
}
