// The cake pops' display scene and the model of the later lines' display scenes: the pops in
// their holder on the table, eaten bite by bite while the eat button's bite mode is on (the
// holder stays whole), drawn on, saved, mailed; Done returns to the hall. The shared display
// behaviour (the drawing round trip, save, mail, Done, stars, promotion) is DisplayScene's.
#pragma once

#include "hall/DisplayScene.h"

#include <initializer_list>

namespace engine {
class MenuItemImage;
class Node;
class Scene;
class Sprite;
}  // namespace engine

class NCP_DisplayScene : public DisplayScene {
public:
    // The decorate step's topping layer, pops and holder, moved over where they were; the
    // pops and toppings are then only a picture in the eating texture.
    static engine::Scene* scene(engine::Sprite* toppings, engine::Sprite* pops, engine::Sprite* holder);
    static NCP_DisplayScene* create();

    bool init() override;
    // In bite mode every touch bites the pops' picture; otherwise nothing happens.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // Odd presses switch bite mode on, even presses off.
    void eatMenuCallback(engine::Ref* sender);
    void loadCB(float dt);

    bool isBiting() const { return !hasEatButton() || eatPressCount % 2 == 1; }
    int getEatPressCount() const { return eatPressCount; }
    engine::MenuItemImage* getEatItem() const { return eatItem; }
    engine::Layer* getAdStripLayer() const { return adStripLayer.get(); }
    engine::Node* getExtraNode() const { return extraNode.get(); }

protected:
    // What a look-alike of this scene changes: no eat button (every touch bites from the
    // start), no chart-boost load, the crumbs' z.
    virtual bool hasEatButton() const { return true; }
    virtual bool requestsChartBoost() const { return true; }
    virtual int crumbsZ() const { return 6; }

    const char* analyticsEvent() const override { return "NCP_DisplayScene"; }
    void addStandAndTable() override {}
    void addEatHint() override {}
    float portalBadgeRadius(engine::Size picture) const override { return 0.4f * picture.height; }

    // A new scene with the "bj_bj_1.jpg" backdrop under `layer`, then contentLayer with
    // contentNode; null when a part is missing.
    static engine::Scene* beginPopScene(NCP_DisplayScene* layer);
    // Draws the nodes, in order, into the eating texture; `hide` then hides them.
    void flattenIntoEatTexture(std::initializer_list<engine::Node*> nodes, bool hide);
    // extraNode into contentNode (z 7), then the head-up layers and the ad strip (z 10).
    void finishScene(engine::Scene* scene);

    engine::RefPtr<engine::Layer> adStripLayer;
    engine::RefPtr<engine::Node> extraNode;

private:
    void addEatButton();

    engine::MenuItemImage* eatItem = nullptr;  // owned by its menu
    int eatPressCount = 0;
};
