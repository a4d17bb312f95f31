// The pens menu's row of five pen type buttons (normal, light, two-colour, chalk, random
// colour), each drawn with its pen pictures in the pen's current colour; the selected one
// is shown by disabling it. Reports a pick to a listener.
#pragma once

#include "draw/JXMenuControlButton.h"
#include "draw/JXProperty.h"
#include "engine/base/Color.h"
#include "engine/base/Selectors.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace PimradDraw {

class DrawPenTypeSegmentedControl : public engine::Node {
public:
    static DrawPenTypeSegmentedControl* create();
    bool init() override;

    virtual int getSelectedIndex() const { return selectedIndex; }
    // Enables the old button again (if any) and disables the new one.
    virtual void setSelectedIndex(int i);
    // Not owned.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, valueChangedSelector, ValueChangedSelector)
    // Children; the child list holds them.
    JX_PROPERTY(JXMenuControlButton*, normalPenButton, NormalPenButton)
    JX_PROPERTY(JXMenuControlButton*, lightPenButton, LightPenButton)
    JX_PROPERTY(JXMenuControlButton*, doubleColorPenButton, DoubleColorPenButton)
    JX_PROPERTY(JXMenuControlButton*, chalkPenButton, ChalkPenButton)
    JX_PROPERTY(JXMenuControlButton*, randomColorPenButton, RandomColorPenButton)
    // The tinted pictures in the normal (N) and selected (D) backgrounds.
    JX_PROPERTY(engine::Sprite*, normalPenColorSprN, NormalPenColorSprN)
    JX_PROPERTY(engine::Sprite*, lightPenColorSprN, LightPenColorSprN)
    JX_PROPERTY(engine::Sprite*, lightPenLightSprN, LightPenLightSprN)
    JX_PROPERTY(engine::Sprite*, doubleColorPenColor1SprN, DoubleColorPenColor1SprN)
    JX_PROPERTY(engine::Sprite*, doubleColorPenColor2SprN, DoubleColorPenColor2SprN)
    JX_PROPERTY(engine::Sprite*, chalkPenColorSprN, ChalkPenColorSprN)
    JX_PROPERTY(engine::Sprite*, normalPenColorSprD, NormalPenColorSprD)
    JX_PROPERTY(engine::Sprite*, lightPenColorSprD, LightPenColorSprD)
    JX_PROPERTY(engine::Sprite*, lightPenLightSprD, LightPenLightSprD)
    JX_PROPERTY(engine::Sprite*, doubleColorPenColor1SprD, DoubleColorPenColor1SprD)
    JX_PROPERTY(engine::Sprite*, doubleColorPenColor2SprD, DoubleColorPenColor2SprD)
    JX_PROPERTY(engine::Sprite*, chalkPenColorSprD, ChalkPenColorSprD)

public:
    void setNormalPenColor(const engine::Color3B& c);
    void setLightPenColor(const engine::Color3B& c);
    // Outside colour, inside colour.
    void setDoubleColorPenColor(const engine::Color3B& c1, const engine::Color3B& c2);
    void setChalkPenColor(const engine::Color3B& c);

    // Touch-down of a type button: selects it and reports.
    void segButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);

private:
    JXMenuControlButton* addTypeButton(engine::Scale9Sprite* normal,
                                       engine::Scale9Sprite* selected, float x);

    int selectedIndex = -1;
};

}  // namespace PimradDraw
