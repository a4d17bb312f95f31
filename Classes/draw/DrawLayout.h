// Lengths of the drawing module's layouts: design points times the module's scale.
#pragma once

#include "foundation/WVConstant.h"

namespace PimradDraw {

inline float scaled(float designPoints) {
    return designPoints * WVConstant::s_scale;
}

}  // namespace PimradDraw
