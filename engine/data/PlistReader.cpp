// PlistReader: libplist parses, then the tree is converted node by node. Values of kinds
// the game never uses (data, date, uid) are left out with a log line.
#include "engine/data/PlistReader.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace engine {

namespace {

// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 256;

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistHandle = std::unique_ptr<void, PlistDeleter>;

struct CFree {
    void operator()(char* p) const { std::free(p); }
};
using CString = std::unique_ptr<char, CFree>;

std::string realText(double value) {
    char buffer[64];
    // Shortest text that reads back to the same double, independent of the locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Turns a libplist tree into engine objects; too deep a tree fails as a whole.
class Converter {
public:
    explicit Converter(const std::string& where) : where_(where) {}

    Ref* convert(plist_t node, int depth) {
        if (depth > kMaxDepth) {
            tooDeep_ = true;
            return nullptr;
        }
        switch (plist_get_node_type(node)) {
            case PLIST_DICT:
                return convertDict(node, depth);
            case PLIST_ARRAY:
                return convertArray(node, depth);
            case PLIST_STRING: {
                // By pointer and length: libplist keeps a NUL inside the text, and its
                // copying getter asserts on one.
                uint64_t length = 0;
                const char* text = plist_get_string_ptr(node, &length);
                if (!text) return String::create("");
                if (std::memchr(text, '\0', length)) {
                    embeddedNul_ = true;
                    return nullptr;
                }
                return String::create(std::string(text, length));
            }
            case PLIST_UINT: {
                uint64_t value = 0;
                plist_get_uint_val(node, &value);
                // Negative integers arrive in two's complement.
                return String::createWithFormat("%lld", static_cast<long long>(value));
            }
            case PLIST_REAL: {
                double value = 0;
                plist_get_real_val(node, &value);
                return String::create(realText(value));
            }
            case PLIST_BOOLEAN: {
                uint8_t value = 0;
                plist_get_bool_val(node, &value);
                return String::create(value ? "1" : "0");
            }
            default:
                log("PlistReader: %s: skipped a value of an unsupported kind", where_.c_str());
                return nullptr;
        }
    }

    bool tooDeep() const { return tooDeep_; }
    bool embeddedNul() const { return embeddedNul_; }
    bool failed() const { return tooDeep_ || embeddedNul_; }

private:
    Dictionary* convertDict(plist_t node, int depth) {
        Dictionary* dict = Dictionary::create();
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        while (iter && !failed()) {
            char* rawKey = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iter, &rawKey, &value);
            CString key(rawKey);
            if (!value) break;
            if (Ref* converted = convert(value, depth + 1)) {
                dict->setObject(converted, key ? key.get() : "");
            }
        }
        std::free(iter);
        return failed() ? nullptr : dict;
    }

    Array* convertArray(plist_t node, int depth) {
        uint32_t count = plist_array_get_size(node);
        Array* array = Array::createWithCapacity(count);
        for (uint32_t i = 0; i < count && !failed(); ++i) {
            plist_t item = plist_array_get_item(node, i);
            if (Ref* converted = item ? convert(item, depth + 1) : nullptr) {
                array->addObject(converted);
            }
        }
        return failed() ? nullptr : array;
    }

    const std::string& where_;
    bool tooDeep_ = false;
    bool embeddedNul_ = false;
};

// A binary list may hold UTF-16 text with U+0000, which libplist keeps; for a dictionary
// key its getter then asserts, and no other call gives a key's length. Its XML writer
// emits every key and string whole, so a NUL byte in that output (never there otherwise)
// shows such text before any key is read.
bool binaryHoldsNul(plist_t root) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // No output at all: refuse rather than read keys unchecked.
    bool holds = !xml || std::memchr(xml, '\0', length) != nullptr;
    if (xml) plist_to_xml_free(xml);
    return holds;
}

Ref* parse(const char* data, std::size_t size, const std::string& where) {
    if (!data || size == 0 || size > std::numeric_limits<uint32_t>::max()) {
        log("PlistReader: %s: not a property list (empty or too large)", where.c_str());
        return nullptr;
    }
    const bool binary = plist_is_binary(data, static_cast<uint32_t>(size)) != 0;
    // XML allows no NUL at all; libplist would keep one inside a text, or cut a key short.
    if (!binary && std::memchr(data, '\0', size)) {
        log("PlistReader: %s: not a valid property list (a NUL inside a text)", where.c_str());
        return nullptr;
    }
    plist_t raw = nullptr;
    plist_from_memory(data, static_cast<uint32_t>(size), &raw);
    PlistHandle root(raw);
    if (!root) {
        log("PlistReader: %s: not a valid property list", where.c_str());
        return nullptr;
    }
    if (binary && binaryHoldsNul(raw)) {
        log("PlistReader: %s: not a valid property list (a NUL inside a text)", where.c_str());
        return nullptr;
    }
    Converter converter(where);
    Ref* result = converter.convert(raw, 0);
    if (converter.tooDeep()) {
        log("PlistReader: %s: nested too deeply", where.c_str());
        return nullptr;
    }
    if (converter.embeddedNul()) {
        log("PlistReader: %s: not a valid property list (a NUL inside a text)", where.c_str());
        return nullptr;
    }
    if (!result) log("PlistReader: %s: the root is of an unsupported kind", where.c_str());
    return result;
}

}  // namespace

Ref* PlistReader::readMemory(const char* data, std::size_t size) {
    return parse(data, size, "(memory)");
}

Ref* PlistReader::readFile(const std::string& nameOrPath) {
    FileUtils& files = FileUtils::instance();
    const std::string path = files.fullPathForFilename(nameOrPath);
    std::vector<unsigned char> bytes = files.getFileData(path);
    if (bytes.empty()) {
        log("PlistReader: cannot read %s", path.c_str());
        return nullptr;
    }
    return parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), path);
}

Dictionary* PlistReader::dictionaryWithContentsOfFile(const std::string& nameOrPath) {
    Ref* root = readFile(nameOrPath);
    auto* dict = dynamic_cast<Dictionary*>(root);
    if (root && !dict) log("PlistReader: %s: the root is not a dictionary", nameOrPath.c_str());
    return dict;
}

Array* PlistReader::arrayWithContentsOfFile(const std::string& nameOrPath) {
    Ref* root = readFile(nameOrPath);
    auto* array = dynamic_cast<Array*>(root);
    if (root && !array) log("PlistReader: %s: the root is not an array", nameOrPath.c_str());
    return array;
}

}  // namespace engine
