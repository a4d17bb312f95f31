// WVSharers: forwarding calls and the picture counter.
#include "foundation/WVSharers.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/GLThreadQueue.h"
#include "engine/platform/Log.h"
#include "jni/WVJniCalls.h"

void WVSharers::shareByEmailWithFile(const char* path) { shareByEmailWithFileJNI(path); }
void WVSharers::saveToAlbumWithFile(const char* path) { saveToAlbumWithFileJNI(path); }
void WVSharers::showPickPhotoWindow() { showPickPhotoWindowJNI(); }
bool WVSharers::canShare() { return canShareJNI(); }

void WVSharers::pictureDidSave(int ok) {
    if (ok) {
        // The report may come from any Java thread. Writing and flushing from there could
        // save the GL thread's half-done update (a purse paid, its material not yet counted),
        // so the count is advanced on the GL thread, between two of its frames.
        engine::GLThreadQueue::instance().post([] {
            engine::SettingsStore& store = engine::SettingsStore::instance();
            store.setIntegerForKey("picture", store.getIntegerForKey("picture", 0) + 1);
            store.flush();
            engine::log(">>>>>>pictureDidSave");
        });
    }
    engine::log(">>>>>>lalalalalalalalal>>>>>>>>>");
}

void WVSharers::shareToTwitterWithFile(const char*) {}
void WVSharers::shareToFaceBookWithFile(const char*) {}
void WVSharers::photoIsPickedWithPath(const char*) {}
void WVSharers::photoIsPickedWithData(const void*, unsigned int) {}
