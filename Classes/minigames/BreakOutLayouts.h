// The brick game's three layouts: whether a cell holds a brick, and its colour 1 to 5 (which
// the game maps through a random order). 12 columns; row 0 is the top row.
#pragma once

constexpr int kBreakOutColumns = 12;
constexpr int kBreakOutLayouts = 3;

extern const int brick0[13][12], brick1[15][12], brick2[16][12];
extern const int color0[13][12], color1[15][12], color2[16][12];

// Rows of each layout.
constexpr int kBreakOutRows[kBreakOutLayouts] = {13, 15, 16};
