// printf-style formatting into a std::string, shared by engine strings and the log.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// The formatted text; empty when the format produces nothing or fails. `args` is
// consumed as by vsnprintf.
std::string formatv(const char* format, va_list args);

}  // namespace engine
