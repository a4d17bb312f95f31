// The drawing module's constant tables and the random pen's colour draw.
#include "draw/ResourcesLoader.h"

#include "engine/platform/Random.h"

namespace PimradDraw {

namespace {

using engine::Color3B;

// Turns constant colour tables into the lists the drawing classes read. The constructor copies the
// arrays into vectors, builds the pen lists from those vectors, and generates stamp names and book
// records from counts. No member function changes a table afterwards, so references and pointers
// handed out stay usable while the loader lives. Only randomColor carries state between calls, in
// a file-level index.
constexpr Color3B kUsedColors[] = {
    {0, 0, 0},       {255, 255, 255}, {127, 127, 127}, {196, 0, 0},     {121, 1, 1},
    {255, 99, 161},  {0, 120, 255},   {0, 18, 255},    {78, 0, 255},    {144, 0, 255},
    {255, 0, 210},   {246, 120, 254}, {0, 198, 255},   {133, 236, 255}, {95, 255, 182},
    {0, 255, 42},    {19, 185, 1},    {0, 111, 29},    {255, 0, 0},     {255, 120, 0},
    {255, 180, 0},   {255, 222, 0},   {252, 255, 0},   {228, 255, 0},
};

// Outside, inside.
constexpr Color3B kDoubleColors[][2] = {
    {{0, 0, 0}, {255, 255, 255}},       {{230, 230, 230}, {127, 127, 127}},
    {{255, 255, 255}, {0, 0, 0}},       {{255, 233, 0}, {196, 0, 0}},
    {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}},     {{0, 251, 255}, {0, 18, 255}},
    {{12, 255, 0}, {78, 0, 255}},       {{216, 255, 0}, {144, 0, 255}},
    {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},      {{0, 78, 255}, {133, 236, 255}},
    {{42, 2, 254}, {95, 255, 182}},     {{22, 1, 134}, {0, 255, 42}},
    {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},       {{122, 253, 0}, {255, 120, 0}},
    {{255, 0, 0}, {255, 180, 0}},       {{0, 0, 0}, {255, 222, 0}},
    {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

// A hue wheel from yellow through green, blue and magenta to orange.
constexpr Color3B kRandomColors[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0},  {0, 255, 0},
    {0, 255, 72},  {0, 255, 145}, {0, 255, 218}, {0, 218, 255}, {0, 145, 255},
    {0, 72, 255},  {0, 0, 255},   {72, 0, 255},  {145, 0, 255}, {218, 0, 255},
    {255, 0, 218}, {255, 0, 145}, {255, 0, 72},  {255, 0, 0},   {255, 72, 0},
    {255, 145, 0},
};

constexpr int kStampCount = 24;
constexpr int kBookCount = 7;
constexpr int kCardsPerBook = 8;

// Index of the colour the previous randomColor call returned, for the whole process.
int lastRandomColorIndex = 0;

}  // namespace

ResourcesLoader::ResourcesLoader() {
    usedColors.assign(std::begin(kUsedColors), std::end(kUsedColors));
    for (const auto& pair : kDoubleColors) doubleColors.emplace_back(pair[0], pair[1]);
    randomColors.assign(std::begin(kRandomColors), std::end(kRandomColors));

    // The pen loops read the vectors filled above, so they must come after those assignments; run
    // earlier, they would leave the pen lists empty.
    for (const Color3B& c : usedColors) normalPenFiles.push_back({c});
    for (const Color3B& c : usedColors) lightPenFiles.push_back({c});
    // Both tables have 24 entries, and from entry 3 on the inside colour equals the used colour at
    // the same index. The first three differ in order.
    for (const DoubleColor& pair : doubleColors)
        doubleColorPenFiles.push_back({pair.first, pair.second});
    for (const Color3B& c : usedColors) chalkPenFiles.push_back({c});

    for (int k = 0; k < kStampCount; ++k)
        stampFiles.push_back({"stamp_" + std::to_string(k + 1) + ".png"});

    // No screen opens the colouring books; the records are kept for completeness.
    for (int b = 1; b <= kBookCount; ++b) {
        Book book;
        book.bookId = b;
        book.name = "Book " + std::to_string(b);
        book.image = "coloring/book/book_" + std::to_string(b) + ".png";
        for (int c = 1; c <= kCardsPerBook; ++c) {
            // Book 2, card 5 gives the stem "2_5" and so "coloring/card/card_2_5.png" and
            // "ColoringRes/mask_2_5.png".
            const std::string stem = std::to_string(b) + "_" + std::to_string(c);
            // The values follow the field order of Card; the four paths share one type, so a
            // swapped pair would still compile.
            book.cards.push_back({b, c, "coloring/card/card_" + stem + ".png",
                                  "ColoringRes/line_" + stem + ".png",
                                  "ColoringRes/color_" + stem + ".png",
                                  "ColoringRes/mask_" + stem + ".png"});
        }
        books.push_back(std::move(book));
    }
}

// Moves one entry on when the draw repeats the previous index, instead of drawing again, so the
// entry after the previous colour is reached by two of the 21 remainders. The stored index starts
// at 0, so the first call in the process cannot return entry 0.
const engine::Color3B* ResourcesLoader::randomColor() const {
    const int n = static_cast<int>(randomColors.size());
    int i = static_cast<int>(engine::Random::lrand48() % n);
    if (i == lastRandomColorIndex) {
        // With 21 colours, a repeated 20 becomes 21 and wraps to 0.
        i += 1;
        if (i == n) i = 0;
    }
    lastRandomColorIndex = i;
    return &randomColors[static_cast<std::size_t>(i)];
}

// Relies on the constructor having filled the table, since front and back need an entry. With 24
// colours, index 24 gives entry 23.
const engine::Color3B& ResourcesLoader::getUsedColorAtIndex(int index) const {
    if (index < 0) return usedColors.front();
    if (index >= static_cast<int>(usedColors.size())) return usedColors.back();
    return usedColors[static_cast<std::size_t>(index)];
}

}  // namespace PimradDraw
