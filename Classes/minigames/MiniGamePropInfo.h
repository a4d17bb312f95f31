// The record of a winnable prop: its picture, the bool settings key that marks it won and
// how many boxes it takes.
#pragma once

#include "engine/base/Ref.h"

#include <string>

class MiniGamePropInfo : public engine::Ref {
public:
    // Empty names, one box.
    static MiniGamePropInfo* create();
    bool init() { return true; }

    const std::string& getPicName() const { return picName; }
    void setPicName(const std::string& name) { picName = name; }
    const std::string& getKeyName() const { return keyName; }
    void setKeyName(const std::string& name) { keyName = name; }
    int getBoxNum() const { return boxNum; }
    void setBoxNum(int boxes) { boxNum = boxes; }

private:
    std::string picName;
    std::string keyName;
    int boxNum = 1;
};
