// Owning handle for pixman images (the pixel memory they wrap is owned elsewhere).
#pragma once

#include <pixman.h>

#include <memory>

namespace engine {

struct PixmanImageUnref {
    void operator()(pixman_image_t* image) const {
        if (image) pixman_image_unref(image);
    }
};
using PixmanImagePtr = std::unique_ptr<pixman_image_t, PixmanImageUnref>;

}  // namespace engine
