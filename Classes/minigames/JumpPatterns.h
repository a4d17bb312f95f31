// The jumper game's prop patterns: 21 grids of cells (1 = a prop), rows placed upwards, and
// per pattern its size, gaps, row shift and the random range of its starting x. Gaps,
// shift and range are stored doubled, as the layer halves them when it builds a pattern.
#pragma once

constexpr int kJumpPatternCount = 21;

// Cell (row o, position i) of pattern k is element o * matrixHeight[k] + i of matrix<k>.
extern const int matrix0[], matrix1[], matrix2[], matrix3[], matrix4[], matrix5[], matrix6[],
    matrix7[], matrix8[], matrix9[], matrix10[], matrix11[], matrix12[], matrix13[], matrix14[],
    matrix15[], matrix16[], matrix17[], matrix18[], matrix19[], matrix20[];

extern const int matrixWidth[kJumpPatternCount];      // rows
extern const int matrixHeight[kJumpPatternCount];     // positions across
extern const int matrixDisX[kJumpPatternCount];       // twice the horizontal gap
extern const int matrixDisY[kJumpPatternCount];       // twice the vertical gap
extern const float matrixDisOffX[kJumpPatternCount];  // twice each row's shift, in prop widths
extern const int matrixRandomMax[kJumpPatternCount];  // twice the starting x's random range

// matrix0 ... matrix20 by pattern number.
extern const int* const jumpPatternCells[kJumpPatternCount];
