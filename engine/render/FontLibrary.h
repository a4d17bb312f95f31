// Font lookup for labels: a font name resolved through fontconfig to an installed file,
// and per character a font that has it when the named one does not.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class FontFace;

// GL thread only. Faces live as long as the library (the process).
class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    // The game's Helvetica and Arial names map to Liberation Sans, which has their widths;
    // its other names, and those when Liberation is not installed, to DejaVu Sans (bold faces
    // for names containing "Bold"). Any other name goes to fontconfig, which always offers an
    // installed font. Null only when no font can be loaded at all.
    FontFace* faceForName(const std::string& name);
    // A face that has the character: `primary` when it does, else one fontconfig finds;
    // `primary` again (its missing-glyph box) when no installed font has it.
    FontFace* faceForCharacter(FontFace* primary, char32_t codepoint);

private:
    FontLibrary();
    FontFace* load(const std::string& file, int index);

    void* freetype_ = nullptr;  // FT_Library
    bool fontconfigReady_ = false;
    std::map<std::string, FontFace*> byName_;
    std::map<char32_t, FontFace*> byCharacter_;  // null: no installed font has it
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
