// Layout constants shared with the drawing module.
#pragma once

class WVConstant {
public:
    // Every design length of the drawing module is multiplied by this; it stays 1.0.
    static const float s_scale;
};
