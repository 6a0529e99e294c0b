#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kivo {

/// What one walk of a sequence holds open, and must release when it ends, fails or is abandoned.
class WalkScope {
public:
    WalkScope() = default;
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

    /// Starts a walk of an input, which is released with this one at the latest.
    auto Open(const auto& sequence) {
        auto walk = sequence.Open();
        Hold(walk.state_);
        return walk;
    }

    /// Starts a walk of each input. These are released first to last, stopping at a failure.
    template <class S>
    auto OpenAll(const std::vector<S>& sequences) {
        std::vector<decltype(sequences.front().Open())> walks;
        for (const S& sequence : sequences) walks.push_back(sequence.Open());
        OnRelease([walks] {
            for (const auto& walk : walks) walk.Release();
        });
        return walks;
    }

    void OnRelease(std::function<void()> release);

    /// Releases everything held, last first. A failure is passed on once the rest is released too.
    void Release();
    bool IsReleased() const { return isReleased_; }

protected:
    ~WalkScope() = default;
    /// For where a failure has nobody to go to, or would hide an earlier one.
    void ReleaseQuietly() noexcept;

private:
    struct Held {
        const WalkScope* input;
        std::function<void()> release;
    };

    void Hold(std::shared_ptr<WalkScope> input);

    std::vector<Held> held_;
    bool isReleased_ = false;
};

/// The coroutine that yields the elements of one walk.
template <class T>
class Steps {
public:
    struct promise_type {
        std::optional<T> current;

        Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T item) {
            current.emplace(std::move(item));
            return {};
        }
        void return_void() { current.reset(); }
        void unhandled_exception() { throw; }
    };

    Steps(Steps&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Steps() {
        if (handle_) handle_.destroy();
    }

    std::optional<T>& Advance() {
        handle_.resume();
        return Current();
    }
    std::optional<T>& Current() { return handle_.promise().current; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Steps(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// One pass over a `Sequence`, and its iterator. Copies are the same pass. Dropping the last copy releases
/// what the pass holds; only `Release` and reaching the end report a failure to do so.
template <class T>
class Walk {
public:
    using Recipe = std::function<Steps<T>(WalkScope&)>;
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Walk(std::shared_ptr<const Recipe> recipe)
        : state_(std::make_shared<State>(std::move(recipe))) {}

    /// The next element; none at the end, and ever after.
    std::optional<T> Next() const {
        return state_->Advance() ? std::move(state_->steps.Current()) : std::nullopt;
    }
    void Release() const { state_->Release(); }

    Walk begin() const { return ++Walk(*this); }
    std::default_sentinel_t end() const { return {}; }
    T& operator*() const { return *state_->steps.Current(); }
    Walk& operator++() {
        state_->Advance();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return state_->IsReleased(); }

private:
    friend class WalkScope;

    struct State final : WalkScope {
        explicit State(std::shared_ptr<const Recipe> source)
            : recipe(std::move(source)), steps((*recipe)(*this)) {}
        ~State() { ReleaseQuietly(); }

        bool Advance() {
            if (IsReleased()) return false;
            try {
                if (steps.Advance()) return true;
            } catch (...) {
                ReleaseQuietly();
                throw;
            }
            Release();
            return false;
        }

        // The coroutine reads the recipe's captures, so the recipe must outlive it.
        std::shared_ptr<const Recipe> recipe;
        Steps<T> steps;
    };

    std::shared_ptr<State> state_;
};

}  // namespace kivo
