// QBLanguages: loading and parsing the language file, and lookups.
#include "foundation/QBLanguages.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <vector>

namespace QBSupports {

namespace {

// The pieces of an entry between its double quotes, empty ones skipped.
std::vector<std::string_view> quotedPieces(std::string_view entry) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= entry.size()) {
        std::size_t quote = entry.find('"', start);
        std::size_t end = quote == std::string_view::npos ? entry.size() : quote;
        if (end > start) pieces.push_back(entry.substr(start, end - start));
        if (quote == std::string_view::npos) break;
        start = quote + 1;
    }
    return pieces;
}

void logSkipped(std::size_t offset) {
    engine::log("QBLanguages: skipped a malformed entry at byte %zu", offset);
}

}  // namespace

QBLanguages* QBLanguages::curLanguages() {
    // Never destroyed: code that runs while the process ends may still look a tip up.
    static QBLanguages* const table = new QBLanguages();
    return table;
}

QBLanguages::QBLanguages() { load(); }

QBLanguages::~QBLanguages() = default;

const char* QBLanguages::valueForString(const char* key) const {
    if (!key) return "";
    auto found = entries.find(key);
    if (found == entries.end() || found->second.empty()) return key;
    return found->second.c_str();
}

void QBLanguages::resetCurrentLanguage() {
    entries.clear();
    load();
}

void QBLanguages::load() {
    languageCode = static_cast<int>(engine::Device::currentLanguage());
    const char* file = engine::Device::currentLanguage() == engine::Language::Japanese ? "jp.txt" : "en.txt";
    engine::FileUtils& files = engine::FileUtils::instance();
    // Checked first so a missing file is a log line, not a pop-up.
    if (!files.isFileExist(file)) {
        engine::log("QBLanguages: no language file %s; keys show as they are", file);
        return;
    }
    std::vector<unsigned char> data = files.getFileData(file);
    parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), entries);
}

void QBLanguages::parse(std::string_view file, std::map<std::string, std::string>& into) {
    std::size_t p = 0;
    while (p < file.size()) {
        std::size_t quote = file.find('"', p);
        if (quote == std::string_view::npos) break;
        p = quote + 1;
        if (p >= file.size() || file[p] == ';') {
            logSkipped(quote);
            ++p;
            continue;
        }
        std::size_t semicolon = file.find(';', p);
        std::size_t stop = semicolon == std::string_view::npos ? file.size() : semicolon;
        // The entry is held as a zero-terminated buffer of kMaxEntryBytes + 1 bytes: longer
        // entries are cut, and a zero byte ends it early.
        std::string_view entry = file.substr(p, std::min(stop - p, kMaxEntryBytes));
        entry = entry.substr(0, entry.find('\0'));
        const std::size_t entryStart = p;
        p = semicolon == std::string_view::npos ? file.size() : semicolon + 1;

        std::vector<std::string_view> pieces = quotedPieces(entry);
        if (pieces.size() < 3) {
            logSkipped(entryStart);
            continue;
        }
        into[std::string(pieces[0])] = std::string(pieces[2]);
    }
}

}  // namespace QBSupports
