// PLACEHOLDER for the material shop, which is not built yet: the hall's Next leads here,
// and the bar's Back returns to the hall. Replace it with the real shop (same factory).
#pragma once

#include "foundation/QBIAPScene.h"
#include "hall/CH_CommonTopToolBarDelegate.h"

namespace engine {
class Scene;
}

class CH_PrepareMaterialScene : public QBIAPScene, public CH_CommonTopToolBarDelegate {
public:
    // A scene with the tool bar (Next hidden); null when the layer cannot be made.
    static engine::Scene* scene();
    static CH_PrepareMaterialScene* create();
    bool init() override;

    // Back to the hall, sliding in from the left.
    void onToolBarClickBack() override;
};
