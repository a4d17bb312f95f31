// Reads assets/pictures.manifest, the list of every picture the build generates; header-only
// so that any test program can check the pictures it asks for against it.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace asset_checks {

struct ManifestPicture {
    std::string path;   // relative to the asset root
    int width = 0;
    int height = 0;
    std::string shape;
    std::string text;
};

inline std::string pictureManifestPath() { return std::string(CAKE_SOURCE_DIR) + "/assets/pictures.manifest"; }

// The rows in file order; an unreadable manifest gives none.
inline std::vector<ManifestPicture> loadPictureManifest(const std::string& file = pictureManifestPath()) {
    std::vector<ManifestPicture> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        ManifestPicture row;
        std::string colour;
        if (!(fields >> row.path >> row.width >> row.height >> colour >> row.shape)) continue;
        fields >> row.text;
        rows.push_back(row);
    }
    return rows;
}

// Path -> row, for "is this picture generated, and at what size" look-ups.
inline std::map<std::string, ManifestPicture> pictureManifestByPath() {
    std::map<std::string, ManifestPicture> byPath;
    for (auto& row : loadPictureManifest()) byPath.emplace(row.path, row);
    return byPath;
}

}  // namespace asset_checks
