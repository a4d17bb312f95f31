// A three-button background-type selector: pure colour, image (the selected one shown by
// disabling it) and a system-album button. No scene of the game shows it.
#pragma once

#include "draw/JXMenuControlButton.h"
#include "draw/JXPlusControlButton.h"
#include "draw/JXProperty.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace PimradDraw {

class DrawBgTypeSegmentedControl : public engine::Node {
public:
    enum { kPureColor = 0, kImage = 1 };

    static DrawBgTypeSegmentedControl* create();
    bool init() override;

    virtual int getSelectedIndex() const { return selectedIndex; }
    // Enables the old segment again (if any) and disables the new one; only 0 and 1 are
    // segments.
    virtual void setSelectedIndex(int index);
    // Not owned. A report is dropped when the listener or its selector is not set.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, valueChangedSelector, ValueChangedSelector)
    JX_PROPERTY(engine::SelMenuHandler, sysAlbumCallSelector, SysAlbumCallSelector)
    // Children; the child list holds them.
    JX_PROPERTY(JXPlusControlButton*, pureColorButton, PureColorButton)
    JX_PROPERTY(JXPlusControlButton*, imageButton, ImageButton)
    JX_PROPERTY(JXMenuControlButton*, sysAlbumButton, SysAlbumButton)

public:
    // A segment: select and report; the album button: report only.
    void segButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);

private:
    int selectedIndex = -1;
};

}  // namespace PimradDraw
