// Named notifications delivered synchronously, in registration order, to observers that
// are not retained (they remove themselves in their destructors). GL thread only.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();
    // Drops every observer.
    static void resetForTests();

    // A (target, name) pair that is already registered is left as it is. An observer
    // with an object only hears posts of that object; with null it hears every post.
    void addObserver(Ref* target, SelCallFuncO selector, const std::string& name, Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many registrations were removed.
    int removeAllObservers(Ref* target);

    // A post reaches the observers registered when it began, minus those removed since.
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);

    std::size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        Ref* target;
        SelCallFuncO selector;
        std::string name;
        Ref* object;
        bool removed = false;
    };

    // Shared so a post's snapshot sees a removal made during the post.
    using Observers = std::vector<std::shared_ptr<Observer>>;

    NotificationCenter() = default;
    Observers::iterator detach(Observers::iterator it);

    Observers observers_;
};

}  // namespace engine
