// Boxes of books, their stacks and their zones.
#pragma once

#include "game/stacks/TransferZone.h"

namespace Quillmont {

/// A box that shows which books are in it.
class BoxInstance final : public ITransportable {
public:
    /// How stacks turn a box. Its model is built to look upright that way.
    static constexpr Quat kUpsideDown{0, 1, 0, 0};

    void GetBook(BookTypeOffice1 type);

    std::vector<Ref<Object>> selectedBook; ///< Hidden contents: white, science, magic, music, comic.
    BookTypeOffice1 bookType = BookTypeOffice1::None;
};

/// A stack of boxes. It refuses a box when full or behind the gauge, so ask `Accepts` before popping one for it.
class BoxHolder final : public ItemHolder<BoxInstance, BoxOrganizer> {
public:
    void Push(BoxInstance& box);
    /// Loads a truck: no gauge, and the box appears in its slot.
    void PushTruck(BoxInstance& box);
    /// Restores a saved box: no tests, notifications or motion.
    void PushWithoutEffect(BoxInstance& box);
    Ref<BoxInstance> Pop();
    /// The top box stays on the stack but gives up its slot, for the caller to show it elsewhere.
    Ref<BoxInstance> LiftTop() { return _lifted = Top(); }
    /// Destroys that very box, wherever it lies; false on an empty stack.
    bool PopMovedBox(Ref<BoxInstance> box);
    bool PopDestroy();

    int NumberOfBoxes() const { return Count(); }
    bool HasBox() const { return !IsEmpty(); }

    bool isStorage = false; ///< A rack, on which boxes grow into place.
    bool isTruck = false;
    BookTypeOffice1 _inputBookType = BookTypeOffice1::None;  ///< On a carrier, `None` until it is known.
    BookTypeOffice1 _ChangeBookType = BookTypeOffice1::None; ///< What the desk turns these white books into.

private:
    bool RefusesAsFull();
    void Take(BoxInstance& box);
    void Announce();
    Ref<BoxInstance> PopBox(Ref<BoxInstance> box);

    Ref<BoxInstance> _lifted;
};

using BoxTransporter = ITransporter<BoxInstance, BoxHolder>;

/// Where a truck's load comes from.
class ITruckSupply {
public:
    virtual ~ITruckSupply() = default;
    virtual int TruckCapacity() const = 0;
    /// The rack to take the next box from; absent when all are empty.
    virtual Ref<BoxTransporter> GetTransporter() = 0;
};

class BoxHolderZoneReceive : public ReceiveZone<BoxInstance, BoxHolder> {
public:
    BoxHolderZoneReceive() : ReceiveZone(kSlowPeriod) {}
    void SetBoxHolder(BoxHolder& holder) { SetHolder(holder); }
    void StopTransporting(Carrier& carrier) override;
};

/// Hands out boxes, and loads trucks from the storage.
class BoxHolderZoneSend final : public SendZone<BoxInstance, BoxHolder> {
public:
    BoxHolderZoneSend() : SendZone(kSlowPeriod) {}
    void SetTransporter(Carrier& transporter, float transportDelayTime);
    void SetBookType(BookTypeOffice1 type) { _sendBookType = type; }
    void StopTransporting(BoxHolder& target) override;

    Notification<int> OnHolderBecameEmpty; ///< A truck is loaded, with that many boxes.
    int transportedBoxesCount = 0;         ///< In the current truck; one that leaves early passes it on.
    Ref<ITruckSupply> truckSupply;         ///< Only where trucks are loaded.

private:
    Routine TransportRoutine(Ref<BoxHolder> target) override;
    Routine LoadTruck(Ref<BoxHolder> truck);
    bool MayStartWaiting(BoxHolder& target) override { return target.PassesGauge(); }

    float _transportDelayTime = 0;
    BookTypeOffice1 _sendBookType = BookTypeOffice1::None;
};

} // namespace Quillmont
