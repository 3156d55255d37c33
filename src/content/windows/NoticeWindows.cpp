/*
 * Builds the game's notices: two toasts, the offline and rating popups, the missing-advert card
 * and the update notice. The toasts use the window canvas and the popups the popup frame, while
 * the advert card and the update notice get a canvas, dimmer and card of their own from
 * AddLooseFrame. AddIllustration and AddMessage give the cards a common layout, with the picture
 * on top and the text below. Registration ties the other builders to a window type or template,
 * whereas AddUpdateNotice puts the update notice straight into a parent.
 */
#include "content/windows/NoticeWindows.h"

#include "content/windows/PopupFrame.h"
#include "engine/motion/Animator.h"
#include "game/hud/UiAnimations.h"
#include "game/notices/InternetConnectionChecker.h"
#include "game/notices/Notices.h"
#include "game/notices/RateusPopup.h"
#include "game/notices/Updates.h"

namespace Quillmont {
namespace {

constexpr float kNoticeWidth = 460;
constexpr float kStageHeight = 170;
constexpr int kStarCount = 5;
constexpr int kOverWindowsOrder = 50;

/// A picture on a sunburst.
void AddIllustration(UiParent body, Sprite picture) {
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(0, kStageHeight));
    AddImage(stage, "picture", Place::Center(0, 2, 140, 140), std::move(picture));
}

// Leaves room for the stage that AddIllustration makes: the text starts 170 + 8 = 178 down the
// body.
void AddMessage(UiParent body, TextId message, float height = 90) {
    AddLocalizedText(body, "message", Place::TopBand(kStageHeight + 8, height, 12), std::move(message),
                     Theme::Get().body.Sized(23));
}

/// A framed card over a dimmer of its own, for a notice that is not on the window stack.
WindowParts AddLooseFrame(Object& root, TextId title, float height) {
    // The dimmer is added before the card so that it lies behind it.
    AddScreenCanvas(root, kOverWindowsOrder);
    Kit::AddDimmer(root);
    const WindowParts parts = Kit::AddWindow(root, "", height, kNoticeWidth);
    // Unscaled time lets the card pop in even while game time is stopped.
    parts.panel.Self().Add<Animator>("pop_in").unscaledTime = true;
    Localize(parts.title, std::move(title));
    return parts;
}

// Notice has to offer _overlayBackground, panel and missionText. With no dimmed background and no
// pointer blocking, play can go on under the toast.
template <class Notice>
void BuildToast(Object& root, const char* icon, Tone tone) {
    auto& notice = root.Add<Notice>();
    AddWindowCanvas(notice);
    notice._overlayBackground = false;
    root.Get<CanvasGroup>().blocksPointer = false;
    const Image& card = Kit::AddPanel(root, "card", Place::Top(0, 170, 420, 92));
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    notice.panel = card.Self();
    Kit::AddTile(card, "tile", Place::Left(12, 2, 64, 66), Sprite(icon), tone);
    notice.missionText = AddText(card, "message", Place::Fill(88, 8, 14, 12), "", Theme::Get().body.Sized(23));
}

void BuildInternetPopup(Object& root) {
    auto& popup = root.Add<InternetPopup>();
    // With escape off and the close button hidden below, Reconnect is the one control left in the
    // window.
    popup.enableEscape = false;
    const PopupFrame frame = AddPopupFrame(popup, "OfflineTitle", 412, kNoticeWidth);
    frame.close.Self().Hide();
    AddIllustration(frame.body, Sprite("wifi_off"));
    AddMessage(frame.body, "OfflineMessage");
    AddPlainButton(frame.body, "reconnect", Place::Bottom(0, 4, 270, 72), "Reconnect", Tone::Blue)
        .button->onClickAuthored.Add(popup, &InternetPopup::ReconnectBtn);
}

void BuildAdsNotReady(Object& root) {
    auto& notice = root.Add<AdsNotReadyPopUp>();
    const WindowParts frame = AddLooseFrame(root, "NoAdvertTitle", 412);
    AddIllustration(frame.body, Sprite("ad"));
    AddMessage(frame.body, "NoAdvertMessage");
    frame.close.onClickAuthored.Add(notice, &AdsNotReadyPopUp::ClosePanel);
    AddPlainButton(frame.body, "ok", Place::Bottom(0, 4, 220, 72), "Ok")
        .button->onClickAuthored.Add(notice, &AdsNotReadyPopUp::ClosePanel);
}

void AddStar(RateUsPopupManager& manager, UiParent row, int index) {
    Image& image = AddImage(row, "star" + std::to_string(index + 1), Place::Sized(70, 70));
    auto& star = image.Self().Add<Star>();
    star._image = image;
    star.onSprtie = Sprite("star");
    star.offSprite = Sprite("star_empty");
    // The index is captured by value, because the click comes after this function has returned. It
    // counts from 0, so star1 reports 0 and star5 reports 4, matching the order in starts.
    Kit::MakeButton(image).onClickAuthored.Add(manager, [&manager, index] { manager.StarClicked(index); });
    manager.starts.emplace_back(star);
}

void BuildRateusPopup(Object& root) {
    auto& popup = root.Add<RateusPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "RateTitle", 500, kNoticeWidth);
    auto& manager = root.Add<RateUsPopupManager>();
    manager.rateusPopup = popup;
    AddIllustration(frame.body, Sprite::Portrait("people/manager", {.yaw = 12, .pitch = 8}));
    for (const Vec2& at : {Vec2{-140, 36}, Vec2{-96, -8}, Vec2{104, 44}, Vec2{150, 0}}) {
        // Child 0 is the stage only because AddIllustration was the first to add to the body, so
        // that call must stay ahead of the others.
        AddImage(frame.body.Self().Child(0), "twinkle", Place::Center(at.x, at.y, 30, 30), Sprite("star"))
            .Self()
            .Add<StarsAnim>();
    }
    AddMessage(frame.body, "RateMessage", 72);
    const Image& well = AddShape(frame.body, "well", Place::BottomBand(88, 94), Theme::Get().row);
    // Five stars of 70 with four gaps of 8 take 382 across, within the notice's 460.
    const LayoutGroup& row = AddRow(well, "stars", Place::Fill(0, 0, 0, 5), {.spacing = 8});
    for (int index = 0; index < kStarCount; ++index) AddStar(manager, row, index);
    AddPlainButton(frame.body, "rate", Place::Bottom(0, 4, 250, 72), "RateButton")
        .button->onClickAuthored.Add(manager, &RateUsPopupManager::Rate);
}

