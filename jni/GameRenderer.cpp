// Renderer initialisation: the first launch, or the restore after a lost GL context.
#include "jni/GameRenderer.h"

#include "engine/data/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLStandIns.h"
#include "foundation/GameApplication.h"
#include "jni/GameWiring.h"

namespace {

// Objects of the lost GL context are gone, so shaders and textures are loaded again. The event is
// posted only after the textures are reloaded, so its observers run with them back in place, and
// the GL defaults are set last, after anything those observers do.
void restoreGLContext() {
    engine::GLStandIns::reinitDrawPrimitives();
    engine::GLStandIns::invalidateStateCache();
    engine::GLStandIns::reloadDefaultShaders();
    engine::TextureCache::instance().reloadAllTextures();
    engine::NotificationCenter::instance().postNotification("event_come_to_foreground");
    engine::GLStandIns::setGLDefaultValues();
}

}  // namespace

void gameRendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    // A restore returns before the size is used, so width and height matter only on the first
    // launch.
    if (director->hasOpenGLView()) {
        restoreGLContext();
        return;
    }
    director->getGLView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // Lives for the process, like the application it stands for.
    static GameApplication* const application = new GameApplication();
    // The first-scene factory is set in here, so it must come before run().
    installGameWiring();
    application->run();
}

extern "C" JNIEXPORT void JNICALL Java_org_cakeshop_game_GameRenderer_nativeInit(JNIEnv*, jclass,
                                                                               jint width,
                                                                               jint height) {
    gameRendererInit(width, height);
}
