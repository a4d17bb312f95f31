// The first step of every recipe line and the presets it reads, by cake type: the table the
// hall's dispatch serves from.
#pragma once

#include "hall/RecipeDispatch.h"

#include <span>

std::span<const RecipeLineStart> recipeLineStarts();
