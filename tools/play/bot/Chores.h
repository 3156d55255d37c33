#pragma once

#include "play/bot/Legs.h"
#include "play/bot/Survey.h"

namespace Quillmont {

/// The manager's own work. Each call does the one errand that is most useful now.
class Chores {
public:
    explicit Chores(Legs& legs) : _legs(legs) {}

    void Earn(int lacking);
    /// Fetches paper, or takes it to whichever of these has the least.
    void CarryPaperTo(const Spots& stations);
    /// Moves goods along the way from printer to binder to author to storage, until that many more boxes arrive.
    void MakeBooks(int wanted);

private:
    bool CollectCash(int lacking);
    void Load(const Spots& sources, Holder& hands);
    void Unload(const Spots& targets, Holder& hands);
    bool PutBoxesDown();

    Legs& _legs;
};

} // namespace Quillmont
