// WVSharers: forwarding calls and the picture counter.
#include "foundation/WVSharers.h"

#include "engine/data/SettingsStore.h"
#include "engine/platform/Log.h"
#include "jni/WVJniCalls.h"

#include <mutex>

void WVSharers::shareByEmailWithFile(const char* path) { shareByEmailWithFileJNI(path); }
void WVSharers::saveToAlbumWithFile(const char* path) { saveToAlbumWithFileJNI(path); }
void WVSharers::showPickPhotoWindow() { showPickPhotoWindowJNI(); }
bool WVSharers::canShare() { return canShareJNI(); }

void WVSharers::pictureDidSave(int ok) {
    if (ok) {
        // The store locks each call; this lock makes the read and the write one step, so
        // two Java threads reporting at once both count.
        static std::mutex counterMutex;
        std::lock_guard<std::mutex> lock(counterMutex);
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setIntegerForKey("picture", store.getIntegerForKey("picture", 0) + 1);
        store.flush();
        engine::log(">>>>>>pictureDidSave");
    }
    engine::log(">>>>>>lalalalalalalalal>>>>>>>>>");
}

void WVSharers::shareToTwitterWithFile(const char*) {}
void WVSharers::shareToFaceBookWithFile(const char*) {}
void WVSharers::photoIsPickedWithPath(const char*) {}
void WVSharers::photoIsPickedWithData(const void*, unsigned int) {}
