#pragma once

#include <algorithm>
#include <vector>

#include "game/Quillmont.h"

namespace Quillmont {

/// The reading places that a worker is on his way to, so that no two workers go for one book.
class Office3WorkerOrganizer final : public Component {
public:
    bool IsPointBeingHandled(const Object& place) const {
        return std::ranges::any_of(pointsBeingHandledByWorker,
                                   [&](const Ref<Object>& point) { return point.Get() == &place; });
    }
    void AddPoint(Object& place) { pointsBeingHandledByWorker.push_back(place); }
    void RemovePoint(const Object& place) {
        std::erase_if(pointsBeingHandledByWorker, [&](const Ref<Object>& point) { return point.Get() == &place; });
    }

    std::vector<Ref<Object>> pointsBeingHandledByWorker;
};

} // namespace Quillmont
