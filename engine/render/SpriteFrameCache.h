// Named sprite frames, loaded from frame-list property lists: a root "frames"
// dictionary from frame name to {"frame": "{{x,y},{w,h}}", "offset": "{x,y}",
// "sourceSize": "{w,h}"} and "metadata" -> "textureFileName" beside the list.
#pragma once

#include "engine/base/RefPtr.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    void resetForTests();

    // False (with a log line) when the list or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plistName);
    void removeSpriteFramesFromFile(const std::string& plistName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    // Null when missing.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::map<std::string, std::vector<std::string>> framesOfList_;
};

}  // namespace engine
