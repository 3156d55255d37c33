/*
 * Builds and registers the popups that offer boosters, hand over a found suitcase or sell the
 * removal of adverts. Small helpers lay down the shared parts, a breathing picture, a description
 * and a plate, at places measured from one stage height, so that they move together when it
 * changes. BoosterPopup has a single builder for its different boosters, while the simpler offers
 * share a layout and differ in title, text, picture and accept button.
 */
#include "content/windows/BoosterWindows.h"

#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Tween.h"
#include "engine/ui/VideoView.h"
#include "game/boosters/RewardCasePopup.h"
#include "game/boosters/SingleBoosterWidgets.h"

namespace Quillmont {
namespace {

constexpr float kWidth = 476;
constexpr float kStageHeight = 280;

Place StagePlace() {
    return Place::TopBand(4, kStageHeight);
}

Place MainButtonPlace() {
    return Place::Bottom(0, 4, 250, 78);
}

/// Returns the picture, which breathes on a stage.
Image& AddShowpiece(UiParent parent, Sprite sprite) {
    Image& picture = AddImage(Kit::AddStage(parent, "stage", Place::Fill()), "picture", Place::Center(0, 6, 240, 240),
                              std::move(sprite));
    // Swells to 1.06 and shrinks back without end, which on 240 pixels is about 14. The stage
    // around the picture stays still.
    Tween::Scale(picture.Self(), 1.06f, 0.8f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    return picture;
}

// Without a text the line stays empty, for the popup to fill through the returned reference.
LocalizationTextMeshProComponent& AddDescription(UiParent body, TextId text = {}) {
    return AddLocalizedText(body, "description", Place::TopBand(kStageHeight + 36, 62, 8), std::move(text),
                            Theme::Get().body.Sized(24));
}

/// A plate across the stage's lower edge.
Text& AddPlate(UiParent body, std::string name, const char* icon) {
    // The stage ends at 4 + 280 = 284. The plate runs from 258 to 306, so it covers the edge and
    // stops 10 short of the description, which starts at 316.
    const Image& plate =
        AddShape(body, std::move(name), Place::Top(8, kStageHeight - 22, 150, 48), Theme::Get().counter);
    AddImage(plate, "icon", Place::Left(-18, 1, 56, 56), Sprite(icon));
    return AddText(plate, "text", Place::Fill(36, 2, 8, 5), "", Theme::Get().price.Sized(28));
}

// Returns the button's object, not the button, since that is what the popup's fields take.
Object& Bound(MyButton& button, BoosterPopup& popup, void (BoosterPopup::*press)()) {
    button.button->onClickAuthored.Add(popup, press);
    return button.Self();
}

void BuildBoosterPopup(Object& root) {
    auto& popup = root.Add<BoosterPopup>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 530, kWidth);
    popup.title = frame.title;

    const Image& screen = AddShape(frame.body, "video", StagePlace(), {.face = Theme::Get().ink, .radius = 22});
    popup.video = screen.Self();
    popup.videoPlayer = AddVideoView(screen, "clip", Place::Fill(4));
    popup.videoPlayer->loops = true;
    // The clip is inset by 4 and its radius is 4 less than the frame's 22, so the dark border is
    // equally thick around the corners.
    popup.videoPlayer->radius = 18;
    // Shares the video's place and lies over it, so the two are alternatives. The popup holds each
    // as an object of its own.
    popup.vipIcon = AddRect(frame.body, "vip", StagePlace()).Self();
    AddShowpiece(*popup.vipIcon, Sprite::Portrait("people/vip_helper"));

    popup.timer = AddPlate(frame.body, "duration", "clock");
    popup.description = AddDescription(frame.body);
    // The advert, ticket and free buttons all stand in the same place, so no more than one of them
    // can be usable at a time. Moving one apart from the others would make the layout jump between
    // offers.
    popup.adBtn = Bound(AddAdButton(frame.body, "advert", MainButtonPlace()), popup, &BoosterPopup::AdBtn);
    popup.ticketBtn = Bound(AddTicketButton(frame.body, "ticket", MainButtonPlace()), popup, &BoosterPopup::TicketBtn);
    popup.freeBtn = Bound(AddPlainButton(frame.body, "free", MainButtonPlace(), "Free"), popup, &BoosterPopup::FreeBtn);
}

void BuildSuitcasePopup(Object& root) {
    auto& popup = root.Add<RewardCasePopup>();
    const PopupFrame frame = AddPopupFrame(popup, "SuitcaseTitle", 530, kWidth);
    // The only way out is to take the cash.
    frame.close.Self().Hide();
    popup.enableEscape = false;
    popup.amount = Data::Load("data/Suitcase.json").Get<int>("cash");

    // A second component on the same root. The popup takes the press on the claim button, while
    // this one holds the picture, the amount and the currency animation.
    auto& reward = root.Add<SuitcaseReward>();
    popup.reward = reward;
    reward.initPos =
        AddShowpiece(AddRect(frame.body, "suitcase", StagePlace()), Sprite::Portrait("boosters/suitcase")).Self();
    reward.txt = AddPlate(frame.body, "amount", "cash");
    AddDescription(frame.body, "SuitcaseFound");
    AddPlainButton(frame.body, "claim", MainButtonPlace(), WordIDs::Claim)
        .button->onClickAuthored.Add(popup, &RewardCasePopup::Claim);
    reward.cAnim = AddCurrencyAnim(popup);
}

// Lays out all but the accept button, which the caller adds at AcceptPlace and stores in the
// popup. The cancel button stands in for the hidden cross; unlike the suitcase, the offer leaves
// the popup's escape setting alone.
PopupFrame AddSingleOffer(SingleBoosterPopup& popup, const char* title, const char* description, Sprite picture) {
    const PopupFrame frame = AddPopupFrame(popup, title, 530, kWidth);
    frame.close.Self().Hide();
    AddShowpiece(AddRect(frame.body, "booster", StagePlace()), std::move(picture));
    AddDescription(frame.body, description);
    popup.CancelBtn = AddPlainButton(frame.body, "cancel", Place::BottomLeft(8, 4, 208, 72), "NoThanks", Tone::Red);
    return frame;
}

Place AcceptPlace() {
    return Place::BottomRight(8, 4, 208, 72);
}

// `P` has to derive from SingleBoosterPopup, as AddSingleOffer fills in the fields of that base.
template <class P>
void RegisterSingleBoosterPopup(WindowType kind, const char* title, const char* description, const char* model) {
    // Copies the pointers, not the characters, and runs later, when the window is built. The
    // strings must therefore outlive the registration, as literals do.
    const auto build = [=](Object& root) {
        auto& popup = root.Add<P>();
        const PopupFrame frame = AddSingleOffer(popup, title, description, Sprite::Portrait(model));
        popup.ShowAdBtn = AddAdButton(frame.body, "advert", AcceptPlace());
    };
    RegisterWindow<P>(kind, build, [](P& popup) { popup.FillPopup(); });
}

void BuildNoAdsPopup(Object& root) {
    auto& popup = root.Add<NoAdsPopup>();
    const PopupFrame frame = AddSingleOffer(popup, "NoAds", "PlayWithoutAdBreaks", Sprite("ad"));
    popup.ShowAdBtn = AddPlainButton(frame.body, "buy", AcceptPlace(), "ExchangeBuy");
}

} // namespace

void RegisterBoosterWindows() {
    // Just the template is registered here. What the popup shows depends on the booster, so each
    // of the five gets a sample of its own in the loop below.
    Templates::Register(NameOf(WindowType::BoosterPopup), BuildBoosterPopup);
    using enum BoosterName;
    for (const BoosterName name : {XIncom, Scooter, FeverMode, Magnet, VipHelper}) {
        // `name` is captured by value because the sample runs long after the loop variable is
        // gone.
        RegisterWindowSample({"BoosterPopup_" + NameOf(name), [name] {
                                  WindowHelper::ShowBoosterPopup({}, WindowShowType::REPLACE_CURRENT, {}, "", name);
                              }});
    }
    RegisterWindow(WindowType::RewardCollectionPopup, BuildSuitcasePopup);
    RegisterSingleBoosterPopup<MagnetPopup>(WindowType::MagnetPopup, "Magnet", "CollectAllTheMoney", "boosters/magnet");
    RegisterSingleBoosterPopup<ScooterPopup>(WindowType::ScooterPopup, "Scooter", "RunFaster", "boosters/scooter");
    RegisterSingleBoosterPopup<XIncomePopup>(WindowType::XIncomePopup, "XIncom", "EarnTwiceAsMuch",
                                             "boosters/double_income");
    // Registered under the template's own name, as no window type is involved.
    Templates::Register(NoAdsPopup::kTemplate, BuildNoAdsPopup);
}

} // namespace Quillmont
