// The drawing scene's strip of tool buttons: back, pen, stamp and eraser. It only shows
// state (the pen type in its colour, the stamp, the selected tool); the scene keeps the
// drawing state, attaches its own callbacks and calls the reloads.
#pragma once

#include "draw/DrawTopBarButton.h"
#include "draw/JXProperty.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

namespace PimradDraw {

class DrawTopBar : public engine::Layer {
public:
    enum SelectedButtonType { kNone = -1, kPen = 0, kStamp = 1, kEraser = 2 };

    static DrawTopBar* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);

    // Children of the bar; the child list holds them.
    JX_PROPERTY(engine::ControlButton*, backButton, BackButton)
    JX_PROPERTY(DrawTopBarButton*, penButton, PenButton)
    JX_PROPERTY(DrawTopBarButton*, stampButton, StampButton)
    JX_PROPERTY(DrawTopBarButton*, eraserButton, EraserButton)

public:
    virtual int getSelectedButtonType() const { return selectedButtonType; }
    // Deselects the old tool's button (if any) and selects the new one's.
    virtual void setSelectedButtonType(int type);
    // The three index setters only store; the matching reload shows the value.
    JX_PROPERTY(int, penTypeSelectedIndex, PenTypeSelectedIndex)
    JX_PROPERTY(int, penColorSelectedIndex, PenColorSelectedIndex)
    JX_PROPERTY(int, stampSelectedIndex, StampSelectedIndex)

public:
    // Each replaces its button; targets attached to the old one are lost.
    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

private:
    DrawTopBarButton* toolButton(int type) const;
    // Places a new button and shows it selected when it is the current tool's.
    void placeButton(engine::ControlButton* button, float x, int type);

    int selectedButtonType = kNone;
};

}  // namespace PimradDraw
