/*
 * Maps string keys to retained objects and reads them back through typed getters. These go through
 * objectForKey and a dynamic_cast, so a missing key and a value of another type both come back as
 * null; valueForKey turns that null into a shared empty string.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"

namespace engine {

Dictionary* Dictionary::create() {
    return createObject<Dictionary>();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second.get();
}

String* Dictionary::stringForKey(const std::string& key) const {
    return dynamic_cast<String*>(objectForKey(key));
}

const String* Dictionary::valueForKey(const std::string& key) const {
    if (String* s = stringForKey(key)) return s;
    // One shared empty string; never released, never changed.
    static String* const empty = [] {
        // Made with plain new, not auto-released, so the pool cannot free it while the static
        // pointer still refers to it.
        auto* s = new String();
        return s;
    }();
    return empty;
}

Dictionary* Dictionary::dictionaryForKey(const std::string& key) const {
    return dynamic_cast<Dictionary*>(objectForKey(key));
}

Array* Dictionary::arrayForKey(const std::string& key) const {
    return dynamic_cast<Array*>(objectForKey(key));
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (object) {
        // Assigning over an existing key releases its old value; storing null removes the key.
        items_[key] = object;
    } else {
        items_.erase(key);
    }
}

void Dictionary::removeObjectForKey(const std::string& key) {
    items_.erase(key);
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    // The keys come out in sorted order, as the map holds them.
    for (const auto& [k, v] : items_) keys.push_back(k);
    return keys;
}

}  // namespace engine
