// The drawing module's layout scale.
#include "foundation/WVConstant.h"

const float WVConstant::s_scale = 1.0f;
