// What a scroll view tells its listener: every change of the content offset, and zoom.
#pragma once

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every offset change: a drag, the move back inside the limits, each step of an
    // animated offset, and a programmatic set.
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

}  // namespace engine
