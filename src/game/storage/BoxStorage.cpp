/*
 * Hands boxes from a rack to trucks, lowering the stored count of the genre that leaves, and shows
 * the fill on a sign. Pushes and pops are announced by message, so that the sign can be brought up
 * to date elsewhere.
 */
#include "game/storage/BoxStorage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/StackMessages.h"

namespace Quillmont {
namespace {

constexpr float kFillSeconds = 0.5f;

} // namespace

int StorageCounters::Get(BookTypeOffice1 genre) {
    return PlayerprefManager::GetStorageIndex(NameOf(genre));
}

void StorageCounters::Set(BookTypeOffice1 genre, int count) {
    PlayerprefManager::SetStorageIndex(count, NameOf(genre));
}

void StorageCounters::Add(BookTypeOffice1 kind, int change) {
    if (std::ranges::count(kGenres, kind) > 0) Set(kind, Get(kind) + change);
}

void BoxStorage::OnEnabled() {
    const auto announce = [] { Simulation::Schedule<UpdateStorageEvent>(); };
    WhileEnabled(_boxHolder->OnPust, announce);
    WhileEnabled(_boxHolder->OnPop, announce);
}

// Leaves the counter alone, because the box is rebuilt from it and is already counted.
void BoxStorage::Creat(BookTypeOffice1 genre) {
    BoxInstance& box = Simulation::GetModel<Office1Model>().boxFactory.Create();
    box.GetBook(genre);
    _boxHolder->PushWithoutEffect(box);
}

void BoxStorage::Transport(BoxHolder& newHolder) {
    if (_boxHolder->IsEmpty() || newHolder.Room() <= 0) return;
    // Done before the pop, while Top is still the box that leaves; its genre picks the counter.
    StorageCounters::Add(_boxHolder->Top()->bookType, -1);
    OnStartConverting();
    auto& finish = Simulation::Schedule<BoxTransportToHolderFinish>();
    finish.box = _boxHolder->Top();
    finish.fromHolder = _boxHolder;
    finish.toHolder = newHolder;
    newHolder.PushTruck(*_boxHolder->Pop());
}

void StorageView::UpdateView(int total, int current) {
    ShowFill(total, current);
    auto& shown = Simulation::Schedule<UpdateHomePageProgressEvent>();
    shown.maxAmount = float(total);
    shown.currentAmount = float(current);
}

void StorageView::ShowFill(int total, int current) {
    AmountTxt->SetText(fmt::format("{} / {}", current, total));
    // The cast keeps the fraction: 15 of 60 gives 0.25, where whole numbers would give 0.
    UiTween::Fill(*progress, float(current) / float(total), kFillSeconds);
}

} // namespace Quillmont
