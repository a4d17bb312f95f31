// What every step of the chocolate line shares beyond the skeleton: its Next button (at the
// bottom-right corner, in the line's own pictures) and the folders of its pictures.
#pragma once

#include "recipes/common/RecipeStepScene.h"

class ChocolateLine {
public:
    static const NextButtonLook kNext;

    // "Chocolate/<file>" and "Uicommon/<file>", valid until the frame ends.
    static const char* chocolate(const char* file);
    static const char* uicommon(const char* file);
    // "Chocolate/<pattern filled with n>" (the pictures of a taste), valid until the frame ends.
    static const char* chocolateNumbered(const char* pattern, int n);
};
