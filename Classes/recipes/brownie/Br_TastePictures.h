// Which pictures the brownie line shows for a taste: the chocolate pictures come in four
// numbers, the filled tin and the cut lines have a table over every taste.
#pragma once

#include "engine/base/Color.h"

#include <string>

class Br_TastePictures {
public:
    // The number of the chocolate, batter and stream pictures: tastes 2, 3 and 4 have their
    // own, every other taste shows number 1.
    static int chocolateNumber(int taste);
    // The batter in the tin ("Brownie/tjyl_....png"); a taste outside 1 to 8 takes the last.
    static const char* fillingPicture(int taste);
    // The colour of the slicing step's cut lines.
    static engine::Color3B cutColour(int taste);
    // "Brownie/" + the pattern with its one %d filled in.
    static std::string numbered(const char* pattern, int number);
};
