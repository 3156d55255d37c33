/*
 * Drives a revenue gauge and a doorway to the map, which rest on different tests. The gauge
 * compares total revenue with the target on each RevenueUpdated, while the doorway asks IsOpen
 * when the player walks in. InitProperties must have found nextOffice before that, as the zone
 * does not react without it. An open office leads to OpenMap, a closed one to a dialog with its
 * title, description and icon.
 */
#include "game/travel/OpeningNewOfficeZone.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/MapRecords.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/localization/LocalizationManager.h"
#include "game/map/MilestoneController.h"
#include "game/windows/WindowHelper.h"
#include "packages/windows/UIExtension.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
void OpeningNewOfficeZone::OnEnabled() {
    WhileEnabled(RevenueUpdated::OnExecute(), &OpeningNewOfficeZone::SetFiller);
    // Fills the gauge once without waiting for revenue to change; otherwise it would keep its
    // initial look until the first RevenueUpdated.
    After(kFirstFillSeconds, [this] { SetFiller(); });
}

void OpeningNewOfficeZone::OnFirstFrame() {
    currentSceneName = NameOf(OfficeManager::Load().GetCurrentOffice()->OfficeNameInMap);
    InitProperties();
}

void OpeningNewOfficeZone::InitProperties() {
    const OfficeMapData& map = OfficeMapData::Load();
    for (const Ref<OfficeBuildingProperties>& building : map.offices) {
        // Without a matching name, nextOffice keeps the value it had.
        if (building->officeName == NameOf(nextSceneName)) nextOffice = building;
    }
    // An office that is already open gets the completed look at once, whatever the revenue.
    if (IsOpen()) ReachToTargetRevenue();
}

bool OpeningNewOfficeZone::IsOpen() const {
    return nextOffice && OfficeMapData::Load().IsUnlockNextOffice(nextOffice->officeName);
}

void OpeningNewOfficeZone::SetFiller() {
    const int revenue = Revenue::GetTotalRevenue();
    const int target = OfficeMapData::Load().nextOfficepeningRevenue;
    if (currentRevenue) currentRevenue->SetText(UIExtension::GetNumber(float(revenue)));
    if (targetRevenue) targetRevenue->SetText(UIExtension::GetNumber(float(target)));
    // The casts matter: 250 of 1000 gives 0.25, where whole numbers would give 0. A target of zero
    // counts as reached and fills the bar.
    if (filler) filler->SetFill(target > 0 ? float(revenue) / float(target) : 1);
    // This holds again on each later update, which is harmless because the call sets the same
    // state every time.
    if (revenue >= target) ReachToTargetRevenue();
}

void OpeningNewOfficeZone::ReachToTargetRevenue() {
    if (currentRevenue) currentRevenue->Self().Hide();
    if (targetRevenue) targetRevenue->Self().Hide();
    if (dashText) dashText->ChangeID("NextOfficeCompleted");
}

void OpeningNewOfficeZone::OnTriggerEnter(Collider& body) {
    if (body.Self().tag != "Player" || !nextOffice) return;
    if (IsOpen()) {
        EndMissionEvent::Raise(MissionID::UnlockOffice2);
        return OpenMap();
    }
    WindowHelper::ShowClosedOfficeDialog(LocalizationManager::GetTranslatedText(nextOffice->title),
                                         LocalizationManager::GetTranslatedText(nextOffice->description),
                                         WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, nextOffice->icon);
    Log::Info("Closed office popup shown for " + nextOffice->officeName);
}

void OpeningNewOfficeZone::OpenMap() {
    Simulation::Schedule<ChangeOfficeEvent>();
    PlayerprefManager::SetOfficeName(mapScene);
    // Two names are saved: the map as the scene to load, and the office being left, which
    // OnFirstFrame put into currentSceneName.
    PlayerprefManager::SetCurrentOfficeName(currentSceneName);
    WindowHelper::ReportOpening("Open Map Scene By NextOffice Zone");
    WindowController::ShowDialogAsync(WindowType::LoadingMap, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

} // namespace Quillmont
