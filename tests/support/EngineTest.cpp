#include "EngineTest.h"

#include "engine/base/AutoreleasePool.h"

#include <cmath>

namespace testing_support {

void EngineTest::SetUp() {
    engine::Director::getInstance()->resetForTests();
    setFrameSize(320, 480);
    director().setOpenGLView();
    director().startAnimation();
}

void EngineTest::TearDown() {
    engine::Director::getInstance()->resetForTests();
    engine::AutoreleasePool::instance().drain();
}

void EngineTest::setFrameSize(float width, float height) {
    engine::GLView& view = director().getGLView();
    view.setFrameSize(width, height);
    view.setDesignResolutionSize(320, 320 * height / width);
}

void EngineTest::step(int frames, bool render) {
    for (int i = 0; i < frames; ++i) director().stepFrame(kFrame, render);
}

void EngineTest::stepSeconds(double seconds, bool render) {
    step(static_cast<int>(std::lround(seconds / kFrame)), render);
}

}  // namespace testing_support
