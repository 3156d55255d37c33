/*
 * Keeps one environment model standing in the office and replaces it on request. Buying or
 * choosing a pack sends a change message; its handler saves the id, and the rebuild reads the
 * saved id back to find the pack. Fever mode puts up another pack without saving it, which is why
 * its end can restore the player's choice.
 */
#include "game/custom/CustomManager.h"

#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {

const EnvironmentPack* EnvironmentSO::Find(const std::string& id) const {
    for (const EnvironmentPack& pack : list) {
        // Packs without an item are skipped. The result points into the list, so it holds only as
        // long as the list isn't changed.
        if (const auto item = pack.Item(); item && item->Id == id) return &pack;
    }
    return nullptr;
}

void CustomManager::BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData) {
    // An Ad price costs nothing here, since tickets are not taken for it.
    CosmeticPurchase::BuyCustom(std::move(inventoryItem), pData, {.adTakesTickets = false, .report = true});
}

void CustomManager::BuyEnvironment(const EnvironmentPack& pack) {
    Simulation::Schedule<PurchasedEnvironmentEvent>().inventoryItem = pack.Item();
    BuyCustom(pack.Item(), pack.purchaseData);
    // A bought pack is put up at once, through the same message as a pack that is merely chosen.
    ChangeEnvironment(pack);
}

void CustomManager::ChangeEnvironment(const EnvironmentPack& pack) {
    Simulation::Schedule<ChangeEnvironmentEvent>().inventoryItem = pack.Item();
}

void CustomManager::OnEnabled() {
    WhileEnabled(ChangeEnvironmentEvent::OnExecute(), &CustomManager::PurchasePack);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), &CustomManager::ActiveJoy);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &CustomManager::DeactiveJoy);
    WhileEnabled(EndMissionEvent::OnExecute(), &CustomManager::EndIntroduction);
}

void CustomManager::EndIntroduction(const EndMissionEvent& message) {
    // Every mission's end arrives here; only the environment introduction may clear these flags.
    if (message.ID != MissionID::GetEnvironment) return;
    Simulation::GetModel<Office1Model>()._IsTutorialEnvironment = false;
    CurrentOffice()._DontShowInterstatial = false;
    if (customOnBoard) customOnBoard->Hide();
}

void CustomManager::OnFirstFrame() {
    // The first build at the start of the office comes without sound or particles.
    InstantiatEnvironment(false);
}

void CustomManager::PurchasePack(const ChangeEnvironmentEvent& message) {
    // Only an id from the list is saved. With a null or unknown item the old choice stays, and the
    // rebuild below puts that one up again.
    if (message.inventoryItem && environmentSO->Find(message.inventoryItem->Id)) {
        CosmeticChoice::Set(CosmeticSlot::Environment, message.inventoryItem->Id);
    }
    InstantiatEnvironment(true);
}

void CustomManager::InstantiatEnvironment(bool showParticle) {
    const std::string saved = CosmeticChoice::Get(CosmeticSlot::Environment);
    for (int i = 0; i < std::ssize(environmentSO->list); ++i) {
        if (const auto item = environmentSO->list[i].Item(); item && item->Id == saved) {
            StartRoutine(Rebuild(i, showParticle));
            return;
        }
    }
    // Reached when nothing was saved or the id matches no pack. The default goes up immediately,
    // without Rebuild's wait, sound or message.
    Show(environmentSO->defaultPack);
}

Routine CustomManager::Rebuild(int index, bool showParticle) {
    // A change made by the player appears half a second later, together with its sound; other
    // rebuilds ask for no delay.
    co_await Seconds(showParticle ? 0.5f : 0.0f);
    if (showParticle) AudioManager::PlaySoundEffect(AudioType::Unlock);
    Show(environmentSO->list[index]);
    Simulation::Schedule<InstantiateEnvironmentEvent>();
    if (showParticle && environmentParticle.recipe && CurrentOffice().player) {
        environmentParticle.Create(CurrentOffice().player->Self().Position());
    }
}

void CustomManager::Show(const EnvironmentPack& pack) {
    if (CurrentEnvironment) CurrentEnvironment->Destroy();
    // Cleared at once, because a pack without a model returns on the next line and would otherwise
    // leave a reference to the destroyed one.
    CurrentEnvironment = nullptr;
    if (!pack.modelPack.recipe) return;
    CustomModelPack& model = pack.modelPack.Create();
    model.inventoryItem = pack.inventoryItem;
    CurrentEnvironment = model.Self();
}

void CustomManager::ActiveJoy() {
    // The last pack of the list serves as the fever look, so the order of the list matters. With
    // an empty list the current model stays.
    if (!environmentSO->list.empty()) Show(environmentSO->list.back());
}

void CustomManager::DeactiveJoy() {
    // Fever mode never touched the saved id, so rebuilding from it brings the player's own
    // environment back.
    InstantiatEnvironment(false);
}

} // namespace Quillmont
