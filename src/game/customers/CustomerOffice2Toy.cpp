/*
 * Runs the toy corner's customers through the same course as the book customers, whose state for
 * the walk to the counter it reuses. The spawner keeps its own list of those present and measures
 * its limits against that, not against the office's list. Create makes a customer, initialises it
 * and then gives it a toy shelf that is not reserved. When the customer leaves, OnLeaving reports
 * to the spawner, which drops it from the list and so makes room for another.
 */
#include "game/customers/CustomerOffice2Toy.h"

#include "engine/render/MeshRenderer.h"
#include "game/bookstore/ToyStore.h"
#include "game/customers/CustomerOffice2.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/customers/CustomerWaitToPlayStateOffice2.h"
#include "game/customers/EmojiObject.h"
#include "game/kernel/Extensions.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/ToyHolder.h"
#include "game/stacks/Zone.h"
#include "game/stations/ToyShelf.h"

namespace Quillmont {
void CustomerOffice2_Toy::Initialized(Cashier& cashier) {
    CustomerBase::Initialized(cashier);
    emojiObj->HideEmoji();
}

// Hides the base's version, so that through this class only a toy shelf can be given, as
// GetToyShelf expects.
void CustomerOffice2_Toy::SetShelf(ToyShelf& shelf) {
    CustomerBase::SetShelf(shelf);
}

Ref<ToyShelf> CustomerOffice2_Toy::GetToyShelf() const {
    return GetBookShelf().As<ToyShelf>();
}

void CustomerOffice2_Toy::OnLeaving() {
    if (spawner) spawner->Left(*this);
}

void CustomerMoveToBookShelfZoneStateOffice2_Toy::Enter() {
    CustomerState::Enter();
    const Ref<ToyShelf> shelf = _customer->GetToyShelf();
    // The spawner may have found no unreserved shelf; such a customer gets no zone and no
    // destination here.
    if (!shelf) return;
    selectedZone = shelf->_tableZoneRecieve;
    _target = ReplaceY(_customer->GetBookShelfPoint()->Position(), _customer->Self().Position().y);
    _customer->MoveToDestination(_target);
    _customer->SetAnimation(CustomerAnimationType::Walk);
}

// Ends after one frame and never looks for another shelf on the way, unlike the book customer's
// walk.
Routine CustomerMoveToBookShelfZoneStateOffice2_Toy::Execute() {
    co_await NextFrame();
}

EmojiObject& CustomerRecieveBookStateOffice2_Toy::Emoji() const {
    return *_customer->emojiObj;
}

AbstractState& CustomerStateMachineOffice2_Toy::ConfigureStateMachine() {
    return AddShelfCourse<CustomerMoveToBookShelfZoneStateOffice2_Toy, CustomerRecieveBookStateOffice2_Toy,
                          CustomerMoveToCashierZoneStateOffice2, CustomerWaitToPlayStateOffice2_Toy>(
        Self().Get<CustomerOffice2_Toy>());
}

bool CustomerManagerOffice2_Toy::CanMove() const {
    return !Simulation::GetModel<Office2Model>().shelfList.empty();
}

void CustomerManagerOffice2_Toy::Left(CustomerBase& leaving) {
    std::erase(customersList, Ref<CustomerBase>(leaving));
}

Routine CustomerManagerOffice2_Toy::Create() {
    while (true) {
        const Ref<ToyStoreController> toys = Simulation::GetModel<Office2Model>().toyStoreController;
        const int present = int(std::ssize(customersList));
        // The lower of the two limits decides: with 4 toys on display and 4 customers present
        // nobody is added, although the fixed limit is 6.
        if (HasCashier() && toys && present < GetTotalShelfPoint() && present < toys->GetToyCount()) {
            auto& made = static_cast<CustomerOffice2_Toy&>(Instantiate());
            // Needed here because this class's Instantiate, unlike the base's, does not initialise
            // the customer.
            made.Initialized(GetCashier());
            if (const Ref<ToyShelf> shelf = toys->GetNotReservedToyShelf()) made.SetShelf(*shelf);
            SetMesh();
        }
        co_await Seconds(float(createTime));
    }
}

// Replaces the base's steps: the customer goes on the spawner's own list, and gets the link back
// that OnLeaving needs to take it off again.
CustomerBase& CustomerManagerOffice2_Toy::Instantiate() {
    auto& made = customerTemplate.Create(customerSpawnPoint->Position()).Get<CustomerOffice2_Toy>();
    made.spawner = *this;
    customersList.emplace_back(made);
    // SetMesh works on this reference, so it has to be called before the next customer is made.
    customer = made;
    return made;
}

void CustomerManagerOffice2_Toy::SetMesh() {
    customer->meshRenderer->SetModel(CurrentOffice().customerSkinSo->GetAnimalMesh());
}

} // namespace Quillmont
