// The full-screen finger-painting scene a display scene pushes over itself. It borrows the
// display scene's cake node as the background under the canvas, paints the picture of the
// previous visit into a fresh canvas, lets the player draw with five pens, stamps and an
// eraser, and on leaving hands back the node and a new picture before popping itself.
#pragma once

#include "draw/DrawPenCanvas.h"
#include "draw/DrawPensMenu.h"
#include "draw/DrawSceneDelegate.h"
#include "draw/DrawTopBar.h"
#include "draw/JXDropDownPopLayer.h"
#include "draw/JXProperty.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace PimradDraw {

class DrawScene : public engine::Layer {
public:
    // A plain scene holding the drawing layer; null when the layer cannot be built.
    static engine::Scene* scene(DrawSceneDelegate* delegate);
    // Shows the loading indicator while it builds; hides it again on failure too.
    static DrawScene* create(DrawSceneDelegate* delegate);
    ~DrawScene() override;

    virtual bool initWithDelegate(DrawSceneDelegate* delegate);
    bool init() override;

    // Children of the scene; the child list holds them.
    JX_PROPERTY(DrawTopBar*, drawTopBar, DrawTopBar)
    // Not owned.
    JX_PROPERTY(DrawSceneDelegate*, drawDelegate, DrawDelegate)

public:
    virtual engine::Node* getBackgroundNode() const { return backgroundNode; }
    // Keeps the node only while it is placed: once it is a child, the child list holds it.
    virtual void setBackgroundNode(engine::Node* node);
    JX_PROPERTY_RETAIN(engine::Node, doodleCoverNode, DoodleCoverNode)
    JX_PROPERTY(DrawPenCanvas*, drawPenCanvas, DrawPenCanvas)

public:
    // Registers the canvas (all touches, priority 0); the scene itself takes none.
    void registerWithTouchDispatcher() override;
    void onExit() override;
    // Ignored while a menu is open (the menu closes on it); otherwise leaves.
    void keyBackClicked() override;

    void loadBackground();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    // The canvas's brush from the tool, pen type, colours and widths.
    void loadBursh();
    // The canvas rendered, centred, into a new picture of the scene's size.
    void saveCanvas();

    void penButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void stampButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void eraserButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    // Leaves once, whatever asks first (the button or the back key).
    void backButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void pensMenuPenStypeChangedCallback(engine::Ref* sender);
    void pensMenuClosedCallback(engine::Ref* sender);
    void stampsMenuPenStypeChangedCallback(engine::Ref* sender);
    void stampsMenuClosedCallback(engine::Ref* sender);
    // The pop layer's will-hide report; the pop layer is the argument.
    void hidePopLayerCallback(engine::Ref* popLayer);

    // --- drawing state ------------------------------------------------------------------
    int selectedButtonType = DrawTopBar::kPen;
    int penType = 0;
    int normalPenColorIndex = 3;
    int lightPenColorIndex = 6;
    int doubleColorPenColorIndex = 3;
    int chalkPenColorIndex = 1;
    int stampIndex = 0;
    float normalPenScale = 1.0f;
    float lightPenScale = 0.5f;
    float doubleColorPenScale = 0.5f;
    float chalkPenScale = 1.0f;
    float randomColorPenScale = 1.0f;
    float eraserScale = 3.0f;

    engine::LayerColor* getAdBarLayer() const { return adBarLayer; }
    JXDropDownPopLayer* getShownPopLayer() const { return shownPopLayer; }

private:
    void resetState();
    // Shows a menu in a drop-down pop layer over everything.
    void showMenu(engine::Node* menu);
    // Asks the menu's pop layer to hide and remove itself.
    void hideMenu(engine::Ref* menu);
    void copyPenSettings(const DrawPensMenu::DataControl& data);

    engine::Node* backgroundNode = nullptr;
    engine::LayerColor* adBarLayer = nullptr;
    JXDropDownPopLayer* shownPopLayer = nullptr;
    bool leaving = false;
};

}  // namespace PimradDraw
