// Br_TastePictures: the tables by taste.
#include "recipes/brownie/Br_TastePictures.h"

#include <cstdio>

namespace {

// Turns a taste number into picture names and a cut colour. The two tables are searched row by
// row, and a taste without a row falls back to a constant, so every number gets an answer.
struct FillingRow {
    int taste;
    const char* picture;
};

constexpr FillingRow kFillings[] = {
    {1, "Brownie/tjyl_nnqkl_5.png"}, {2, "Brownie/tjyl_bsqkl_5.png"}, {3, "Brownie/tjyl_cmqkl_5.png"},
    {4, "Brownie/tjyl_jzqkl_5.png"}, {5, "Brownie/tjyl_nnqhs.png"},   {6, "Brownie/tjyl_nnqht.png"},
    {7, "Brownie/tjyl_nnqdkl.png"},
};
constexpr const char* kOtherFilling = "Brownie/tjyl_nnqlm.png";

struct CutColourRow {
    int taste;
    engine::Color3B colour;
};

// Rows need no order, as the lookup compares the taste itself. Taste 4 has no row and so gets
// kOtherCutColour.
constexpr CutColourRow kCutColours[] = {
    {1, {65, 31, 31}}, {5, {65, 31, 31}}, {6, {65, 31, 31}}, {7, {65, 31, 31}},
    {8, {65, 31, 31}}, {2, {182, 139, 128}}, {3, {99, 27, 35}},
};
constexpr engine::Color3B kOtherCutColour{136, 70, 23};

}  // namespace

int Br_TastePictures::chocolateNumber(int taste) { return taste >= 2 && taste <= 4 ? taste : 1; }

const char* Br_TastePictures::fillingPicture(int taste) {
    for (const FillingRow& row : kFillings)
        if (row.taste == taste) return row.picture;
    return kOtherFilling;
}

engine::Color3B Br_TastePictures::cutColour(int taste) {
    for (const CutColourRow& row : kCutColours)
        if (row.taste == taste) return row.colour;
    return kOtherCutColour;
}

// The result is a string of its own, so it outlives the local buffer; a name over 95 characters
// would be cut short. "qg_bln_%d.png" with 3 gives "Brownie/qg_bln_3.png".
std::string Br_TastePictures::numbered(const char* pattern, int number) {
    char file[96];
    std::snprintf(file, sizeof file, pattern, number);
    return std::string("Brownie/") + file;
}
