// The pop-up in which the player picks a pen type, a width and a colour. It works on a copy
// of the scene's pen settings (DataControl) and reports "pen style changed" (a type or a
// colour picked) and "close" to its listener, which copies the settings back.
#pragma once

#include "draw/DrawPenTypeSegmentedControl.h"
#include "draw/DrawPensListLayer.h"
#include "draw/JXProperty.h"
#include "draw/JXSticker.h"
#include "engine/base/Selectors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlSlider.h"

namespace PimradDraw {

class DrawPensMenu : public engine::Layer {
public:
    // The pen settings, copied as one block between the scene and the menu.
    struct DataControl {
        int penType = 0;
        int normalPenColorIndex = 0;
        int lightPenColorIndex = 0;
        int doubleColorPenColorIndex = 0;
        int chalkPenColorIndex = 0;
        float normalPenScale = 1.0f;
        float lightPenScale = 1.0f;
        float doubleColorPenScale = 1.0f;
        float chalkPenScale = 1.0f;
        float randomColorPenScale = 1.0f;
    };

    static DrawPensMenu* create();
    bool init() override;

    // Not owned.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, penStyleChangedSelector, PenStyleChangedSelector)
    JX_PROPERTY(engine::SelMenuHandler, closeSelector, CloseSelector)
    // Children of the panel; the child list holds them.
    JX_PROPERTY(DrawPenTypeSegmentedControl*, penTypeSegmentedControl, PenTypeSegmentedControl)
    JX_PROPERTY(engine::ControlSlider*, penWidthSlider, PenWidthSlider)
    JX_PROPERTY(engine::Sprite*, penWidthIndicator, PenWidthIndicator)
    JX_PROPERTY(DrawPensListLayer*, drawPensListLayer, DrawPensListLayer)
    JX_PROPERTY(JXSticker*, titleSticker, TitleSticker)

public:
    // Loads the settings into the widgets.
    void setDataControl(const DataControl& d);
    // The working copy; read by the listener at each report.
    DataControl dataControl;

    // Sends the close report.
    void keyBackClicked() override;

    bool isClosing() const { return closing; }
    void closeButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void penWidthSliderValueChangedCallback(engine::Ref* sender, engine::ControlEvent event);
    void penTypeSegmentedControlValueChangedCallback(engine::Ref* sender);
    void drawPensListLayerValueChangedCallback(engine::Ref* sender);

    // Width mapping: the slider's 0..1 and a pen's scale, both ways.
    static float scaleForSliderValue(int penType, float v);
    static float sliderValueForScale(int penType, float scale);

private:
    float& scaleOf(int penType);
    int colorIndexOf(int penType) const;
    // The slider and the indicator from the pen's scale.
    void showWidth(int penType);
    // The close report, once: the menu then takes nothing more while it slides away, so a
    // pick by a second finger cannot reach the top bar after the brush was made.
    void reportClose();

    bool closing = false;
};

}  // namespace PimradDraw
