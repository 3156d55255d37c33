/*
 * Runs a desk that uses up sheets and lays tokens for them or, when makeBook is set, pushes boxes
 * of white books onto bookHolder. Paper sent to its holder starts a converting routine, which runs
 * until the paper is gone; _converting keeps a second one from starting beside it. While the desk
 * is unmanned the routine goes on ticking but takes no sheet, so work resumes without a new
 * delivery. OnStartConverting and OnStopConverting tell listeners, such as the workers, when to
 * change their pose.
 */
#include "game/stations/PaperToMoneyTable.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/stations/BoxMakingTable.h"
#include "game/stations/Worker.h"

namespace Quillmont {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr int kMostReturnTokens = 8;
constexpr int kSheetsPerBox = 3;
constexpr float kBoxingSeconds = 1;
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 0.2f;

struct DeskEvents {
    Notification<Table&> created;
};

Tween Hop(Object& object) {
    // The jump ends at the place where it starts, so the object goes up and lands where it stood.
    return Tween::LocalJump(object, object.LocalPosition(), kHopHeight, 1, kHopSeconds).Ease(Ease::Linear);
}

} // namespace

Notification<Table&>& PaperToMoneyTable::OnTableCreate() {
    return Runtime::Get<DeskEvents>().created;
}

void PaperToMoneyTable::OnCreated() {
    // Workers stay hidden until an EndOfUnlockedAnimationEvent brings them out.
    WorkerState(false);
    recieveZone->SetPaperHolder(*paperHolder);
    if (makeBook) {
        _boxHolderZone->SetBookType(BookTypeOffice1::WhiteBook);
        _boxHolderZone->SetTransporter(*this, 0);
    }
    _tokenHolder->SetParent(*this);
    if (_brokenTableItemHolderZone) _brokenTableItemHolderZone->SetTransporter(*this);
    Listen(OnBreackItem, &PaperToMoneyTable::TableCanWork);
    Listen(EndOfUnlockedAnimationEvent::OnExecute(), [this] { WorkerState(true); });
}

void PaperToMoneyTable::OnEnabled() {
    WhileEnabled(PaperTransportToHolderStart::OnExecute(), &PaperToMoneyTable::OnTokenTransported);
    WhileEnabled(ProfitUpUpgrade::OnExecute(), &PaperToMoneyTable::SetProfitData);
}

Routine PaperToMoneyTable::Initialize() {
    // The receive zone is hidden through the opening second and shown again only after any
    // returning tokens have been laid.
    recieveZone->Self().Hide();
    // The cast cuts off a fraction, so 2.9 gives 2 tokens per sheet, and a rate below 1 is raised
    // to 1.
    productionRate = std::max(1, int(CurrentOffice().officeInitData->officeData.tokenRevenueRate));
    SetProfitData();
    OnTableCreate()(*this);
    Register();
    co_await Seconds(kOpeningSeconds);
    GetBackToSceneEarningToken();
    recieveZone->Self().Show();
    SetDeskDelay(convertingDelay);
}

void PaperToMoneyTable::Register() {
    auto& office = Simulation::GetModel<Office1Model>();
    office.tableZoneList.push_back(*this);
    office.paperToMoneyTableList.push_back(*this);
}

void PaperToMoneyTable::GetBackToSceneEarningToken() {
    // The inventory id is part of the key, so it must be set before the first frame, or desks
    // would share one mark.
    const std::string key = inventoryID + "BackToScene";
    // The first start under an id only sets the mark. Once it is set, a cash desk starts with a
    // random handful of tokens, and a binding desk still gets none.
    if (PlayerprefManager::GetCommandIndex(key) != 1) {
        PlayerprefManager::SetCommandIndex(key, 1);
    } else if (!makeBook) {
        CreateTokenAfterBacktoGame(Random::Range(1, kMostReturnTokens + 1));
    }
}

void PaperToMoneyTable::CreateTokenAfterBacktoGame(int amount) {
    for (int token = 0; token < amount; ++token) LayToken(CurrentOffice().normalCurrency);
}

void PaperToMoneyTable::SetProfitData() {
    // In fever mode the wait in force is left alone, so a profit upgrade cannot overwrite it;
    // convertingDelay applies again at the next call after the fever.
    if (!isActiveFeverMode) SetDeskDelay(convertingDelay);
}

void PaperToMoneyTable::TableCanWork(bool whole) {
    // A break needs no further step here: a running routine reads canWork after its next wait and
    // stops taking sheets.
    canWork = whole;
    // A repair does not wake a desk whose workers are out of the mood.
    if (whole && !moodStopped) OnStartConverting();
}

