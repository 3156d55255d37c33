/*
 * Fills the window that presents a booster, and leads each of its buttons to the same stored
 * callback. FillPopup keeps that callback and the placement, and picks the button to show. A free
 * use or a paid ticket runs the callback at once through Take, while an advert runs it from its
 * success handler. All three then go through ClosePopup, which gives the player his input back.
 */
#include "game/boosters/BoosterPopup.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/VideoView.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {

BoosterData::BoosterData(const Data& data)
    : name(EnumNamed<BoosterName>(data.Get<std::string>("name"))),
      title(data.Get<std::string>("title")),
      description(data.Get<std::string>("description")) {}

BoosterDataSo::BoosterDataSo(const Engine::Data& data) : Data(data.As<std::vector<BoosterData>>()) {}

const BoosterData* BoosterDataSo::GetBoosterData(BoosterName name) const {
    const auto found = std::ranges::find(Data, name, &BoosterData::name);
    return found == Data.end() ? nullptr : &*found;
}

std::string BoosterDataSo::GetVideo(BoosterName name) {
    switch (name) {
        case BoosterName::Scooter: return "Skating_vid";
        case BoosterName::FeverMode: return "FeverMode_vid";
        case BoosterName::Magnet: return "Magnet_vid";
        // Also reached for VipHelper, whose popup hides the video and does not play it.
        default: return "x2Money_vid";
    }
}

void BoosterPopup::FillPopup(std::function<void()> afterAd, std::string placement, BoosterName name) {
    BoosterController& service = *CurrentOffice().boosterController;
    // A popup that is asked for over another is filled too, but never shown.
    if (!service.popup) service.popup = *this;
    _afetAd = std::move(afterAd);
    _placement = std::move(placement);

    // Without an entry for the booster, both texts stay as they were.
    if (const BoosterData* data = service.boosterDataSo->GetBoosterData(name)) {
        title->ChangeID(data->title);
        description->ChangeID(data->description);
    }
    const int seconds = service.DurationOf(name);
    // 90 seconds read as 01:30, and an untimed booster, with a duration of 0, as 00:00.
    timer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));

    const bool isVip = name == BoosterName::VipHelper;
    vipIcon->SetActive(isVip);
    video->SetActive(!isVip);
    videoPlayer->video = BoosterDataSo::GetVideo(name);
    if (!isVip) videoPlayer->Play();

    // The three conditions below exclude one another, so exactly one button shows. The ticket
    // count is read only now, which is why TicketBtn still has to handle a payment that fails.
    const bool isFree = BoosterController::IsHeldBack(name);
    const bool hasTicket = Balance::GetTicket() > 0;
    freeBtn->SetActive(isFree);
    ticketBtn->SetActive(!isFree && hasTicket);
    adBtn->SetActive(!isFree && !hasTicket);
}

void BoosterPopup::AdBtn() {
    // Set before the advert is asked for, so a second press does nothing. Only the failure handler
    // clears it, which lets the player try again.
    if (std::exchange(_awaitsAdvert, true)) return;
    const Ref<BoosterPopup> self = *this;
    AdsController::ShowRewardVideo(
        // An advert that was watched pays also if the popup has gone meanwhile.
        [self, grant = _afetAd] {
            Simulation::Schedule<ADSuccessfulEvent>();
            if (grant) grant();
            if (self) self->ClosePopup();
        },
        [self] {
            Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
            if (self) self->_awaitsAdvert = false;
        },
        _placement);
}

void BoosterPopup::TicketBtn() {
    // The ticket is taken before the booster is granted. If that fails, the popup stays open and
    // nothing is granted.
    if (Balance::DecreamentSkipIt(1, _placement)) {
        Take();
    } else {
        CurrencyBarsCanvas::Instance()->Bar(RevenueType::skipitcurrency).NotEnoughResource();
    }
}

void BoosterPopup::FreeBtn() {
    Take();
}

void BoosterPopup::Take() {
    if (_afetAd) _afetAd();
    ClosePopup();
}

void BoosterPopup::ClosePopup() {
    // When ShrinkPanel returns false, the video and the player's input are left as they are.
    if (!ShrinkPanel()) return;
    videoPlayer->Stop();
    Simulation::Schedule<EnablePlayerInput>();
}

Ref<BoosterPopup> WindowHelper::ShowBoosterPopup(const BoosterPopup::OnResult& onResult, WindowShowType rule,
                                                 const std::function<void()>& afterAd, const std::string& placement,
                                                 BoosterName name) {
    return Show<BoosterPopup>(WindowType::BoosterPopup, rule, [&](BoosterPopup& popup) {
        popup.FullFill({}, {}, onResult);
        popup.FillPopup(afterAd, placement, name);
    });
}

} // namespace Quillmont
