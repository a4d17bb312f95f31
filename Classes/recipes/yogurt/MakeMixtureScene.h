// The frozen yogurt's mixing step: the heated milk stands in the pot; the yogurt starter and
// the milk powder slide onto the table, and each, touched, turns into a larger packet to tilt
// (or touch) over the pot, in either order; then a stick comes, and stirring inside the pot
// counts every loop of the milk's swirl until Next shows on the fourth. The strawberry yogurt
// first pours a strawberry juice that turns the milk pink.
#pragma once

#include "engine/base/Geometry.h"
#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRPourOutAccelerateSprite;
class KRTouchableSprite;

class MakeMixtureScene : public LineStepScene,
                         public KRPourOutAccelerateSpriteDelegate,
                         public KRTouchableSpriteDelegate {
public:
    enum class Stage {
        JuiceArriving,
        JuiceArmed,
        JuicePouring,
        JuiceLeaving,
        ItemsArriving,
        ChoosingItem,  // an item (or the one left) waits for a touch
        PacketArmed,
        PacketPouring,
        PacketLeaving,
        Stirring,
    };

    static constexpr float kItemScale = 0.4f;
    static constexpr float kPacketScale = 0.7f;
    static constexpr float kPowderFrameSeconds = 0.3f;
    static constexpr unsigned int kPowderLoops = 2;
    static constexpr float kPacketTurnSeconds = 0.5f;
    static constexpr float kStirFrameSeconds = 0.2f;
    static constexpr int kCountsBeforeNext = 3;

    static engine::Scene* scene();
    static MakeMixtureScene* create();

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;
    void didStartMovingSprite(KRTouchableSprite* sprite) override;
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void didEndMovingSprite(KRTouchableSprite* sprite) override;

    // Where the stick stirs: a box about the pot's anchor, from its position and content size.
    static engine::Rect stirZone(engine::Point pot, engine::Size potSize);
    // The point held in the box, edges included.
    static engine::Point clampToZone(engine::Point point, const engine::Rect& zone);

    Stage getStage() const { return stage; }
    int getStirCount() const { return stirCount; }
    engine::Sprite* getPotSprite() const { return potSprite; }
    engine::Sprite* getMilkSprite() const { return milkSprite; }
    engine::Sprite* getStrawberryMilkSprite() const { return strawberryMilkSprite; }
    KRPourOutAccelerateSprite* getJuiceCarton() const { return juiceCarton; }
    KRTouchableSprite* getStarterItem() const { return starterItem; }
    KRTouchableSprite* getMilkPowderItem() const { return milkPowderItem; }
    KRTouchableSprite* getStirStick() const { return stirStick; }
    KRPourOutAccelerateSprite* getStarterPour() const { return starterPour; }
    KRPourOutAccelerateSprite* getMilkPowderPour() const { return milkPowderPour; }
    engine::Sprite* getPowderStream() const { return powderStream; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    void readyToAddMaterial();
    void readyToAddMaterialCallFunc(engine::Node* item);
    void stopPouroutPower(engine::Node* stream);
    void stopPouroutPowerCallFunc(engine::Node* packet);
    void readyTostirMixture();
    void countTotal();
    void soundSaltSchedule(float dt);
    void soundWaterschedule(float dt);
    void soundJiaoBanchedule(float dt);
    void readyToPourOutStrawberryJuice();
    void readyToPourOutStrawberryJuiceCallFunc(engine::Node* carton);
    void stopPouroutStrawberryJuice();
    void strawberryJuiceLeft(engine::Node* carton);

private:
    // The packet that replaces a touched item, above the pot, armed at once.
    KRPourOutAccelerateSprite* makePacket(const char* picture);
    // The sprite the stirring swirls: the plain milk, or the pink milk of the strawberry yogurt.
    engine::Sprite* stirredMilk() const;

    Stage stage = Stage::ItemsArriving;
    bool strawberry = false;
    KRPourOutAccelerateSprite* juiceCarton = nullptr;  // owned by the bottom layer; null when none
    engine::Sprite* potSprite = nullptr;               // owned by the bottom layer
    engine::Sprite* juiceStream = nullptr;             // owned by the carton
    engine::Sprite* milkSprite = nullptr;              // owned by the bottom layer
    engine::Sprite* strawberryMilkSprite = nullptr;    // owned by the bottom layer
    engine::Sprite* powderStream = nullptr;            // owned by its packet
    KRTouchableSprite* starterItem = nullptr;          // owned by the bottom layer; null once picked
    KRTouchableSprite* milkPowderItem = nullptr;       // owned by the bottom layer; null once picked
    KRTouchableSprite* stirStick = nullptr;            // owned by the bottom layer
    KRPourOutAccelerateSprite* starterPour = nullptr;     // owned by the bottom layer; null when none
    KRPourOutAccelerateSprite* milkPowderPour = nullptr;  // owned by the bottom layer; null when none
    bool stirAnimationArmed = true;
    int stirCount = 0;
    bool stirSoundArmed = true;
    RepeatingSound saltSound{"shake_salt.mp3", 0.3f, engine::scheduleSelector(&MakeMixtureScene::soundSaltSchedule)};
    RepeatingSound pourSound{"pour_water.mp3", 4.0f, engine::scheduleSelector(&MakeMixtureScene::soundWaterschedule)};
    RepeatingSound mixSound{"mix.mp3", 4.0f, engine::scheduleSelector(&MakeMixtureScene::soundJiaoBanchedule)};
};
