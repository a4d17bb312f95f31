// The turn-the-meat game (game 5, reached only through the id switch): four pans over
// their fires, each with an arrow below it. The steak hops in one pan; the arrow of its
// pan pressed while it lies there scores 10, sizzles the pan, shows the hit pictures and
// flips the steak into a pan drawn at random. Any other press only clicks. 45 s; the
// coins won equal the score.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"

namespace engine {
class Layer;
class Menu;
class Scene;
class Sprite;
}  // namespace engine

class Meat;
class Pan;

class MiniGameTurnOverMeatScene : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_TURNMEAT_HIGHSCORE";
    static constexpr int kPans = 4;
    static constexpr int kHitPoints = 10;
    static constexpr int kEffectFrames = 48;

    static engine::Scene* scene();
    static MiniGameTurnOverMeatScene* create();
    MiniGameTurnOverMeatScene();

    bool init() override;
    void update(float dt) override;

    // The four arrows; the sender's tag (1 to 4) names its pan.
    void TouchTurnOverArrow(engine::Ref* sender);

    void AddPanToScene();
    void AddMeatToScene();
    // The score and praise pictures at `point`, unless they still show.
    void AddEffectToScene(const engine::Point& point);
    void EffectProcess();

    // --- for the steak --------------------------------------------------------------
    // The steak has landed in `pan`: the pan it belongs to from now on (the flip's
    // target when one was ordered).
    int landFlip(int pan);
    int getTargetPan() const { return targetPan; }
    const engine::Size& getPanSize() const { return panSize; }

    Meat* getMeat() const { return meat; }
    Pan* panAt(int pan) const;
    // The arrow of pan 1 to 4, or null.
    engine::Node* arrowAt(int pan) const;
    engine::Sprite* getScoreSprite() const { return scoreSprite; }
    engine::Sprite* getPraiseSprite() const { return praiseSprite; }
    engine::Layer* getBottomLayer() const { return bottomLayer.get(); }
    const engine::Point& getFirstPanPos() const { return firstPanPos; }
    bool getIsFlipPending() const { return isFlipPending; }
    bool getIsEffectOn() const { return isEffectOn; }

protected:
    int coinsForScore(int points) const override { return points; }

private:
    engine::Size designSize;
    engine::RefPtr<engine::Layer> bottomLayer;
    Meat* meat = nullptr;  // children
    engine::Sprite* scoreSprite = nullptr;
    engine::Sprite* praiseSprite = nullptr;
    engine::Menu* arrows = nullptr;
    int targetPan = 1;
    bool isFlipPending = false;
    engine::Size panSize;
    engine::Point firstPanPos;
    bool isEffectOn = false;
    int effectFrames = 0;
};
