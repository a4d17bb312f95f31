// A "Save and share" pop-up: close, album, Twitter, Facebook and mail buttons, each
// reported to a listener. No scene of the game opens it; the menu never removes itself.
#pragma once

#include "draw/JXProperty.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlEvents.h"

namespace PimradDraw {

class DrawSaveMenu : public engine::Layer {
public:
    static DrawSaveMenu* create();
    bool init() override;

    // Not owned. A report is dropped when the listener or its selector is not set.
    JX_PROPERTY(engine::Ref*, listener, Listener)
    JX_PROPERTY(engine::SelMenuHandler, closeSelector, CloseSelector)
    JX_PROPERTY(engine::SelMenuHandler, saveToAlbumSelector, SaveToAlbumSelector)
    JX_PROPERTY(engine::SelMenuHandler, shareToTwitterSelector, ShareToTwitterSelector)
    JX_PROPERTY(engine::SelMenuHandler, shareToFacebookSelector, ShareToFacebookSelector)
    JX_PROPERTY(engine::SelMenuHandler, shareWithMailSelector, ShareWithMailSelector)

public:
    // Reports close.
    void keyBackClicked() override;

    void closeButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void albumButtonPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void twitterBtnPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void facebookBtnPressedCallback(engine::Ref* sender, engine::ControlEvent event);
    void mailBtnPressedCallback(engine::Ref* sender, engine::ControlEvent event);
};

}  // namespace PimradDraw
