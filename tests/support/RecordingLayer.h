// A layer for tests that writes every input it receives into a shared log, as
// "name:touchBegan#id", "name:touchesBegan[ids]", "name:back", "name:menu" or
// "name:tilt x,y,z", and can run a hook on each.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Turns each overridden input callback into one line of a log the test owns, then runs the
// matching hook if one is set. Several layers can share a log, which then shows the order in which
// they were reached. The line is written before the hook runs, so whatever the hook logs comes
// after it. The log must be set and outlive the layer's last callback, as write() uses it
// unchecked.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create(std::string name, std::vector<std::string>* log) {
        auto* layer = engine::createObject<RecordingLayer>();
        layer->name = std::move(name);
        layer->log = log;
        return layer;
    }

    bool ccTouchBegan(engine::Touch* t) override {
        write("touchBegan#" + std::to_string(t->getID()));
        if (onTouch) onTouch();
        // Read after the hook, so onTouch can still change the answer for this very touch.
        return claims;
    }
    void ccTouchEnded(engine::Touch* t) override { write("touchEnded#" + std::to_string(t->getID())); }
    void ccTouchesBegan(const engine::TouchSet& s) override {
        write("touchesBegan" + ids(s));
        if (onTouch) onTouch();
    }
    void ccTouchesEnded(const engine::TouchSet& s) override { write("touchesEnded" + ids(s)); }
    void keyBackClicked() override {
        write("back");
        if (onKey) onKey();
    }
    void keyMenuClicked() override {
        write("menu");
        if (onKey) onKey();
    }
    void didAccelerate(engine::Acceleration* a) override {
        write("tilt " + num(a->x) + "," + num(a->y) + "," + num(a->z));
        if (onTilt) onTilt();
    }

    std::string name;
    std::vector<std::string>* log = nullptr;
    bool claims = true;
    // onTouch runs for both kinds of touch begin but not for ends, and onKey serves the back and
    // the menu key.
    std::function<void()> onTouch, onKey, onTilt;

private:
    void write(const std::string& what) { log->push_back(name + ":" + what); }
    static std::string ids(const engine::TouchSet& s) {
        std::string out;
        for (const engine::Touch* t : s) out += (out.empty() ? "" : ",") + std::to_string(t->getID());
        return "[" + out + "]";
    }
    // Shortens the six decimals of to_string: 0.5 goes from "0.500000" to "0.5", and 10 from
    // "10.000000" through "10." to "10". The point stops the trimming, so zeros before it survive.
    static std::string num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace testing_support
