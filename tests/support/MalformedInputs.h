// The damaged input files under tests/fixtures/malformed: each one once broke a reader.
// The fuzz targets replay the same files, so a reader that regresses fails both ways.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string malformedInputPath(const std::string& relative) {
    return std::string(CAKE_SOURCE_DIR) + "/tests/fixtures/malformed/" + relative;
}

// The file's bytes; empty when it is missing (a test checks it is not).
inline std::string malformedInput(const std::string& relative) {
    std::ifstream in(malformedInputPath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
