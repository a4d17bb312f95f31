// The brownie line's display scene: the decorated brownie on its plate, bitten wherever the
// player touches from the start (a tip asks for the first bite), drawn on, saved, mailed;
// Done returns to the hall. The cake pops' display scene with the brownie's differences.
#pragma once

#include "recipes/cakepop/NCP_DisplayScene.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class KRMessageSprite;

class Br_DisplayScene : public NCP_DisplayScene {
public:
    // The decorate step's plate taken over where it was and its decoration holder drawn into
    // the eating texture (the holder itself is left where it is); null when a part is missing.
    static engine::Scene* scene(engine::Sprite* plate, engine::Sprite* decoration);
    static Br_DisplayScene* create();

    // The first touch fades the tip; every touch bites.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // Nothing of this scene calls these.
    void particleEffect();

    KRMessageSprite* getTipSprite() const { return eatHint; }
    bool isTipDismissed() const { return tipDismissed; }

protected:
    const char* analyticsEvent() const override { return "Br_DisplayScene"; }
    void addStandAndTable() override;
    void addEatHint() override;
    int eatTextureZ() const override { return 4; }
    bool hasEatButton() const override { return false; }
    bool requestsChartBoost() const override { return false; }
    int crumbsZ() const override { return 10; }

private:
    bool tipDismissed = false;
};
