// The chocolate line's mould pour, and the model of the lines' tilt-pour step: the bowl of
// batter slides in beside the mould, the player tilts the device to the left (or touches
// the bowl) to pour, the stream runs while the batter rises in the mould, and the bowl
// turns back and leaves; then Next leads to the oven.
//
// How a look-alike pour plugs in: derive, pass its TiltPourLook to the constructor, give
// skeleton() and nextStepScene(), and override buildStage() (what stands under the bowl),
// readyToPourOutMaterialCallFunc() or pourIntoStage() where its flow differs.
#pragma once

#include "foundation/KRPourOutAccelerateSpriteDelegate.h"
#include "recipes/common/LineStepScene.h"

namespace engine {
class Sprite;
}

class KRPourOutAccelerateSprite;

// The bowl and its pour (pictures as full asset paths).
struct TiltPourLook {
    const char* bowl;
    const char* bowlWhilePouring;
    const char* streamFirst;
    const char* streamSecond;
    engine::Point streamAt;  // fractions of the bowl's size
    engine::Point streamAnchor;
    float streamRotation;
    float pourLimit;   // degrees, anticlockwise negative
    float returnTurn;  // degrees turned back after the pour
    float targetX;     // of the window's width
    int bowlZ;
};

class Choc_PourChocolateMixtureScene : public LineStepScene, public KRPourOutAccelerateSpriteDelegate {
public:
    enum class Stage { Arriving, Waiting, Pouring, Leaving, Done };

    static const TiltPourLook kChocolatePour;
    static constexpr float kStreamFadeSeconds = 0.5f;
    static constexpr float kStreamFrameSeconds = 0.3f;
    static constexpr unsigned int kStreamRepeats = 3;

    static engine::Scene* scene();
    static Choc_PourChocolateMixtureScene* create();
    explicit Choc_PourChocolateMixtureScene(const TiltPourLook& look = kChocolatePour) : look(look) {}

    bool init() override;

    void didCheckPourOutSpriteAngle(float) override {}
    void startPourOut(KRPourOutAccelerateSprite* sprite) override;
    void soundWaterschedule(float) { repeatSound(pourSound); }

    Stage getStage() const { return stage; }
    KRPourOutAccelerateSprite* getBowlSprite() const { return bowlSprite; }
    engine::Sprite* getStreamSprite() const { return streamSprite; }
    engine::Sprite* getTableSprite() const { return tableSprite; }
    engine::Sprite* getMouldSprite() const { return mouldSprite; }
    engine::Sprite* getBatterSprite() const { return batterSprite; }
    const RepeatingSound& getPourSound() const { return pourSound; }

protected:
    const StepSkeleton& skeleton() const override;
    engine::Scene* nextStepScene() override;

    // The table and the mould.
    virtual void buildStage();
    // Where the bowl rests, in the bottom layer.
    virtual float bowlY() const;
    virtual void readyToPourOuMaterial();
    // The bowl has arrived: the tip, the bowl's input, the empty batter in the mould.
    virtual void readyToPourOutMaterialCallFunc(engine::Node* bowl);
    // What the pour does besides the stream: the batter rises in the mould.
    virtual void pourIntoStage();
    virtual void stopPouroutMaterial(engine::Node* stream);
    virtual void stopPouroutMaterialCallFunc(engine::Node* bowl);

    const TiltPourLook& look;
    Stage stage = Stage::Arriving;
    engine::Size winSize;
    engine::Sprite* tableSprite = nullptr;
    engine::Sprite* mouldSprite = nullptr;
    engine::Sprite* streamSprite = nullptr;
    engine::Sprite* batterSprite = nullptr;
    KRPourOutAccelerateSprite* bowlSprite = nullptr;
    RepeatingSound pourSound{"pour_water.mp3", 4.0f,
                             engine::scheduleSelector(&Choc_PourChocolateMixtureScene::soundWaterschedule)};
};
