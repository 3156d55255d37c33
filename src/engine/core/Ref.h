// Weak handles. Anything that outlives a frame names other things through these.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// Tells whether the `Lifetime` that it came from is still running. A default one never is.
class Ticket {
public:
    Ticket() = default;
    bool Alive() const { return _slot && *_slot == _generation; }
    bool operator==(const Ticket&) const = default;

private:
    friend class Lifetime;
    explicit Ticket(const uint64_t* slot) : _slot(slot), _generation(*slot) {}

    const uint64_t* _slot = nullptr;
    uint64_t _generation = 0;
};

/// A span of time that ends with its owner, or earlier through `Renew`. Main thread only.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Ticket Watch() const { return Ticket(_slot); }
    /// Ends the span for every ticket given out so far, and starts a new one.
    void Renew() { ++*_slot; }

private:
    uint64_t* _slot;
};

/// Base of everything that a `Ref` can name and that can own a subscription.
class Referable {
public:
    virtual ~Referable() = default;
    Ticket Life() const { return _lifetime.Watch(); }

private:
    Lifetime _lifetime;
};

[[noreturn]] void RaiseAbsent(const std::type_info& pointerType);

/// A weak handle: reads as absent once its target is gone, and raises an error if it is then used.
/// `T` may be only declared, or an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Ticket life) : _target(target), _life(life) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? LifeOf(*target) : Ticket()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    explicit operator bool() const { return _life.Alive(); }
    /// The target, or null when it is absent.
    T* Get() const { return _life.Alive() ? _target : nullptr; }
    T* operator->() const {
        if (!_life.Alive()) RaiseAbsent(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another class or interface; absent if it is not one.
    template <class U>
    Ref<U> As() const {
        U* other = dynamic_cast<U*>(Get());
        return other ? Ref<U>(other, _life) : Ref<U>();
    }

    Ticket Life() const { return _life; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Ticket LifeOf(U& target) {
        if constexpr (std::is_base_of_v<Referable, U>) {
            return static_cast<const Referable&>(target).Life();
        } else {
            return dynamic_cast<const Referable&>(target).Life();
        }
    }

    T* _target = nullptr;
    Ticket _life;
};

} // namespace Engine
