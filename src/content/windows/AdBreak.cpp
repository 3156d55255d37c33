/*
 * Builds what surrounds an advert break: a countdown card over the office, the controller that
 * owns it, and the popup that pays a reward. AddAdBreak takes the timings and the reward step from
 * a data file, links the countdown to the controller and publishes the controller in the office's
 * model. The popup is registered as a window instead and is built separately from the controller.
 */
#include "content/windows/AdBreak.h"

#include "content/windows/PopupFrame.h"
#include "content/windows/WindowRegistry.h"
#include "engine/motion/Animator.h"
#include "game/hud/AdBreakInController.h"
#include "game/hud/AdController.h"
#include "game/hud/IntertialRewardPopup.h"
#include "game/kernel/OfficeModel.h"
#include "game/notices/Notices.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

/// Above windows and tutorials, so that no advert comes unannounced.
constexpr int kCountdownOrder = 15;

AdBreakInObject& AddCountdown(Object& parent) {
    auto& countdown = parent.AddChild("countdown").Hide().Add<AdBreakInObject>();
    AddScreenCanvas(countdown.Self(), kCountdownOrder);
    // The card is there to be read, not pressed. Without this its canvas would take the pointer
    // from the office beneath it.
    countdown.Self().Add<CanvasGroup>().blocksPointer = false;

    const Theme& theme = Theme::Get();
    const Image& card = Kit::AddPanel(countdown, "card", Place::Top(0, 230, 380, 84));
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    card.Self().Add<SpringUp>();
    Kit::AddTile(card, "tile", Place::Left(12, 2, 58, 58), Sprite("ad"), Tone::Blue);
    AddLocalizedText(card, "label", Place::Fill(78, 6, 76, 10), "AdBreakCountdown", theme.body);
    const Image& disc = AddShape(card, "disc", Place::Right(12, 2, 58, 58), theme.badge);
    countdown.adTimeTxt = AddText(disc, "number", Place::Fill(), "3", theme.title);
    countdown.anim = disc.Self().Add<Animator>("countdown");
    return countdown;
}

void BuildRewardPopup(Object& root) {
    auto& popup = root.Add<IntertialRewardPopup>();
    const PopupFrame frame = AddPopupFrame(popup, WordIDs::Reward, 450, 440);
    frame.close.Self().Hide();
    // The cross and the escape key are separate ways out, so both have to be shut off; hiding the
    // button alone would still leave the key.
    popup.enableEscape = false;

    const Theme& theme = Theme::Get();
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(0, 240));
    AddImage(stage, "left", Place::Center(-84, 14, 104, 104), Sprite("cash")).Self().SetLocalEuler({0, 0, 16});
    AddImage(stage, "right", Place::Center(84, 14, 104, 104), Sprite("cash")).Self().SetLocalEuler({0, 0, -36});
    AddImage(stage, "middle", Place::Center(0, 34, 150, 150), Sprite("cash"));
    popup.moneyTxt =
        AddText(stage, "amount", Place::BottomBand(14, 70, 12), "", theme.title.Sized(56).Outlined(theme.ink));
    AddLocalizedText(frame.body, "thanks", Place::TopBand(250, 48), "AdBreakThanks", theme.name);
    // Despite the name of the field, this is a plain claim button without the look of an advert
    // button.
    popup.ShowAdBtn = AddPlainButton(frame.body, "claim", Place::Bottom(0, 4, 240, 72), WordIDs::Claim);
    popup.cAnim = AddCurrencyAnim(popup);
}

} // namespace

void RegisterAdBreakWindow() {
    RegisterWindow<IntertialRewardPopup>(WindowType::InterstitialRewardPopup, BuildRewardPopup,
                                         [](IntertialRewardPopup& popup) { popup.FillPopup(450); });
    // The countdown is not a window, so its sample reaches it through the model of the current
    // office. That office must have been through AddAdBreak first.
    RegisterWindowSample(
        {"AdBreakCountdown", [] { CurrentOffice().adBreakInController->adBreakInObject->ShowAdBreak(); }});
}

void AddAdBreak(Object& root, OfficeModel& model) {
    const Data tuning = Data::Load("data/AdBreak.json");
    auto& adBreak = root.AddChild("adBreak").Add<AdBreakInController>();
    adBreak.initComeBreakInTime = tuning.Get<float>("period");
    adBreak.extraTime = tuning.Get<float>("postponement");
    adBreak.showAdBreakInTime = tuning.Get<int>("countdown");
    adBreak.rewardAmountInit = tuning.Get<int>("rewardStep");
    // Being a child of the controller's object, the countdown shares its lifetime and needs no
    // owner of its own.
    adBreak.adBreakInObject = AddCountdown(adBreak.Self());
    adBreak.errorPanel = Templates::Get(AdsNotReadyPopUp::kTemplate);
    adBreak.Self().Add<AdQualityManager>().appKey = AdQualityManager::AppKey();
    model.adBreakInController = adBreak;
}

} // namespace Quillmont
