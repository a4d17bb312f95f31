// FontLibrary: fontconfig matching, FreeType faces kept per file, per-character fallback.
#include "engine/render/FontLibrary.h"

#include "engine/platform/Log.h"
#include "engine/render/FontFace.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Turns font names and single characters into loaded faces: fontconfig picks a file and FreeType
// opens it. faceForName and faceForCharacter each check their own cache, then build a pattern,
// pass it to runMatch and hand the resulting file and index to load. faces_ owns one FontFace per
// file and index, while byName_ and byCharacter_ hold borrowed pointers into it. Failures are
// cached as null as well, so a name or character is not searched for again.
FT_Library library(void* p) { return static_cast<FT_Library>(p); }

// The names the game asks for, which no Linux machine has.
bool isKnownAlias(const std::string& name) {
    static const char* const kAliases[] = {"Aria", "ArialMT", "Arial", "Helvetica", "Helvetica-Bold",
                                           "ChalkboardSE-Bold", "Arial-BoldMT", "Marker Felt"};
    return std::find(std::begin(kAliases), std::end(kAliases), name) != std::end(kAliases);
}

// The game's boxes are sized for these faces; Liberation Sans has their glyph widths, so text
// fits as it was laid out. ("Aria" is how some screens spell Arial.)
bool isHelveticaOrArial(const std::string& name) {
    static const char* const kNames[] = {"Aria", "ArialMT", "Arial", "Helvetica", "Helvetica-Bold",
                                         "Arial-BoldMT"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

constexpr const char* kMetricSans = "Liberation Sans";
constexpr const char* kFallbackSans = "DejaVu Sans";

struct Match {
    std::string file;
    int index = 0;
};

// Runs a fontconfig match; `check` (optional) must accept the matched pattern.
template <class Check>
bool runMatch(FcPattern* pattern, Match& out, Check&& check) {
    // Both substitutions have to come before FcFontMatch: the first applies the configured rules
    // and aliases, the second fills in fields the pattern leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool ok = false;
    // FcFontMatch returns the closest font, which need not satisfy the whole request, so the
    // caller's check has the last word.
    if (match && result == FcResultMatch && check(match)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The string belongs to the matched pattern, so it is copied before the pattern is
            // destroyed below.
            out.file = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
            ok = true;
        }
    }
    if (match) FcPatternDestroy(match);
    return ok;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) == 0) {
        freetype_ = ft;
    } else {
        log("FontLibrary: FreeType failed to start; labels draw nothing");
    }
    fontconfigReady_ = FcInit() == FcTrue;
    if (!fontconfigReady_) log("FontLibrary: fontconfig failed to start; using the fallback file");
}

FontLibrary::~FontLibrary() {
    // The faces have to go first: FT_Done_FreeType also frees faces still open, and each FontFace
    // destructor would then release its face a second time.
    faces_.clear();
    if (freetype_) FT_Done_FreeType(library(freetype_));
    // Frees fontconfig's caches, so that leak checkers see a clean exit.
    if (fontconfigReady_) FcFini();
}

FontFace* FontLibrary::load(const std::string& file, int index) {
    // The index is part of the key because one collection file can hold several faces.
    auto key = std::make_pair(file, index);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second.get();
    if (!freetype_) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library(freetype_), file.c_str(), index, &face) != 0) {
        log("FontLibrary: cannot load \"%s\"", file.c_str());
        return nullptr;
    }
    // glyphIndex passes Unicode code points, so the Unicode character map is the one to look them
    // up in.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto owned = std::make_unique<FontFace>(face, file);
    FontFace* raw = owned.get();
    // Names that resolve to the same file and index share this object and its current size, so a
    // caller sets the size again before using a face another may have resized.
    faces_.emplace(key, std::move(owned));
    return raw;
}

FontFace* FontLibrary::faceForName(const std::string& name) {
    auto cached = byName_.find(name);
    if (cached != byName_.end()) return cached->second;

    // The search is case-sensitive: "Arial-BoldMT" is bold, "arial-bold" is not.
    bool bold = name.find("Bold") != std::string::npos;
    // Families in order of preference; fontconfig takes the first one installed, and DejaVu
    // Sans (always installed) stands in for a missing one.
    std::vector<std::string> families;
    // Tested before isKnownAlias, whose list also contains these names; the other way round,
    // "Arial" would go straight to DejaVu Sans and lose its widths.
    if (isHelveticaOrArial(name)) {
        families = {kMetricSans, kFallbackSans};
    } else if (isKnownAlias(name) || name.empty()) {
        families = {kFallbackSans};
    } else {
        families = {name, kFallbackSans};
    }
    FontFace* face = nullptr;
    if (fontconfigReady_) {
        FcPattern* pattern = FcPatternCreate();
        for (const std::string& family : families)
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        Match m;
        // Accepts whatever fontconfig offers, since a substitute font is better than no text.
        if (runMatch(pattern, m, [](FcPattern*) { return true; })) face = load(m.file, m.index);
        FcPatternDestroy(pattern);
    }
    // Reached when fontconfig is not running, found nothing, or named a file that FreeType could
    // not open.
    if (!face && isHelveticaOrArial(name)) {
        face = load(bold ? "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
                         : "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                    0);
    }
    if (!face) {
        face = load(bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                         : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                    0);
    }
    if (!face) log("FontLibrary: no font for \"%s\"", name.c_str());
    // A null result is stored too, so a missing font is logged once per name and not on each
    // request.
    byName_[name] = face;
    return face;
}

FontFace* FontLibrary::faceForCharacter(FontFace* primary, char32_t cp) {
    // Comes before the cache, which is keyed by character alone: an entry made for one primary
    // face must not override another that has the character itself.
    if (primary && primary->glyphIndex(cp) != 0) return primary;
    auto cached = byCharacter_.find(cp);
    // A cached null means the search already failed, so the primary face draws its missing-glyph
    // box.
    if (cached != byCharacter_.end()) return cached->second ? cached->second : primary;

    FontFace* face = nullptr;
    if (fontconfigReady_) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, cp);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        // The pattern keeps its own reference to the set, so this one can be released now.
        FcCharSetDestroy(chars);
        Match m;
        // Without this check a character that no font covers would still yield the nearest font.
        auto hasChar = [cp](FcPattern* match) {
            FcCharSet* have = nullptr;
            return FcPatternGetCharSet(match, FC_CHARSET, 0, &have) == FcResultMatch && have &&
                   FcCharSetHasChar(have, cp);
        };
        if (runMatch(pattern, m, hasChar)) face = load(m.file, m.index);
        FcPatternDestroy(pattern);
        // Confirms the character through the face's own character map, as fontconfig's charset and
        // FreeType's lookup are separate sources. A rejected face stays loaded in faces_.
        if (face && face->glyphIndex(cp) == 0) face = nullptr;
    }
    byCharacter_[cp] = face;
    return face ? face : primary;
}

}  // namespace engine
