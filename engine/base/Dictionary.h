// Engine dictionary: string keys to retained objects. A missing key gives null.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Array;

class Dictionary : public Ref {
public:
    static Dictionary* create();
    bool init() { return true; }

    std::size_t count() const { return items_.size(); }
    Ref* objectForKey(const std::string& key) const;
    // The value as an engine string (plist scalars are strings); null when missing or
    // not a string.
    String* stringForKey(const std::string& key) const;
    // Like stringForKey, but a missing value reads as "" (so intValue() is 0).
    const String* valueForKey(const std::string& key) const;
    Dictionary* dictionaryForKey(const std::string& key) const;
    Array* arrayForKey(const std::string& key) const;

    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects() { items_.clear(); }
    std::vector<std::string> allKeys() const;

private:
    std::map<std::string, RefPtr<Ref>> items_;
};

}  // namespace engine
