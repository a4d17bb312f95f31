// A sprite menu item made from picture files: normal, selected and optional disabled.
// The factories return null when a named picture cannot be loaded.
#pragma once

#include "engine/ui/MenuItemSprite.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();  // no pictures yet
    // An empty file name means no picture for that state.
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                                 SelMenuHandler selector);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Ref* target, SelMenuHandler selector);
    bool init() override;
    virtual bool initWithNormalImage(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target,
                                     SelMenuHandler selector);

    // Replace a state's picture from a file; false (and no change) when it cannot be loaded.
    bool setNormalImageFile(const std::string& file);
    bool setSelectedImageFile(const std::string& file);
    bool setDisabledImageFile(const std::string& file);
};

}  // namespace engine
