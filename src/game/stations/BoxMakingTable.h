#pragma once

#include "game/stacks/BoxHolder.h"
#include "game/stations/Table.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// Moves a desk's top box to a carrier. False, with nothing moved, if there is none or the carrier would not take it.
bool HandOverBox(BoxHolder& finished, BoxHolder& targetHolder);

/// A desk that works through whatever is put on it, and offers the boxes that it makes to carriers.
class BoxMakingTable : public Table, public BoxTransporter {
public:
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_TableboxHolder; }
    /// Moves the box that waits on the staging stack, if there is one.
    void TransportToTable(BoxHolder& targetHolder);
    bool Hasbook() const { return _TableboxHolder->HasBox(); }
    bool IsConverting() const { return _run.Running(); }

    Ref<BoxHolder> _TableboxHolder; ///< Finished boxes.
    Ref<BoxHolder> _boxHolder;      ///< Where a new box waits before it joins them.
    Ref<BoxHolderZoneSend> _boxHolderZone;
    Ref<Object> _spawnPoint;

protected:
    static constexpr float kStagingSeconds = 0.5f;

    /// Ends when the input is used up.
    virtual Routine Convert() = 0;

    void OfferBoxesOf(BookTypeOffice1 type);
    void OnInputArrived();
    BoxInstance& CreateBox(BookTypeOffice1 type, const Object& place) const;

private:
    Routine Run();

    RoutineHandle _run;
};

/// Sets the animator's "Working" for as long as its desk converts, and swaps the effects that go with rest and work.
class ConverterAnimation : public Component {
public:
    Ref<Table> table;
    Ref<Animator> _animator;
    Ref<Object> _idleParticle; ///< Shown at rest; may be absent.
    Ref<Object> ps;            ///< Shown at work; may be absent.

private:
    void OnEnabled() override;
    void ShowWorking(bool working);
};

class PaperToBoxTableWorker final : public ConverterAnimation {};
class BookCharacterAnimController final : public ConverterAnimation {};

} // namespace Quillmont
