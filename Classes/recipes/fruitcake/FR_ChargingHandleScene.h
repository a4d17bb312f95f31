// The four fruit cakes' batter-mixing step (types 12 strawberry, 13 orange, 14 green tea,
// 15 mango): the cheesecake's mixing step with one more stage between the eggs and the
// stirring, where a juice bottle (12, 13, 15) or the green-tea jug (14) is tilted into the
// bowl, and batter swirls in the flavour's colour. Next leads to the fruit mould step.
#pragma once

#include "recipes/cheesecake/CK_ChargingHandleScene.h"

class FR_ChargingHandleScene : public CK_ChargingHandleScene {
public:
    static const MixingLook kFruitMixing;

    // The flavour's pictures by cake type (all in "CheeseCake/").
    struct FlavourPictures {
        int cakeType;
        const char* container;
        const char* pouringContainer;  // the same as `container` for the tea jug
        const char* pour[2];
        const char* inBowl;
        const char* swirls[2];
    };
    static const FlavourPictures kFlavours[4];
    static const FlavourPictures& picturesFor(int cakeType);
    static constexpr int kGreenTeaCake = 14;

    static engine::Scene* scene();
    static FR_ChargingHandleScene* create();
    FR_ChargingHandleScene() : CK_ChargingHandleScene(kFruitMixing) {}

    bool init() override;
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;

    int getCakeType() const { return cakeType; }
    KRPourOutAccelerateSprite* getJuiceBottle() const { return juiceBottle; }
    KRPourOutAccelerateSprite* getTeaContainer() const { return teaContainer; }
    engine::Sprite* getJuiceInBowl() const { return juiceInBowl; }
    engine::Sprite* getTeaInBowl() const { return teaInBowl; }
    bool isJuicePending() const { return juicePending; }
    bool isTeaPending() const { return teaPending; }

protected:
    engine::Scene* nextStepScene() override;

    // Starts the flavour stage when the last of the eggs and the cheese has landed, and
    // the stirring once the flavour's container has left.
    void readyToRabbling() override;
    void makeBatterSwirls() override;
    void fadeStirredIngredients() override;

    // Juice (types 12, 13, 15).
    void readyToPourFruitJuice();
    void readyToPourOutJuiceCallFunc(engine::Node* node, void* data);
    void stopMilkPourOutJuice();
    // Green tea (type 14).
    void readyToPourGreenTea();
    void readyToPourOutTeaCallFunc(engine::Node* node, void* data);
    void stopTeaPourOutJuice();
    void updateTeaSchedule(float dt);

    // The bottle or the jug, made and slid in.
    KRPourOutAccelerateSprite* makeFlavourContainer(const char* picture, engine::SelCallFuncND arrived);
    // The container turned back upright and out to `exit`, then readyToRabbling.
    void sendFlavourContainerOut(KRPourOutAccelerateSprite* container, engine::Point exit);

    int cakeType = 0;
    KRPourOutAccelerateSprite* juiceBottle = nullptr;  // the scene graph owns the sprites
    KRPourOutAccelerateSprite* teaContainer = nullptr;
    engine::Sprite* juicePourSprite = nullptr;
    engine::Sprite* teaPourSprite = nullptr;
    engine::Sprite* juiceInBowl = nullptr;
    engine::Sprite* teaInBowl = nullptr;
    int teaSoundCount = 0;
    bool juicePending = false;
    bool teaPending = false;
    bool flavourPoured = false;
};
