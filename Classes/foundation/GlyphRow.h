// A text laid out as a row of glyph sprites, one per mapped character: what the hall's and
// the mini-games' image labels share.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

namespace glyphrow {

// Appends to `sprites` a sprite for each character of `text` that `names` maps (picture
// files, or sprite-frame names with `frames`); an unmapped or unloadable character gives
// none. Returns the row's width: gap + glyph width for each glyph.
float collect(engine::Dictionary* names, const char* text, bool frames, float gap, engine::Array* sprites);

// Where the row starts: 0 for alignment 0 (left), -total / 2 for 1 (centre), -total for any
// other value (right).
float alignmentOffset(int alignment, float total);

// Glyph i, anchored at `anchor`, at (i x (gap + its own width) + offset, 0), added to
// `label`: even rows need glyphs of equal width, as every digit set has.
void place(engine::Node* label, engine::Array* sprites, float gap, float offset, const engine::Point& anchor);

}  // namespace glyphrow
