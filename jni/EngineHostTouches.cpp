// EngineHostTouches: the id table and the pixel-to-view conversion.
#include "jni/EngineHostTouches.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <vector>

void EngineHostTouches::feed(HostTouchPhase phase, std::span<const HostTouchPoint> points) {
    // One entry per id (the last report wins), in ascending id order as the dispatcher wants.
    std::map<int, HostTouchPoint> byId;
    for (const HostTouchPoint& p : points) byId[p.id] = p;

    engine::Director& director = *engine::Director::getInstance();
    const engine::GLView& view = director.getGLView();
    // Held here, the touches outlive the dispatch even once they leave the table.
    std::vector<engine::RefPtr<engine::Touch>> held;
    for (const auto& [id, p] : byId) {
        engine::RefPtr<engine::Touch> touch;
        if (phase == HostTouchPhase::Began) {
            touch = engine::RefPtr<engine::Touch>(new engine::Touch());
            touch->release();  // the RefPtr holds the creation reference now
            active_[id] = touch;
        } else {
            auto it = active_.find(id);
            if (it == active_.end()) continue;
            touch = it->second;
            if (phase != HostTouchPhase::Moved) active_.erase(it);
        }
        engine::Point viewPoint = view.framePixelToViewPoint(engine::Point(p.x, p.y));
        touch->setTouchInfo(id, viewPoint.x, viewPoint.y);
        held.push_back(std::move(touch));
    }
    if (held.empty()) return;
    engine::TouchSet set;
    set.reserve(held.size());
    for (auto& t : held) set.push_back(t.get());

    engine::TouchDispatcher& dispatcher = director.getTouchDispatcher();
    switch (phase) {
        case HostTouchPhase::Began: dispatcher.touchesBegan(set); break;
        case HostTouchPhase::Moved: dispatcher.touchesMoved(set); break;
        case HostTouchPhase::Ended: dispatcher.touchesEnded(set); break;
        case HostTouchPhase::Cancelled: dispatcher.touchesCancelled(set); break;
    }
}
