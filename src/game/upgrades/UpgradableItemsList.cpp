/*
 * Keeps a station's level index, switches its models to match and runs the floor ring that leads
 * to the upgrade popup. The first frame loads the saved index and applies its model, and a moment
 * later decides whether the ring shows. Contacts then fill the ring, a full ring opens the popup
 * and binds its seller to this list, and Upgrade moves the index on. The subclasses name the
 * station and write a model's values into it.
 */
#include "game/upgrades/UpgradableItemsList.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kRevealSeconds = 1;
constexpr float kFillPerStep = 0.02f;
constexpr float kDrainSeconds = 1;
constexpr float kSwapSeconds = 0.5f;
constexpr Vec3 kUpgradePunch{0.1f};
constexpr Vec3 kLoanPunch{0, 0.5f, 0};

bool IsTaggedPlayer(const Collider& body) {
    return body.Self().tag == "Player";
}

} // namespace

void BaseUpgradableItemsList::OnFirstFrame() {
    const int stored = PlayerprefManager::GetUpgradeIndex(StationId());
    // The list needs at least one model, or the bounds of the clamp would cross.
    const int top = int(itemesList.size()) - 1;
    currentIndex = std::clamp(stored, 0, top);
    // With four models a stored 6 becomes 3 and is written back, so the next start finds a valid
    // index.
    if (currentIndex != stored) {
        Store::SetAside(StationId() + "UNLOCKED", fmt::format("is {}, outside 0 to {}", stored, top));
        PlayerprefManager::SetUpgradeIndex(currentIndex, StationId());
    }
    UseModel();
    After(kRevealSeconds, [this] { RefreshZone(); });
}

Object& BaseUpgradableItemsList::UseModel() {
    // A lent top model leaves currentIndex alone, which is how the station's own model can come
    // back afterwards.
    const int used = _showsTopModel ? int(itemesList.size()) - 1 : currentIndex;
    for (int index = 0; index < int(itemesList.size()); ++index) ModelAt(index).Self().SetActive(index == used);
    Apply(used);
    return ModelAt(used).Self();
}

void BaseUpgradableItemsList::Upgrade() {
    if (IsMaxed()) return;
    PlayerprefManager::SetUpgradeIndex(++currentIndex, StationId());
    // The last model has nothing after it to sell, so the ring goes at once.
    if (IsMaxed()) SetZoneShown(false);
    WindowController::CloseCurrentDialog();

    Object& model = UseModel();
    AudioManager::PlaySoundEffect(AudioType::Unlock);
    Tween::PunchScale(model, kUpgradePunch, kSwapSeconds, 2, 1);
    model.FindInChildren<ParticleSystem>()->Play();
}

void BaseUpgradableItemsList::ShowTopModel(bool show) {
    _showsTopModel = show;
    Tween::PunchPosition(UseModel(), kLoanPunch, kSwapSeconds);
    Self().SetActive(!show);
    // While it was hidden it may have missed the moment at which rings appear.
    if (!show) RefreshZone();
}

void BaseUpgradableItemsList::RefreshZone() {
    // A maxed station passes too, because ShowZone then hides its ring.
    if (IsMaxed() || PlayerprefManager::GetMissionIsDone(NameOf(_mission)) != 0) ShowZone();
}

void BaseUpgradableItemsList::SetZoneShown(bool shown) {
    // Both change together, so that a hidden ring cannot be filled by standing on it.
    canvas->SetActive(shown);
    Self().Get<Collider>().SetEnabled(shown);
}

void BaseUpgradableItemsList::OnTriggerEnter(Collider& body) {
    if (!IsTaggedPlayer(body)) return;
    _IsEnter = true;
    // Stops the drain begun by an earlier exit, which would pull against the new fill.
    Tween::KillAll(*filler);
}

void BaseUpgradableItemsList::OnTriggerStay(Collider& body) {
    if (!_IsEnter || !IsTaggedPlayer(body) || WindowController::IsDialogShowing()) return;
    // An empty ring takes about fifty contact steps of 0.02.
    filler->SetFill(filler->Fill() + kFillPerStep);
    if (filler->Fill() < 1) return;
    filler->SetFill(0);
    // The player has to leave and enter again before the ring fills once more.
    _IsEnter = false;
    if (body.Self().Find<Player>()) OpenPopup();
}

void BaseUpgradableItemsList::OnTriggerExit(Collider& body) {
    if (IsTaggedPlayer(body)) UiTween::Fill(*filler, 0, kDrainSeconds);
}

void BaseUpgradableItemsList::OpenPopup() {
    const Ref<Window> popup = WindowController::GetDialogAsync(_popup);
    if (!popup) return;
    WindowController::ShowDialog(popup, WindowShowType::OVER_CURRENT);
    popup->Self().FindInChildren<IStationUpgradeSeller>(Hidden::Include)->Bind(*this);
}

const std::string& DeskModelList::StationId() const {
    return table->inventoryID;
}

void DeskModelList::OnEnabled() {
    WhileEnabled(RevenueForShowDeskUpgradZoneEvent::OnExecute(), [this] { ShowZone(); });
}

void DeskModelList::Apply(int index) {
    table->convertingDelay = FactorsAt<SpeedFactors>(index).GetSpeed();
    table->SetDeskDelay(table->convertingDelay);
}

void MachineModelList::OnEnabled() {
    WhileEnabled(RevenueForShowPrinterUpgradZoneEvent::OnExecute(), [this] { ShowZone(); });
}

const std::string& UpgradablePrinterList::StationId() const {
    return printer->id;
}

void UpgradablePrinterList::Apply(int index) {
    const auto& factors = FactorsAt<PrinterFactors>(index);
    printer->printRate = factors.GetRate();
    printer->SetPrinterDelay();
    paperHolder->capacity = factors.GetCapacity();
}

const std::string& UpgradableBindingMachineList::StationId() const {
    return table->inventoryID;
}

void UpgradableBindingMachineList::Apply(int index) {
    table->data.rate = FactorsAt<SpeedFactors>(index).GetSpeed();
}

} // namespace Quillmont
