// The donut's decorate step: the decorate model with the fried donut on its plate over the
// donut background, only the two topping tabs (placed as the third and fourth of the row),
// no jam, Undo shown by every cell pick (locked ones too) and bringing back the plain donut.
// The finished donut goes to the shared display scene.
#pragma once

#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace engine {
class Scene;
}

class DT_OrnamentDonutScene : public CK_OrnamentCakeScene {
public:
    static const DecorateLook kDonutLook;

    // As the decorate model's factory.
    static engine::Scene* scene();
    static DT_OrnamentDonutScene* create();
    DT_OrnamentDonutScene() : CK_OrnamentCakeScene(kDonutLook) {}

protected:
    const char* backgroundPicture() const override;
    bool undoShownByTab() const override { return false; }
};
