// The library's readers: animals who queue at a cashier, pay once a desk is free for them, fetch a book, read it, and
// leave as people. The reader, its states, its graph and its spawner.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Template.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/customers/CustomerStateMachineBase.h"
#include "game/library/Desks.h"

namespace Quillmont {

class BookShelf;
class CashierDoubleSide;
class LibraryCustomer;

/// Whether a reader at the head of its line may pay.
class IOffice3Customer {
public:
    virtual ~IOffice3Customer() = default;
    virtual bool IsConditionsOkToPay() = 0;
};

/// Pays only once a shelf has been drawn for the reader and a reading place is reserved for it.
class LibraryEmptyPlaceChecker final : public Component, public IOffice3Customer {
public:
    bool IsConditionsOkToPay() override;
    /// One of the library's shelves, drawn anew at each look; none while there is none.
    Ref<BookShelf> GetShelf();
    bool IsTherePlaceToSit();

    Ref<LibraryCustomer> _customer;
    Ref<BookShelf> bookShelf;
};

class LibraryCustomer final : public CustomerBase,
                              public BookTransporter,
                              public IBookCarrierKind,
                              public IVisibleHolder {
public:
    /// Sets the reader off towards `cashier`.
    void InitializeLibraryCustomer(CashierDoubleSide& cashier);
    /// Fills the ring over the cashier's payment time, which completes the payment.
    void ShowTimer();
    /// Lays the book on the reserved place's stack, once the reader sits there.
    void Transport(BookHolder& newHolder) override;
    BookHolder& HolderOf(Kind<BookHolder>) override { return *bookHolder; }
    BookCarrierKind CarrierKind() const override { return BookCarrierKind::Customer; }
    /// Once only: the animal becomes its person, with a puff.
    void MorphToHuman();

    std::optional<DeskControllerData> deskData;
    float SittingTime = 8; ///< Seconds, before the draw of -5 to +12.
    Ref<CashierDoubleSide> cashierDoubleSide;
    Template particle;
    Ref<Object> particleSpawnPosition;
    bool spawnedParticle = false;
    Ref<BookHolder> bookHolder;
    Ref<IOffice3Customer> Office3Customer;
    float distanceFromBookShelf = 2.5f;
};

/// One of a reader's states, which all act on the reader.
class LibraryCustomerState : public CustomerState {
public:
    explicit LibraryCustomerState(LibraryCustomer& customer) : CustomerState(customer), _reader(customer) {}

protected:
    Ref<LibraryCustomer> _reader;
};

/// Joins its cashier's line and walks up to its end.
class CustomerMoveToLibraryDoorState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;

private:
    Vec3 destination = kZero;
};

/// Moves up slot by slot, and ends at the head of the line.
class CustomerLibraryQueueState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;

private:
    void WalkToSlot();
    void FaceCashier();

    int indexinQueue = -1;
    Vec3 firstPos = kZero;
};

/// At the head of the line, waits until a shelf is drawn and a reading place is free, and reserves the place.
class CustomerCheckEmptyPlaceState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;
};

/// Waits for somebody to serve, pays over the payment time, and lets the line move up.
class CustomerLibraryWaitState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;
    void Exit() override;
};

/// Walks to the shelf drawn for it, and arrives within its reach of the shelf's receiving zone.
class CustomerMoveToBookShelfZoneStateOffice3 final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;
    bool IsReceivedToTarget() const;

private:
    Vec3 _target = kZero;
};

/// Holds out its arms until the shelf has handed it its book; its place at the shelf is free at once.
class CustomerRecieveBookStateOffice3 final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;
    void Exit() override;
};

/// Carries the book to the reserved reading place.
class CustomerMoveToEmptyPlace final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;

private:
    Vec3 destination = kZero;
};

/// Sits at the place, lays the book down, and reads for its time.
class LibraryCustomerSitState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;
    void Exit() override;

    float sitOffset = 0.55f;
    float timer = 0;
    float sitTransitionDuration = 0.2f;
};

/// Waits until the book is off its hands, and becomes a person.
class CustomerSendBookState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    /// Leaves the reader's stack open: a book that has not reached the desk yet may still go there.
    void Enter() override {}
    Routine Execute() override;
    void Exit() override { _reader->MorphToHuman(); }
};

/// Walks out and is gone.
class CustomerExitLibraryState final : public LibraryCustomerState {
public:
    using LibraryCustomerState::LibraryCustomerState;
    void Enter() override;
    Routine Execute() override;

private:
    Vec3 destination = kZero;
};

class LibraryCustomerStateMachine final : public CustomerStateMachineBase {
private:
    AbstractState& ConfigureStateMachine() override;
};

/// Sends readers to one cashier, while the library holds fewer than eight.
class CustomerManagerOffice3 final : public CustomerManagerBase {
public:
    static constexpr int kLimit = 8;

    bool CanMove() const override;
    Ref<CashierDoubleSide> GetCashier() const;
    void InstantiateCustomer();

    int cashierIndex = 0;
    std::array<float, 5> randomDelays{4.55f, 5.0f, 5.25f, 6.0f, 6.25f};

private:
    Routine Create() override;
    int GetTotalCustomer() const override { return kLimit; }
};

} // namespace Quillmont
