// A window of its own built the first time its command asks for it, and
// deleted with its holder. It has no parent: the main window does not keep it
// above itself or minimise it along, and it is deleted all the same.
#pragma once

#include <memory>

template <typename Window>
class OnFirstUse {
public:
    // The window, built now if it was not yet.
    Window* get() {
        if (!window_) window_ = std::make_unique<Window>();
        return window_.get();
    }
    // The window if it was built, else null; nothing is built.
    operator Window*() const { return window_.get(); }
    Window* operator->() const { return window_.get(); }

private:
    std::unique_ptr<Window> window_;
};
