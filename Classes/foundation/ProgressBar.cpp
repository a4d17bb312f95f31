// ProgressBar: the shown part of the picture follows the progress.
#include "foundation/ProgressBar.h"

#include "engine/render/Texture2D.h"

ProgressBar* ProgressBar::spriteWithFileName(const char* file) {
    return engine::createWith<ProgressBar>([&](ProgressBar& bar) {
        if (!file || !bar.initWithFile(file)) return false;
        bar.initSprite();
        return true;
    });
}

void ProgressBar::initSprite() { progressPercent = 0; }

void ProgressBar::onEnter() { engine::Sprite::onEnter(); }

// The number is stored even without a texture; only the visible rectangle then stays as it was.
// The value is not clamped, so callers pass 0 to 1.
void ProgressBar::setProgressPercent(float p) {
    progressPercent = p;
    engine::Texture2D* texture = getTexture();
    if (!texture) return;
    const engine::Size size = texture->getContentSize();
    // For a 100 x 200 texture and p = 0.25 this is (0, 150, 100, 50): the bottom quarter.
    setTextureRect(engine::Rect(0, (1 - p) * size.height, size.width, p * size.height));
}
