// Reads the root array of a catalogue file, reporting an unreadable file the way both
// catalogue loaders must.
#pragma once

namespace engine {
class Array;
}

class CatalogueFile {
public:
    // The array under `rootKey` of the property list `fileName` (from the asset root), or
    // null. An unreadable file shows the "Assert error" message box naming `sourcePath`,
    // `function` and `line`; a file without the array is logged.
    static engine::Array* readRootArray(const char* fileName, const char* rootKey,
                                        const char* sourcePath, const char* function, int line);
};
