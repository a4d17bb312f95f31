// One cake of the catalogue ("cake.plist") with its own copies of the materials it is made
// of, and the loader of the whole list.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>

class CH_CakeMaterialInfo;

class CH_CakeInfo : public engine::Ref {
public:
    // Every int 0, every string empty, no materials; auto-released.
    static CH_CakeInfo* create();
    bool init() { return true; }

    // One record per entry of "cake.plist", in file order, auto-released. Needs the
    // material catalogue in GameSharedService. An unreadable file shows the "Assert error"
    // message box and gives an empty array; a material number outside the catalogue is
    // skipped (logged).
    static engine::Array* getCakesArry();
    // A new auto-released copy of material number n (1-based) of the loaded catalogue, or
    // null when n is outside it.
    static CH_CakeMaterialInfo* getMaterialInfoByIndex(int n);

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    std::string getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    std::string getIconName() const { return icon; }
    void setIconName(std::string value) { icon = std::move(value); }
    std::string getNameIcon() const { return nameIcon; }
    void setNameIcon(std::string value) { nameIcon = std::move(value); }
    std::string getImageName() const { return image; }
    void setImageName(std::string value) { image = std::move(value); }
    std::string getNameImage() const { return nameImage; }
    void setNameImage(std::string value) { nameImage = std::move(value); }
    int getCoinsNum() const { return cakeCoins; }
    void setCoinsNum(int value) { cakeCoins = value; }
    std::string getMakeKeyName() const { return makeKey; }
    void setMakeKeyName(std::string value) { makeKey = std::move(value); }
    int getDecorationCoinssNum() const { return decorationCoins; }
    void setDecorationCoinsNum(int value) { decorationCoins = value; }
    std::string getDecorationKeyName() const { return decorationKey; }
    void setDecorationKeyName(std::string value) { decorationKey = std::move(value); }
    int getUnlockLevel() const { return unlockLevel; }
    void setUnlockLevel(int value) { unlockLevel = value; }

    // Appends to `materials`, creating the array on the first call; null is ignored.
    void addMaterial(CH_CakeMaterialInfo* material);

private:
    int index = 0;
    std::string name;
    std::string icon;
    std::string nameIcon;
    std::string image;
    std::string nameImage;
    int cakeCoins = 0;
    std::string makeKey;
    int decorationCoins = 0;
    std::string decorationKey;
    int unlockLevel = 0;

public:
    // One entry per use in the cake's list, in file order (a material listed twice is held
    // twice); null until the first material is added. Read directly by its users.
    engine::RefPtr<engine::Array> materials;
};
