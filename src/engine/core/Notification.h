#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Names one listener of one notification, for `Remove`.
enum class ListenerId : uint32_t { None };

/// Counts the listeners that all notifications hold together, so that a leak shows.
class ListenerTally {
public:
    ListenerTally() { ++_total; }
    ListenerTally(const ListenerTally&) noexcept { ++_total; }
    ListenerTally& operator=(const ListenerTally&) = default;
    ~ListenerTally() { --_total; }

    /// Includes those that have ended but are not dropped yet.
    static size_t Total() { return _total; }

private:
    static inline size_t _total = 0; ///< Not the runtime's, because a notification may outlive that.
};

/// A list of listeners. Raising it calls those that were listening at that moment, in the order added; an error in
/// one does not reach the others. A subscription ends with its owner.
///
/// A listener is a lambda or a member function of the owner, and may leave out all of the arguments.
template <class... Args>
class Notification {
public:
    template <class Owner, class Handler>
    ListenerId Add(Owner& owner, Handler handler) {
        return AddWhile(owner.Life(), owner, std::move(handler));
    }

    /// Like `Add`, but the subscription also ends with `span`.
    template <class Owner, class Handler>
    ListenerId AddWhile(Ticket span, Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Append(owner.Life(), span, Bind(owner, handler));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return Append(owner.Life(), span, std::move(handler));
        } else {
            return Append(owner.Life(), span, [handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    void RemoveAllOf(const Referable& owner) {
        RemoveIf([life = owner.Life()](const Listener& listener) { return listener.owner == life; });
    }
    void Clear() { _listeners.reset(); }

    size_t Count() {
        DropEnded();
        return _listeners ? _listeners->size() : 0;
    }

    void operator()(Args... args) {
        if (!_listeners) return;
        DropEnded();
        // Holding the list makes every change work on a copy, and lets a listener destroy this notification.
        const std::shared_ptr<const Listeners> snapshot = _listeners;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.Alive()) Guard([&] { listener.call(args...); });
        }
    }

private:
    using Call = std::function<void(Args...)>;
    struct Listener {
        ListenerId id;
        Ticket owner;
        Ticket span;
        Call call;
        [[no_unique_address]] ListenerTally tally{};
    };
    using Listeners = std::vector<Listener>;

    template <class Owner, class Method, class Class>
    static Call Bind(Owner& owner, Method Class::*method) {
        return [self = static_cast<Class*>(&owner), method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
                (self->*method)(args...);
            } else {
                (self->*method)();
            }
        };
    }

    ListenerId Append(Ticket owner, Ticket span, Call call) {
        DropEnded();
        const ListenerId id{++_lastId};
        Writable().push_back({id, owner, span, std::move(call)});
        return id;
    }

    Listeners& Writable() {
        if (!_listeners) {
            _listeners = std::make_shared<Listeners>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<Listeners>(*_listeners);
        }
        return *_listeners;
    }

    template <class Test>
    void RemoveIf(Test test) {
        if (!_listeners) return;
        for (const Listener& listener : *_listeners) {
            if (!test(listener)) continue;
            std::erase_if(Writable(), test);
            return;
        }
    }

    void DropEnded() {
        RemoveIf([](const Listener& listener) { return !listener.span.Alive() || !listener.owner.Alive(); });
    }

    std::shared_ptr<Listeners> _listeners;
    uint32_t _lastId = 0;
};

} // namespace Engine
