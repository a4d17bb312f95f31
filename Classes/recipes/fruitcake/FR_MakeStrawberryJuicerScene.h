// The strawberry, orange and mango cakes' first step: one press of the juicer's switch
// chops the fruit, sinks the pulp, runs juice from the spout into a glass where it rises,
// and 6.5 s after the press the Next button leads to the fruit-cake mixing step. No tip
// bubble, no drag; only the pictures differ between the three fruits.
#pragma once

#include "hall/CH_CommonTopToolBarDelegate.h"
#include "recipes/common/RecipeStepScene.h"
#include "recipes/fruitcake/BeverageContainerSpriteDelegate.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

class BeverageContainerSprite;

class FR_MakeStrawberryJuicerScene : public RecipeStepScene,
                                     public BeverageContainerSpriteDelegate,
                                     public CH_CommonTopToolBarDelegate {
public:
    // The pictures of one fruit (all in "CheeseCake/").
    struct FruitPictures {
        int cakeType;
        const char* fruit[2];   // the whole fruit's chopping frames; it is made from the first
        const char* pulp[3];    // made from pulp[0], its frames pulp[1], pulp[2]
        const char* stream[3];  // the spout's three frames; made from the first
        const char* juice;      // rising in the glass
    };
    static const FruitPictures kFruits[3];
    static const FruitPictures& picturesFor(int cakeType);

    // Seconds after the press.
    static constexpr float kChopSeconds = 3.0f;
    static constexpr float kNextShownSeconds = 6.5f;
    static constexpr float kJuiceStartY = -56.0f;

    // Background, the three sub-layers, the step layer, the tool bar at z 5 (Next hidden).
    static engine::Scene* scene();
    static FR_MakeStrawberryJuicerScene* create();

    bool init() override;
    void onEnter() override;

    // The glass's fill reports; the step does not wait for them.
    void didAllBeverageFillInComplete() override {}
    void endToFirstBeverageFillIn() override {}
    void endToSecendBeverageFillIn() override {}
    void endToDrinkBeverage() override {}

    // The switch's handler: starts everything, once.
    void switchButtonMenuCallFunc(engine::Ref* sender);

    int getJuiceCakeType() const { return juiceCakeType; }
    engine::Sprite* getJuicerSprite() const { return juicerSprite; }
    engine::Sprite* getFruitSprite() const { return fruitSprite; }
    engine::Sprite* getPulpSprite() const { return pulpSprite; }
    engine::Sprite* getMachineAnimSprite() const { return machineAnimSprite; }
    engine::Sprite* getJuiceStream() const { return juiceStream; }
    engine::MenuItemImage* getSwitchItem() const { return switchItem; }
    BeverageContainerSprite* getJuiceGlass() const { return juiceGlass; }

protected:
    engine::Scene* nextStepScene() override;
    const NextButtonLook& nextButtonLook() const override;

    void loadJuicer();
    // At 6 s: every sound stops, the pulp goes, the switch shows its normal picture.
    void switchButtonMenuUnselected();
    // At 6.5 s: Next is shown, both repeated sounds end.
    void nextMenuCallFunc();
    void soundMachineSchedule(float dt);
    void soundWaterSchedule(float dt);

    int juiceCakeType = 0;
    engine::Sprite* juicerSprite = nullptr;  // the scene graph owns the pictures
    engine::Sprite* fruitSprite = nullptr;
    engine::Sprite* pulpSprite = nullptr;
    engine::Sprite* machineAnimSprite = nullptr;
    engine::Sprite* juiceStream = nullptr;
    engine::MenuItemImage* switchItem = nullptr;
    unsigned int machineSoundId = 0;
    unsigned int waterSoundId = 0;
    BeverageContainerSprite* juiceGlass = nullptr;
};
