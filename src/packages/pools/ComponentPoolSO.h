#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "packages/pools/FactorySO.h"

namespace Corvex {

/// Keeps returned objects hidden under a root that outlives scenes, and hands them out again, last in first out,
/// before it asks its factory for new ones. `T` is a component on the template's root.
template <class T>
class ComponentPoolSO : public Referable {
public:
    explicit ComponentPoolSO(std::string name, FactorySO<T> factory = {})
        : _factory(std::move(factory)), _name(std::move(name)) {}

    FactorySO<T> _factory;

    /// Parks `count` new objects. Only the first call does anything.
    void Prewarm(int count) {
        if (std::exchange(_hasBeenPrewarmed, true)) {
            return Log::Warning("Pool " + _name + " has already been prewarmed.");
        }
        for (int i = 0; i < count; ++i) _available.push_back(Create());
    }

    /// A shown object, which stays under the pool's root until the caller moves it.
    virtual T& Request() {
        T& member = TakeOrCreate();
        member.Self().Show();
        return member;
    }

    std::vector<Ref<T>> RequestMany(int count) {
        std::vector<Ref<T>> members;
        for (int i = 0; i < count; ++i) members.push_back(Request());
        return members;
    }

    /// Once for each request.
    void Return(T& member) {
        Park(member);
        _available.push_back(member);
    }
    void Return(const std::vector<Ref<T>>& members) {
        for (const Ref<T>& member : members) Return(*member);
    }

    /// Destroys the root with all that is under it; the next request starts from an empty pool.
    void Unload() {
        _available.clear();
        _hasBeenPrewarmed = false;
        Destroy(std::exchange(_poolRoot, nullptr));
    }

    Object& PoolRoot() {
        if (!_poolRoot) _poolRoot = Scenes::KeptRoot().AddChild(_name);
        return *_poolRoot;
    }
    void SetParent(Object& parent) { PoolRoot().SetParent(parent); }

private:
    T& TakeOrCreate() {
        while (!_available.empty()) {
            const Ref<T> parked = _available.back();
            _available.pop_back();
            if (parked) return *parked;
        }
        return Create();
    }

    T& Create() {
        T& member = _factory.Create();
        Park(member);
        return member;
    }

    void Park(T& member) {
        member.Self().SetParent(PoolRoot());
        member.Self().Hide();
    }

    std::string _name;
    std::vector<Ref<T>> _available;
    Ref<Object> _poolRoot;
    bool _hasBeenPrewarmed = false;
};

} // namespace Corvex
