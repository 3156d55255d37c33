// The zones through which items change stacks. Only entering and leaving count: a body whose service has ended is not
// served again until it has left and come back.
#pragma once

#include <vector>

#include "game/stacks/Holder.h"
#include "game/stacks/Zone.h"

namespace Quillmont {

/// Runs one routine for each stack that stands in it.
class TransferZone : public Zone {
protected:
    static constexpr float kFastPeriod = 0.04f; ///< Seconds between two items.
    static constexpr float kSlowPeriod = 0.2f;

    /// Does nothing if the stack is being served already.
    void Serve(Holder& stack, Routine routine);
    /// False if the stack was not being served.
    bool StopServing(Holder& stack);
    bool ServesAnyone() const;
    void OnDisabled() override;

private:
    struct Service {
        Ref<Holder> stack;
        RoutineHandle routine;
    };
    std::vector<Service> _transportersMap;
};

/// Empties the carriers that walk in into its own stack.
template <class Item, class Stack>
class ReceiveZone : public TransferZone {
public:
    using Carrier = ITransporter<Item, Stack>;

    void SetHolder(Stack& holder) { _holder = holder; }
    void StartTransport(Carrier& carrier) { Serve(carrier.OwnStack(), TransportRoutine(carrier, carrier.OwnStack())); }
    virtual void StopTransporting(Carrier& carrier) { StopServing(carrier.OwnStack()); }

    void OnTriggerEnter(Collider& body) override {
        if (const auto carrier = body.Self().template FindInChildren<Carrier>()) StartTransport(*carrier);
    }
    void OnTriggerExit(Collider& body) override {
        if (const auto carrier = body.Self().template FindInChildren<Carrier>(Hidden::Include))
            StopTransporting(*carrier);
    }

    Ref<Stack> _holder;

protected:
    explicit ReceiveZone(float period) : _period(period) {}

    /// Every routine must bear that the carrier is destroyed during a wait.
    virtual Routine TransportRoutine(Ref<Carrier> carrier, Ref<Stack> load) {
        while (load && !load->IsEmpty()) {
            co_await Seconds(_period);
            if (carrier) carrier->Transport(*_holder);
        }
        if (load) load->OnHolderGetEmpty();
    }

    const float _period;
};

/// Fills the stacks that walk in from its station.
template <class Item, class Stack>
class SendZone : public TransferZone {
public:
    using Carrier = ITransporter<Item, Stack>;

    void SetTransporter(Carrier& transporter) { _transporter = transporter; }
    void StartTransport(Stack& target) { Serve(target, TransportRoutine(target)); }
    /// Unless a kind says otherwise, leaving always resets the player's gauge.
    virtual void StopTransporting(Stack& target) {
        StopServing(target);
        target.OnTransportationStopped();
    }

    void OnTriggerEnter(Collider& body) override {
        if (const auto target = body.Self().template FindInChildren<Stack>()) StartTransport(*target);
    }
    void OnTriggerExit(Collider& body) override {
        if (const auto target = body.Self().template FindInChildren<Stack>(Hidden::Include)) StopTransporting(*target);
    }

    Ref<Carrier> _transporter;

protected:
    explicit SendZone(float period) : _period(period) {}

    /// Offers items for as long as the target stays.
    virtual Routine TransportRoutine(Ref<Stack> target) {
        while (target) {
            co_await Seconds(_period);
            if (target) _transporter->Transport(*target);
        }
    }

    Routine AwaitStock() {
        co_await Until([this] { return !_transporter->OwnStack().IsEmpty(); });
    }

    /// Offers items until the target is full.
    Routine Fill(Ref<Stack> target) {
        while (target && !target->ReachMaximumCapacity()) {
            if (!MayStartWaiting(*target)) {
                co_await NextFrame();
                continue;
            }
            co_await Seconds(_period);
            // Another zone may have filled the target meanwhile, and what the station pops must not be refused.
            if (target && target->Room() > 0 && target->PassesGauge()) _transporter->Transport(*target);
        }
        if (target) target->OnHolderGetFull();
    }

    virtual bool MayStartWaiting(Stack&) { return true; }

    const float _period;
};

} // namespace Quillmont
