// The brownie line's last cooking step: the cut brownie on its plate; a sauce picked from the
// first tab is finger-painted out of a copy of the brownie, candies, fruit and nuts from the
// other three go on as live toppings; then the reward and the brownie display scene. The
// chocolate decorate step's differences, as data and a few hooks over ToppingDecorateScene.
#pragma once

#include "engine/base/RefPtr.h"
#include "recipes/common/ToppingDecorateScene.h"

namespace engine {
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

class KRTouchableSprite;

class Br_DecorateScene : public ToppingDecorateScene {
public:
    static const ToppingDecorateLook kBrownieLook;
    static constexpr int kSauceTabTag = 1000000;

    // Makes its own brownie for the current taste; null when a part is missing.
    static engine::Scene* scene();
    static Br_DecorateScene* create();
    Br_DecorateScene() : ToppingDecorateScene(kBrownieLook) {}

    // Painting: a touch erases the copy where the finger goes, showing the sauce under it;
    // lifting the finger fixes the strokes in the sauce of the moment.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    bool isPainting() const { return painting; }
    engine::Sprite* getDecorationHolder() const { return toppingHolder; }
    engine::Sprite* getBrownieSprite() const { return brownieSprite; }
    engine::Sprite* getSauceSprite() const { return sauceSprite; }
    engine::RenderTexture* getPaintTexture() const { return paintTexture; }
    // The newest topping of a topping tab (2 to 4), or null.
    KRTouchableSprite* getLastTopping(int kind) const;

protected:
    void buildDecoration() override;
    void initRenderTextureLayer() override;
    bool texturesReady() const override;
    void placeTopping(int kind, int n) override;
    void pickedLockedCell(int kind) override;
    void clearDecorations() override;
    engine::Scene* handOver() override;

private:
    // The sauce under the copy, made on the first pick and given a new picture after.
    void pickSauce(int n);
    void fixStrokes();
    engine::Point paintPoint(engine::Point world) const;

    engine::Sprite* brownieSprite = nullptr;       // owned by the holder
    engine::RenderTexture* paintTexture = nullptr;  // owned by the holder
    engine::Sprite* sauceSprite = nullptr;         // owned by the holder
    engine::RefPtr<engine::Sprite> paintBrush;     // never in the scene
    KRTouchableSprite* lastToppings[3] = {};       // owned by the holder
    bool painting = false;
};
