// The cake-pop line's record of choices, shared by its steps: the pop design, the batter
// ball and sauce pictures the steps pass on, the coating and the chosen topping. Made on
// first use and kept for the whole process; it is not reset between cakes, since each
// picture is written by its step before a later step reads it.
#pragma once

#include <string>

class NCP_MaterialObj {
public:
    static NCP_MaterialObj* getInstance();

    // The sauce's part of the picture names: "qkl", "cm" or "bqkl" ("qkl" out of range).
    const char* sauceCode() const;

    int popIndex = 0;             // pop design and its mould, 0-based; pictures number it + 1
    std::string batterBallImage;  // full path, written by the mould step
    int sauceIndex = 0;           // 0 chocolate ("qkl"), 1 strawberry ("cm"), 2 white chocolate ("bqkl")
    std::string toppingImage;     // written by the decorate step
    std::string sauceImage;       // full path, written by the sauce step

private:
    NCP_MaterialObj() = default;
    static NCP_MaterialObj* m_NCP_MaterialObj;
};
