// The particle descriptions: gravity-mode emitters with a finite burst and a texture
// generated beside each file.
#include "AssetReading.h"
#include "PictureManifest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace asset_checks {
namespace {

class ParticleFile : public ::testing::TestWithParam<const char*> {};

TEST_P(ParticleFile, IsAFiniteGravityBurstWithItsTextureBesideIt) {
    const std::string path = GetParam();
    const auto file = Plist::load(assetRoot() + "/" + path);
    ASSERT_TRUE(file) << path << " does not parse";
    // This node belongs to file, which has to stay alive for as long as root is used.
    plist_t root = file->root();
    ASSERT_EQ(plist_get_node_type(root), PLIST_DICT);

    // Only presence and numeric form are checked in this loop, and a number stored as a string
    // passes as well. The values that matter are tested below.
    for (const char* key :
         {"duration", "maxParticles", "particleLifespan", "particleLifespanVariance", "angle", "angleVariance",
          "speed", "speedVariance", "gravityx", "gravityy", "startParticleSize", "finishParticleSize",
          "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
          "finishColorGreen", "finishColorBlue", "finishColorAlpha", "blendFuncSource", "blendFuncDestination",
          "emitterType", "sourcePositionVariancex", "sourcePositionVariancey"})
        EXPECT_TRUE(realOf(root, key)) << key << " missing or not a number";

    // Bursts remove themselves once finished, which needs a duration that ends.
    const double duration = realOf(root, "duration").value_or(-1);
    // A missing duration becomes -1 and fails. The isfinite test is needed because realOf can
    // return infinity, which is greater than 0.
    EXPECT_TRUE(std::isfinite(duration) && duration > 0) << duration;
    EXPECT_GT(realOf(root, "maxParticles").value_or(0), 0);
    EXPECT_GT(realOf(root, "particleLifespan").value_or(0), 0);
    // A missing emitterType fails instead of passing for 0, the gravity mode.
    EXPECT_EQ(integerOf(root, "emitterType"), 0);

    const auto texture = textOf(root, "textureFileName").value_or("");
    ASSERT_FALSE(texture.empty());
    EXPECT_EQ(texture.find('/'), std::string::npos) << "texture is looked up beside the file";
    const auto slash = path.rfind('/');
    // The plist's folder, with its slash, is put before the texture name: "Uicommon/eat.plist"
    // with "a.png" gives "Uicommon/a.png". For "gold.plist", which has no slash, the name stands
    // alone.
    const std::string beside = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + texture;
    EXPECT_TRUE(pictureManifestByPath().count(beside)) << beside << " is not generated";
}

INSTANTIATE_TEST_SUITE_P(GameParticles, ParticleFile,
                         ::testing::Values("Uicommon/eat.plist", "NewCakePop/Spread.plist", "gold.plist",
                                           "pop.plist"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // "NewCakePop/Spread.plist" becomes "Spread". Without a slash, npos +
                             // 1 wraps to 0 and the whole name is kept. Slashes and dots must go
                             // because GoogleTest rejects them in test names, and two files with
                             // the same base name would collide.
                             name = name.substr(name.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace asset_checks
