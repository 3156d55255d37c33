#pragma once

#include <set>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "packages/Corvex.h"

namespace Corvex {

/// The services behind a facade, in the order of subscribing, and at most one of each class.
template <class Service>
class ServiceList {
public:
    void Subscribe(Service& service) {
        if (_types.insert(typeid(service)).second) return _bound.push_back(service);
        Log::Info(fmt::format("{} already subscribed !", TypeName(typeid(service))));
    }

    /// Frees the place of the service's class, even if another object took it; that one stays bound.
    void Unsubscribe(Service& service, std::string_view kind) {
        if (!_types.erase(typeid(service))) {
            return Log::Problem(fmt::format("There is no subscribed {} named {}", kind, TypeName(typeid(service))));
        }
        std::erase(_bound, Ref<Service>(service));
    }

    const std::vector<Ref<Service>>& Bound() {
        std::erase(_bound, Ref<Service>());
        return _bound;
    }

private:
    std::set<std::type_index> _types;
    std::vector<Ref<Service>> _bound;
};

} // namespace Corvex