void PaperToMoneyTable::WorkerState(bool isShow) {
    for (const Ref<Worker>& one : worker) {
        if (one) one->Self().SetActive(isShow);
    }
}

void PaperToMoneyTable::JumpTableObjects() {
    // A hop that began in mid-air would end there.
    if (_hop.Running()) return;
    for (const Ref<TableItemHolder>& holder : _ItemHolders) {
        if (holder->HasObject()) Hop(holder->Self());
    }
    // The hops start together and last equally long, so the paper's tween alone can stand for all
    // of them in the test above.
    _hop = Hop(paperHolder->Self());
}

void PaperToMoneyTable::OnTokenTransported(const PaperTransportToHolderStart& arrival) {
    if (arrival.toHolder != paperHolder) return;
    if (canWork && !moodStopped) OnStartConverting();
    // The exchange sets the flag and returns its old value, so paper that arrives during a run
    // starts no second routine, though it does raise OnStartConverting again.
    if (std::exchange(_converting, true)) return;
    StartRoutine(makeBook ? MakeBooks() : MakeMoney());
}

bool PaperToMoneyTable::IsManned() const {
    // Only the first worker counts; the desk goes on while others are away. The at call raises an
    // error if the list is empty.
    return canWork && !moodStopped && !worker.at(0)->activeGoJoyroomEvent;
}

void PaperToMoneyTable::LayToken(const CurrencyExchangeItem& worth) {
    _tokenHolder->AddTokenAmount(worth.Amount);
    makeToken->Creat(*_tokenHolder);
}

Routine PaperToMoneyTable::MakeMoney() {
    while (true) {
        // The wait is read anew on each turn, so a changed desk delay counts from the next sheet.
        // MakeBooks instead keeps the step that it began with.
        co_await convertDelay;
        // This test comes before the pop, so no sheet is lost while nobody works.
        if (!IsManned()) continue;
        if (!paperHolder->PopDestroy()) break;
        const OfficeModel& office = CurrentOffice();
        for (int token = 0; token < productionRate; ++token) {
            // Each token carries the full amount: a productionRate of 3 lays three tokens of the
            // chosen currency for one sheet.
            LayToken(isActive2XInComeMode ? office.xIncomeCurrency : office.normalCurrency);
        }
        paperHolder->SetFakeCount(-1);
    }
    // The flag is cleared before listeners are told, so paper sent in answer to the notification
    // can start a new run.
    _converting = false;
    OnStopConverting();
}

Routine PaperToMoneyTable::MakeBooks() {
    const Wait step = Seconds(1 / bookData.rate);
    while (HasPaper()) {
        co_await step;
        // The tests run from left to right, so an unmanned desk pops nothing and a failed pop is
        // not counted. Five sheets give one box, and the two left over count towards the next
        // run's first box.
        if (!IsManned() || !paperHolder->PopDestroy() || ++_boundSheets % kSheetsPerBox != 0) continue;
        const Object& first = bookHolder->firstItemPosition ? *bookHolder->firstItemPosition : bookHolder->Self();
        const Ref<BoxInstance> box = Simulation::GetModel<Office1Model>().boxFactory.Create(first.Position());
        box->GetBook(BookTypeOffice1::WhiteBook);
        // The box is visible for this second but not yet in the holder, so nobody can take it, and
        // no further sheet is used meanwhile.
        co_await Seconds(kBoxingSeconds);
        bookHolder->Push(*box);
    }
    _converting = false;
    OnStopConverting();
    OnTableBecameEmpty();
}

void PaperToMoneyTable::Transport(BoxHolder& targetHolder) {
    if (HandOverBox(*bookHolder, targetHolder)) Simulation::Schedule<PaperToBoxInteraction>();
}

BrokenTableItemHolder& PaperToMoneyTable::HolderOf(Kind<BrokenTableItemHolder>) {
    throw std::logic_error("a desk has no stack of broken items");
}

void PaperToMoneyTable::Transport(BrokenTableItemHolder& newHolder) {
    for (const Ref<TableItemHolder>& holder : _ItemHolders) {
        // One call asks every holder in turn, so several broken items can leave together, with one
        // message for each that was given.
        if (holder->GiveTo(newHolder)) Simulation::Schedule<PickBrokenObjectInteraction>().table = *this;
    }
}

} // namespace Quillmont
