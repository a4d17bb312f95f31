// The chocolate line's fourth step: pieces of the ordered chocolate lie in a pan on the stove;
// the stove's timer switch turned and let go lights the flame while they melt, the frying
// sound plays briefly, and Next leads to the glaze. A taste chooser is built but never
// offered: the step always melts the taste the shop preset.
#pragma once

#include "recipes/brownie/Br_MicroWaveSwitchSptriteDelegate.h"
#include "recipes/common/LineStepScene.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

class Br_MicroWaveSwitchSptrite;

class Choc_SelectTasteToBoilScene : public LineStepScene, public Br_MicroWaveSwitchSptriteDelegate {
public:
    enum class Stage { Waiting, Melting, Frying, Done, Leaving };

    static constexpr int kStoveTag = 1024;
    static constexpr int kFlameTag = 100001;
    static constexpr float kMeltSeconds = 3.0f;
    static constexpr float kPiecesFadeSeconds = 2.5f;
    static constexpr float kFryBeforeNextSeconds = 1.0f;

    static engine::Scene* scene();
    static Choc_SelectTasteToBoilScene* create();

    bool init() override;

    void didStartRunning(Br_MicroWaveSwitchSptrite* sw) override;
    void didStopRunnin(Br_MicroWaveSwitchSptrite* sw) override;

    // The pieces of the current taste shown and the switch armed.
    void destroySelectFrame();
    void showNextMenu();
    void soundFrychedule(float dt);
    // Every sound stopped before the button's, then on to the glaze.
    void swapToNextScene(engine::Ref* sender = nullptr) override;

    // The chooser (never offered: its button stays hidden).
    void selectMenuClick(engine::Ref* sender);
    void selectTasteMenuClick(const std::vector<std::string>& pictures);
    void selectTasteCallFunc(engine::Ref* sender);
    void cancleMenuClick(engine::Ref* sender);

    Stage getStage() const { return stage; }
    Br_MicroWaveSwitchSptrite* getTimerSwitch() const { return timerSwitch; }
    engine::MenuItemImage* getChooserItem() const { return chooserItem; }
    engine::Sprite* getChooserPanel() const { return chooserPanel; }
    engine::Sprite* getChocolatePieces() const { return chocolatePieces; }
    engine::Sprite* getMeltedChocolate() const { return meltedChocolate; }
    const std::vector<engine::MenuItemImage*>& getTasteItems() const { return tasteItems; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

private:
    Stage stage = Stage::Waiting;
    Br_MicroWaveSwitchSptrite* timerSwitch = nullptr;  // owned by bottomLayer
    engine::MenuItemImage* chooserItem = nullptr;      // owned by its menu
    QBUI::QBPopLayer* chooserLayer = nullptr;          // owned by topLayer while open
    engine::Sprite* chooserPanel = nullptr;            // owned by chooserLayer
    engine::Sprite* chocolatePieces = nullptr;         // owned by bottomLayer
    engine::Sprite* meltedChocolate = nullptr;         // owned by bottomLayer
    std::vector<engine::MenuItemImage*> tasteItems;    // owned by their menus
    RepeatingSound frySound{"fry.mp3", 2, engine::scheduleSelector(&Choc_SelectTasteToBoilScene::soundFrychedule)};
};
