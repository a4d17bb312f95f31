// Album saves and e-mail shares through the Java side, and the album-save callback.
#pragma once

class WVSharers {
public:
    static void shareByEmailWithFile(const char* path);
    static void saveToAlbumWithFile(const char* path);
    static void showPickPhotoWindow();
    // False when the Java side cannot be reached.
    static bool canShare();

    // An album save finished: non-zero advances "picture" by one (flushed) on the GL
    // thread's next frame. Any thread.
    static void pictureDidSave(int ok);

    static void shareToTwitterWithFile(const char* path);
    static void shareToFaceBookWithFile(const char* path);
    static void photoIsPickedWithPath(const char* path);
    static void photoIsPickedWithData(const void* data, unsigned int length);
};
