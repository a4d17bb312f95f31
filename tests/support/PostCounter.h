// Counts the posts of one notification while it lives, keeping the object of the last one.
#pragma once

#include "engine/data/NotificationCenter.h"

namespace testing_support {

class PostCounter : public engine::Ref {
public:
    explicit PostCounter(const char* name) : name_(name) {
        engine::NotificationCenter::instance().addObserver(
            this, engine::notificationSelector(&PostCounter::onPost), name_, nullptr);
    }
    ~PostCounter() override { engine::NotificationCenter::instance().removeObserver(this, name_); }
    PostCounter(const PostCounter&) = delete;
    PostCounter& operator=(const PostCounter&) = delete;

    void onPost(engine::Ref* object) {
        ++posts;
        lastObject = object;
    }
    int posts = 0;
    engine::Ref* lastObject = nullptr;

private:
    const char* name_;
};

}  // namespace testing_support
