// MiniGameTest: launch values, the hub and its cells, digit labels and sounds.
#include "MiniGameTest.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameMainPage.h"
#include "minigames/MiniGameScrollView.h"
#include "minigames/MiniGameSharedService.h"

namespace minigame_testing {

void MiniGameTest::SetUp() {
    PlayTest::SetUp();
    resetMiniGameGlobals();
    MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    engine::Random::reset();
}

void MiniGameTest::TearDown() {
    MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    resetMiniGameGlobals();
    PlayTest::TearDown();
}

engine::Scene* MiniGameTest::runCaller() {
    engine::Scene* caller = engine::Scene::create();
    director().runWithScene(caller);
    step();
    return caller;
}

MiniGameMainPage* MiniGameTest::pushHub() {
    engine::Scene* hub = MiniGameMainPage::scene(4, false);
    director().pushScene(hub);
    step();  // the hub runs, and its grid comes up on this first frame
    return MiniGameMainPage::pageOf(hub);
}

engine::Node* MiniGameTest::hubCell(MiniGameMainPage* page, int id) {
    if (!page || !page->getParent()) return nullptr;
    auto* grid = findNode<MiniGameScrollView>(page->getParent());
    if (!grid || !grid->getCellMenu()) return nullptr;
    return grid->getCellMenu()->getChildByTag(id);
}

std::string MiniGameTest::shownText(MiniGameImageLabelSprite* label, const std::string& prefix) {
    if (!label) return "<no label>";
    const std::string folder = "MiniGames/UICommon/";
    std::string text;
    engine::Array* sprites = label->getCharacterSprites();
    for (std::size_t i = 0; i < sprites->count(); ++i) {
        auto* sprite = static_cast<engine::Sprite*>(sprites->objectAtIndex(i));
        char shown = '?';
        for (char d = '0'; d <= '9'; ++d) {
            if (sprite->getTexture() == engine::TextureCache::instance().addImage(folder + prefix + d + ".png"))
                shown = d;
        }
        // Only the clock maps ':'.
        if (prefix == "time_" &&
            sprite->getTexture() == engine::TextureCache::instance().addImage(folder + "maohao.png"))
            shown = ':';
        text += shown;
    }
    return text;
}

int MiniGameTest::effectsPlayed(const std::string& file) {
    int n = 0;
    for (const auto& call : sound().calls())
        if (call.kind == engine::SoundCall::Kind::PlayEffect && call.file == file) ++n;
    return n;
}

}  // namespace minigame_testing
