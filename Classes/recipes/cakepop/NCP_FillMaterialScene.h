// The cake-pop mould step: the bowl of batter from the batter step stands above a mould of
// four cavities; a touch on the bowl puts a spoon with a ball of batter under the finger,
// and lifting it over a free cavity drops the ball in. Four balls in, Next leads to the oven.
#pragma once

#include "foundation/KRTouchableSpriteDelegate.h"
#include "recipes/cakepop/PopStepScene.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
}

class KRTouchableSprite;

class NCP_FillMaterialScene : public PopStepScene, public KRTouchableSpriteDelegate {
public:
    enum class Stage { Waiting, Carrying, Done };
    // Upper left, upper right, lower left, lower right.
    enum Cavity { UpperLeft, UpperRight, LowerLeft, LowerRight, kCavities };

    static constexpr int kBatterBallTag = 30000;
    static constexpr int kSpoonTag = 40000;
    static constexpr float kBallDropSeconds = 0.4f;
    static constexpr float kNextDelaySeconds = 0.5f;

    // Takes the batter step's bowl over (with the batter in it); a fresh empty bowl when null.
    static engine::Scene* scene(engine::Sprite* bowl);
    static NCP_FillMaterialScene* create();

    bool init() override;

    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet&) override {}
    // The spoon and ball follow the step's own touch handling.
    void didStartMovingSprite(KRTouchableSprite*) override {}
    void didMoveSprite(KRTouchableSprite*) override {}
    void didEndMovingSprite(KRTouchableSprite*) override {}

    // Shows Next (0.5 s after the fourth ball).
    void next();
    // The Next handler.
    void nextBtn(engine::Ref* sender) { swapToNextScene(sender); }

    // The cavity whose zone holds `point` (in the mould's layer), free or not; -1 for none.
    int cavityAt(engine::Point point) const;
    // Where a ball dropped into `cavity` comes to rest, in the mould's layer.
    engine::Point cavityTarget(int cavity) const;

    Stage getStage() const { return stage; }
    engine::Sprite* getBowlSprite() const { return bowlSprite; }
    engine::Sprite* getMouldSprite() const { return mouldSprite; }
    KRTouchableSprite* getBatterBall() const { return batterBall; }
    KRTouchableSprite* getSpoonSprite() const { return spoonSprite; }
    bool isCavityFilled(int cavity) const { return cavityFilled.at(cavity); }
    engine::Layer* getBowlLayer() const { return bowlLayer.get(); }

protected:
    const PopStepLook& popLook() const override;
    engine::Scene* nextStepScene() override;

private:
    void takeBowl(engine::Sprite* bowl);
    engine::Point touchIn(const engine::TouchSet& touches, engine::Node* node) const;
    void dropBall(engine::Point inMouldLayer);
    void dropCarried();

    Stage stage = Stage::Waiting;
    engine::Sprite* bowlSprite = nullptr;  // the scene graph owns the pictures
    engine::Sprite* mouldSprite = nullptr;
    KRTouchableSprite* batterBall = nullptr;
    KRTouchableSprite* spoonSprite = nullptr;
    std::array<bool, kCavities> cavityFilled{};
    std::string ballPicture;  // a copy of the record's path, read once
};
