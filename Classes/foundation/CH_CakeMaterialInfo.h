// One material of the catalogue ("material.plist"), and the loader of the whole list.
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
}

class CH_CakeMaterialInfo : public engine::Ref {
public:
    // Every int 0 and every string empty; auto-released.
    static CH_CakeMaterialInfo* create();
    bool init() { return true; }

    // One record per entry of "material.plist", in file order, auto-released. An unreadable
    // file shows the "Assert error" message box and gives an empty array.
    static engine::Array* getMaterialsArry();

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    std::string getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    std::string getIconName() const { return icon; }
    void setIconName(std::string value) { icon = std::move(value); }
    std::string getImageName() const { return image; }
    void setImageName(std::string value) { image = std::move(value); }
    int getCoinsNum() const { return coins; }
    void setCoinsNum(int value) { coins = value; }
    std::string getKeyName() const { return buyNumberKey; }
    void setKeyName(std::string value) { buyNumberKey = std::move(value); }

private:
    int index = 0;
    std::string name;
    std::string icon;
    std::string image;
    int coins = 0;
    std::string buyNumberKey;
};
