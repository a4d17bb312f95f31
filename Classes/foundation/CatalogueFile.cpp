// CatalogueFile: plist read, message box on failure, root array lookup.
#include "foundation/CatalogueFile.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/MessageBox.h"

// Resolves the file name to a full path, parses the property list and returns the array under its
// root key. Null covers both an unreadable file and a missing array, so a caller cannot tell them
// apart from the result.
engine::Array* CatalogueFile::readRootArray(const char* fileName, const char* rootKey,
                                            const char* sourcePath, const char* function,
                                            int line) {
    std::string path = engine::FileUtils::instance().fullPathForFilename(fileName);
    engine::Dictionary* root = engine::PlistReader::dictionaryWithContentsOfFile(path);
    if (!root) {
        engine::String* text = engine::String::createWithFormat("%s function:%s line:%d",
                                                                sourcePath, function, line);
        // The box shows the caller's location, for example "jni/../../Classes/CH_CakeInfo.cpp
        // function:getCakesArry line:" and the number passed in.
        engine::messageBox(text->getCString(), "Assert error");
        return nullptr;
    }
    engine::Array* list = root->arrayForKey(rootKey);
    if (!list) engine::log("Catalogue: %s has no \"%s\" array", fileName, rootKey);
    return list;
}
