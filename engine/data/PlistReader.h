// Reads property lists (XML, binary too) into engine dictionaries, arrays and strings.
// Every scalar becomes a string: integers in decimal, reals as text atof reads back,
// true as "1" and false as "0". Results are auto-released; failure is null and logged.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Array;
class Dictionary;
class Ref;

class PlistReader {
public:
    // An asset-relative name or a full path.
    static Ref* readFile(const std::string& nameOrPath);
    static Ref* readMemory(const char* data, std::size_t size);

    // Null also when the root is not of the asked kind.
    static Dictionary* dictionaryWithContentsOfFile(const std::string& nameOrPath);
    static Array* arrayWithContentsOfFile(const std::string& nameOrPath);
};

}  // namespace engine
