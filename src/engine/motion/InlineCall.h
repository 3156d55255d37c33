/*
 * Type-erases a callable into a buffer inside the object and reaches it through two plain function
 * pointers made for its type. `_invoke` doubles as the mark that something is held, so test the
 * object before calling it. Copying is off because the bytes in the buffer cannot be copied
 * without knowing their type.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>

namespace Engine {

template <class Signature>
class InlineCall;

/// Holds a lambda in place, so that one which captures a few handles costs no allocation.
template <class Result, class... Args>
class InlineCall<Result(Args...)> {
public:
    InlineCall() = default;
    InlineCall(const InlineCall&) = delete;
    InlineCall& operator=(const InlineCall&) = delete;
    ~InlineCall() { Clear(); }

    /// An empty `std::function` leaves it empty.
    template <class Call>
    void Hold(Call call) {
        Clear();
        if constexpr (std::is_same_v<Call, std::function<Result(Args...)>>) {
            if (!call) return;
        }
        // A callable over 96 bytes is wrapped in a std::function, and that wrapper is what lies in
        // the buffer.
        if constexpr (sizeof(Call) > kRoom) {
            Hold(std::function<Result(Args...)>(std::move(call)));
        } else {
            new (_storage) Call(std::move(call));
            _invoke = [](void* held, Args... args) { return Result((*static_cast<Call*>(held))(args...)); };
            _destroy = [](void* held) { static_cast<Call*>(held)->~Call(); };
        }
    }

    explicit operator bool() const { return _invoke; }
    Result operator()(Args... args) { return _invoke(_storage, args...); }

private:
    static constexpr size_t kRoom = 96;

    void Clear() {
        if (_invoke) _destroy(_storage);
        _invoke = nullptr;
    }

    alignas(std::max_align_t) std::byte _storage[kRoom];
    Result (*_invoke)(void*, Args...) = nullptr;
    void (*_destroy)(void*) = nullptr;
};

} // namespace Engine
