// The drawing module's fixed tables: pen colours, the two-colour pairs, the random pen's
// hue wheel, the colour-grid lists per pen type, the stamps and the colouring books.
// Built once from constants; reached through JXSingleton<PimradDraw::ResourcesLoader>.
#pragma once

#include "draw/JXSingleton.h"
#include "engine/base/Color.h"

#include <string>
#include <utility>
#include <vector>

namespace PimradDraw {

// Outside colour, then inside colour.
using DoubleColor = std::pair<engine::Color3B, engine::Color3B>;

struct NormalPenFile {
    engine::Color3B color;
};
struct LightPenFile {
    engine::Color3B color;
};
struct DoubleColorPenFile {
    engine::Color3B outsideColor;
    engine::Color3B insideColor;
};
struct ChalkPenFile {
    engine::Color3B color;
};
struct StampFile {
    std::string fileName;  // a frame of the stamp frame list
};

struct Card {
    int bookNumber = 0;
    int cardNumber = 0;
    std::string thumbImage;
    std::string lineImage;
    std::string colorImage;
    std::string maskImage;
};
struct Book {
    int bookId = 0;
    std::string name;
    std::string image;
    std::vector<Card> cards;
};

class ResourcesLoader {
public:
    ResourcesLoader();

    const std::vector<engine::Color3B>& getUsedColors() const { return usedColors; }
    const std::vector<DoubleColor>& getDoubleColors() const { return doubleColors; }
    const std::vector<NormalPenFile>& getNormalPenFiles() const { return normalPenFiles; }
    const std::vector<LightPenFile>& getLightPenFiles() const { return lightPenFiles; }
    const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const {
        return doubleColorPenFiles;
    }
    const std::vector<ChalkPenFile>& getChalkPenFiles() const { return chalkPenFiles; }
    const std::vector<StampFile>& getStampFiles() const { return stampFiles; }
    const std::vector<Book>& getBooks() const { return books; }

    // A colour of the hue wheel, never the one the previous call returned.
    const engine::Color3B* randomColor() const;
    // Clamped to the table: entry 0 below it, the last entry past it.
    const engine::Color3B& getUsedColorAtIndex(int index) const;

private:
    std::vector<engine::Color3B> usedColors;
    std::vector<DoubleColor> doubleColors;
    std::vector<engine::Color3B> randomColors;
    std::vector<NormalPenFile> normalPenFiles;
    std::vector<LightPenFile> lightPenFiles;
    std::vector<DoubleColorPenFile> doubleColorPenFiles;
    std::vector<ChalkPenFile> chalkPenFiles;
    std::vector<StampFile> stampFiles;
    std::vector<Book> books;
};

// Entry `index` of a non-empty table, the nearest end for an index outside it: the drawing
// state holds table indexes, and a bad one must not read past a table.
template <class T>
const T& entryAt(const std::vector<T>& table, int index) {
    if (index < 0) return table.front();
    if (static_cast<std::size_t>(index) >= table.size()) return table.back();
    return table[static_cast<std::size_t>(index)];
}

// The loader every drawing class uses.
inline ResourcesLoader* resources() {
    return JXSingleton<ResourcesLoader>::instance();
}

}  // namespace PimradDraw
