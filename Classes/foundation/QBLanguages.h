// The language table of the tip texts: key to text, read from "en.txt" or, on a Japanese
// device, "jp.txt".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QBSupports {

class QBLanguages {
public:
    // The one table, created and loaded on the first call.
    static QBLanguages* curLanguages();
    virtual ~QBLanguages();

    // The text stored for key; the key itself when there is none. Valid until a reload.
    const char* valueForString(const char* key) const;
    // Empties the table and loads it again for the device's current language.
    void resetCurrentLanguage();

    // The device language noted at the last load (engine::Language as an int).
    int getLanguageCode() const { return languageCode; }
    std::size_t count() const { return entries.size(); }

    // The file format: entries "key" <separator> "text"; anything outside entries is
    // skipped. A malformed entry is skipped with a log line; an entry longer than
    // kMaxEntryBytes is cut to that length; a later key replaces an earlier one.
    static void parse(std::string_view file, std::map<std::string, std::string>& into);
    static constexpr std::size_t kMaxEntryBytes = 10239;

private:
    QBLanguages();
    void load();

    int languageCode = 0;
    std::map<std::string, std::string> entries;
};

}  // namespace QBSupports