void BuildUpdateNotice(Object& root) {
    auto& notice = root.Add<NewUpdatesPopupUI>();
    // The component sits on root and only the canvas under it is hidden, so the notice itself
    // stays active while nothing is shown.
    notice.uiCanvas = root.AddChild("canvas").Hide();
    const WindowParts frame = AddLooseFrame(*notice.uiCanvas, "UpdateTitle", 480);
    frame.close.Self().Hide();
    AddIllustration(frame.body, Sprite("update"));

    // The description comes from a server: it is shown as it is, and cut off if it is too long.
    const Image& card = AddShape(frame.body, "card", Place::Fill(0, kStageHeight + 10, 0, 88), Theme::Get().row);
    notice.uiDescriptionText =
        AddText(card, "description", Place::Fill(14), "", Theme::Get().body.Literal().Overflowing(Overflow::Ellipsis));
    notice.uiNotNowButton =
        AddPlainButton(frame.body, "notNow", Place::BottomLeft(6, 4, 204, 72), "NotNow", Tone::Grey).button;
    notice.uiUpdateButton = AddPlainButton(frame.body, "update", Place::BottomRight(6, 4, 204, 72), "UpdateNow").button;
}

void OpenUpdateSample() {
    // Shows the notice with a translated text as its description and leaves jsonDataURL alone,
    // which AddUpdateNotice sets.
    Instantiate({"updateNotice", BuildUpdateNotice})
        .Get<NewUpdatesPopupUI>()
        .ShowNotice({.Description = LocalizationManager::GetTranslatedText("Slide4")});
}

} // namespace

void RegisterNoticeWindows() {
    using Manager = LocalizationManager;
    // Registered as a plain template under the window type's name; its sample goes through
    // WindowHelper, which is given the message.
    Templates::Register(NameOf(WindowType::ErrorNotification),
                        [](Object& root) { BuildToast<ErrorNotification>(root, "angry", Tone::Red); });
    const auto showError = [] {
        WindowHelper::ShowErrorNotification(Manager::GetTranslatedText("NoAdvertTitle"), WindowShowType::OVER_CURRENT);
    };
    RegisterWindowSample({"ErrorNotification", showError, 0.4});
    RegisterWindow<MissionNotification>(
        WindowType::Notification, [](Object& root) { BuildToast<MissionNotification>(root, "check", Tone::Green); },
        [](MissionNotification& notice) { notice.SetMessage(Manager::GetTranslatedText(WordIDs::MissionCompleted)); });
    RegisterWindow(WindowType::InternetPopup, BuildInternetPopup);
    RegisterWindow(WindowType::RateusPopup, BuildRateusPopup);

    // Goes by a template name of its own instead of a window type, so its sample creates an
    // instance directly.
    Templates::Register(AdsNotReadyPopUp::kTemplate, BuildAdsNotReady);
    RegisterWindowSample({"AdsNotReady", [] { Instantiate(Templates::Get(AdsNotReadyPopUp::kTemplate)); }});
    RegisterWindowSample({"UpdateNotice", OpenUpdateSample});
}

void AddUpdateNotice(Object& parent) {
    Object& root = parent.AddChild("updateNotice");
    BuildUpdateNotice(root);
    // Has to follow the build, which adds the component that is fetched here.
    root.Get<NewUpdatesPopupUI>().jsonDataURL = NewUpdatesPopupUI::Address();
}

} // namespace Quillmont
