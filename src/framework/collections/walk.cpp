#include "framework/collections/walk.h"

namespace kivo {

void WalkScope::OnRelease(std::function<void()> release) {
    held_.push_back({nullptr, std::move(release)});
}

void WalkScope::Hold(std::shared_ptr<WalkScope> input) {
    // A nested loop opens one input per pass, and those that have ended must not pile up.
    std::erase_if(held_, [](const Held& held) { return held.input && held.input->IsReleased(); });
    held_.push_back({input.get(), [input] { input->Release(); }});
}

void WalkScope::Release() {
    isReleased_ = true;
    std::exception_ptr failure;
    for (; !held_.empty(); held_.pop_back()) {
        try {
            held_.back().release();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void WalkScope::ReleaseQuietly() noexcept {
    try {
        Release();
    } catch (...) {
        return;
    }
}

}  // namespace kivo
