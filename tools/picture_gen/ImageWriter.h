// Writes a canvas as PNG (with alpha) or as baseline JPEG (opaque).
#pragma once

#include "Canvas.h"

#include <string>

namespace picture_gen {

// Each returns false, with `error` set, when the file cannot be written.
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);
// Transparent parts are flattened onto white, since JPEG has no alpha.
bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace picture_gen
