// Feeds raw pointer events (an id and a position) into the director's touch dispatcher
// as retained Touch objects that remember where they were. The host's entry points and
// the test harness both go through it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <array>
#include <cstddef>
#include <span>

namespace engine {

class TouchDispatcher;

// One pointer of a raw event.
struct RawTouch {
    int id = 0;
    float x = 0;
    float y = 0;
};

// What the raw positions are measured in: frame pixels (as the platform reports them)
// or view points (design points, y down).
enum class TouchUnits { FramePixels, ViewPoints };

class TouchInput {
public:
    // As many fingers as the platform reports at most; a further one is ignored.
    static constexpr std::size_t kMaxTouches = 10;

    explicit TouchInput(TouchUnits units = TouchUnits::ViewPoints) : units_(units) {}
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    // A began for an id already down, or a later phase for an id that is not down, is
    // ignored.
    void began(std::span<const RawTouch> touches);
    void moved(std::span<const RawTouch> touches);
    void ended(std::span<const RawTouch> touches);
    void cancelled(std::span<const RawTouch> touches);

    void began(int id, float x, float y) { began(std::span<const RawTouch>(&single(id, x, y), 1)); }
    void moved(int id, float x, float y) { moved(std::span<const RawTouch>(&single(id, x, y), 1)); }
    void ended(int id, float x, float y) { ended(std::span<const RawTouch>(&single(id, x, y), 1)); }
    void cancelled(int id, float x, float y) {
        cancelled(std::span<const RawTouch>(&single(id, x, y), 1));
    }

    // Cancels every touch still down (the host lost its surface).
    void cancelAll();
    // Forgets every touch without telling anyone.
    void reset();

    std::size_t activeCount() const;
    // The touch of `id` while it is down, else null.
    Touch* touchWithId(int id) const;

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Slot {
        RefPtr<Touch> touch;
    };

    const RawTouch& single(int id, float x, float y) {
        single_ = RawTouch{id, x, y};
        return single_;
    }
    Point toView(const RawTouch& raw) const;
    Slot* find(int id);
    void update(std::span<const RawTouch> touches, Phase phase);
    void release(const TouchSet& done);
    TouchDispatcher& dispatcher() const;

    TouchUnits units_;
    std::array<Slot, kMaxTouches> slots_;
    TouchSet batch_;  // reused: one event does not allocate once warmed up
    RawTouch single_;
    bool feeding_ = false;
};

}  // namespace engine
