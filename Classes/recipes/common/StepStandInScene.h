// A clearly marked stand-in for a recipe step that is not built yet. It has the shape of
// every step scene (background, a step layer, the tool bar at z 5 with Next hidden) and
// names the step it stands for, and its Back returns to the hall, so a road that reaches a
// step still to come never dead-ends. A step's placeholder class keeps the step's real
// factory name and forwards to StepStandInScene::sceneNamed.
#pragma once

#include "engine/base/Color.h"
#include "foundation/QBIAPScene.h"
#include "hall/CH_CommonTopToolBarDelegate.h"

#include <string>

namespace engine {
class Scene;
}

class CH_CommonTopToolBarLayer;

class StepStandInScene : public QBIAPScene, public CH_CommonTopToolBarDelegate {
public:
    // "Uicommon/bj_bj_1.jpg" behind the layer, the bar at z 5; null when a part is missing.
    static engine::Scene* sceneNamed(const std::string& stepName);
    static StepStandInScene* create(const std::string& stepName);

    bool init() override;
    // Back to the hall, sliding in from the left.
    void onToolBarClickBack() override;

    const std::string& getStepName() const { return stepName; }
    CH_CommonTopToolBarLayer* getToolBar() const { return toolBar; }

    static constexpr const char* kBackground = "Uicommon/bj_bj_1.jpg";
    // Dark brown: the background is a light cream.
    static constexpr engine::Color3B kTitleColour{104, 81, 51};

protected:
    explicit StepStandInScene(std::string name) : stepName(std::move(name)) {}

private:
    std::string stepName;
    CH_CommonTopToolBarLayer* toolBar = nullptr;  // owned by the scene
};
