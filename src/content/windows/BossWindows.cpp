/*
 * Builds the windows in which the boss speaks or gives a present, and the walkthrough that leads
 * the player to the profile. The windows share a stage with the boss and his bubble, and gifts add
 * reward tiles and a claim button; the welcome window swaps the boss for a picture of the new
 * office. The builders lay things out and hand the changing parts to the popup, which fills them
 * in later, except for fixed rewards, whose amount is written at once. The walkthrough is no
 * window: it is built straight into the scene it is given.
 */
#include "content/windows/BossWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "game/boss/BossPopups.h"
#include "game/missions/ProfileOnBoard.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr float kStageHeight = 220;
// The number of tiles built in advance. A gift of more rewards would have no tile for the rest.
constexpr size_t kMostRewards = 3;
// The hand lies just above the tutorial order and the walkthrough just below it, so whatever is
// drawn at that order appears between the two.
constexpr int kHandOrder = SettingMenu::kTutorialOrder + 1;
constexpr int kBlockerOrder = SettingMenu::kTutorialOrder - 1;

/// The boss on a stage, with what he says beside him.
LocalizationTextMeshProComponent& AddBossSpeaking(UiParent parent, const Place& place, TextId words) {
    const Theme& theme = Theme::Get();
    const Image& stage = Kit::AddStage(parent, "stage", place);
    AddImage(stage, "boss", Place::BottomLeft(-14, 8, 206, 206),
             Sprite::Portrait("people/boss", {.yaw = -18, .pitch = 8}));
    // A small square turned by 45 degrees. The bubble is added after it and covers its inner half,
    // which leaves one corner pointing at the boss.
    Image& tip = AddShape(stage, "tip", Place::Left(166, 14, 24, 24), {.face = theme.ink, .radius = 4});
    tip.Self().SetLocalEuler({0, 0, 45});
    const Image& bubble = Kit::AddPanel(stage, "bubble", Place::Fill(176, 20, 14, 36));
    return AddLocalizedText(bubble, "words", Place::Fill(14, 8, 14, 12), std::move(words), theme.body.Sized(23));
}

/// Only its own button closes it: any other way out would strand a mission.
RectTransform& AddBossFrame(Popup& popup, TextId title, float height) {
    const PopupFrame frame = AddPopupFrame(popup, std::move(title), height);
    frame.close.Self().Hide();
    popup.enableEscape = false;
    return frame.body;
}

void BuildCeoPopup(Object& root) {
    auto& popup = root.Add<CEOPopup>();
    const RectTransform& body = AddBossFrame(popup, "Boss", 384);
    // The popup gets both lines to choose from; the second is merely the one that the text starts
    // with.
    popup.narrations = {"BossJoyRoomNarration", "BossBookZoneNarration"};
    popup.words = AddBossSpeaking(body, Place::TopBand(2, kStageHeight), "BossBookZoneNarration");
    AddPlainButton(body, "follow", Place::Bottom(0, 6, 260, 76), "LeadTheWay")
        .button->onClickAuthored.Add(popup, &CEOPopup::OnCloseNaration);
}

void BuildBossOnBoardPopup(Object& root) {
    auto& popup = root.Add<BossOnBoardPopUp>();
    // No mission waits on it, so it may be closed as any window is; the pointer still shows the way.
    const RectTransform& body = AddPopupFrame(popup, "Boss", 384).body;
    AddBossSpeaking(body, Place::TopBand(2, kStageHeight), "BossTiredStaff");
    // One press calls both handlers: one for the way to the room, one for the answer itself.
    // Removing either would leave half of the press undone.
    Button& go = *AddPlainButton(body, "follow", Place::Bottom(0, 6, 260, 76), "LeadTheWay").button;
    go.onClickAuthored.Add(popup, &BossOnBoardPopUp::BossOnBoardJoyRoom);
    go.onClickAuthored.Add(popup, &BossOnBoardPopUp::OnClickOK);
}

// The icon has no picture and the amount no text until someone fills them in through the returned
// row. The index does no more than name the object: 2 gives "reward2".
StarterBossRewardPopup::Row AddRewardTile(UiParent row, size_t index) {
    const Theme& theme = Theme::Get();
    const Image& face = AddShape(row, fmt::format("reward{}", index), Place::Sized(146, 140), theme.row);
    return {face.Self(), AddImage(face, "icon", Place::Top(0, 8, 84, 84)),
            AddText(face, "amount", Place::BottomBand(10, 40, 6), "", theme.heading)};
}

// References to parts of a window that has just been built. It owns nothing, so it should not be
// kept beyond the builder that asked for it.
struct GiftParts {
    LocalizationTextMeshProComponent& words;
    const LayoutGroup& rewards;
    const MyButton& claim;
};

/// The claim button along the bottom of the body, and the icons that fly from it.
const MyButton& AddClaim(GiftPopup& popup, UiParent body) {
    const MyButton& claim = AddPlainButton(body, "claim", Place::Bottom(0, 6, 260, 76), WordIDs::Claim);
    claim.button->onClickAuthored.Add(popup, &GiftPopup::Claim);
    popup.claimBtn = claim.Self();
    popup.cAnim = AddCurrencyAnim(popup);
    return claim;
}

GiftParts AddGift(GiftPopup& popup, TextId words) {
    const RectTransform& body = AddBossFrame(popup, "BossReward", 540);
    auto& speech = AddBossSpeaking(body, Place::TopBand(2, kStageHeight), std::move(words));
    // The stage ends at 2 + 220 = 222 and the row starts at 236, which leaves 14 between them.
    // Three tiles of 146 need 438 pixels and two gaps, so wider tiles may not fit the body.
    const LayoutGroup& row = AddRow(body, "rewards", Place::TopBand(kStageHeight + 16, 140), {.spacing = Kit::kGap});
    return {speech, row, AddClaim(popup, body)};
}

void BuildRewardPopup(Object& root) {
    auto& popup = root.Add<StarterBossRewardPopup>();
    const GiftParts gift = AddGift(popup, {});
    popup.description = gift.words;
    // Tiles are pushed in the order they stand in the row, so an index in `items` is also a
    // position on the screen.
    for (size_t index = 0; index < kMostRewards; ++index) popup.items.push_back(AddRewardTile(gift.rewards, index));
    popup.handHint = AddTutorialHand(gift.claim, kHandOrder);
    popup.handHint->Get<RectTransform>().SetAnchoredPosition({84, 0});
    // Comes on top of the claim handler that AddClaim has already bound, so one press claims the
    // gift and removes the hand. The lambda keeps its own copy of the reference to the hand.
    gift.claim.button->onClickAuthored.Add(popup, [hand = popup.handHint] { hand->Hide(); });
}

/// A picture of the new office on a stage, its greeting on a ribbon, and the opening gift below.
void BuildWelcomePopup(Object& root) {
    auto& popup = root.Add<Office2WelcomePopup>();
    const RectTransform& body = AddBossFrame(popup, "OpeningGift", 600);
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(2, kStageHeight));
    // Each name stands for two pictures: "logo" gives "logo_store" and "logo_library". The first
    // is shown from the start, and the popup keeps the image with both sprites so that it can
    // change to the other.
    const auto dress = [&](std::string name, const Place& place, std::string_view sprite) {
        Image& image = AddImage(stage, std::move(name), place);
        const Office2WelcomePopup::Dressing part{
            image, {Sprite(fmt::format("{}_store", sprite)), Sprite(fmt::format("{}_library", sprite))}};
        image.sprite = part.sprites[0];
        popup.dressing.push_back(part);
    };
    dress("logo", Place::Center(0, -14, 150, 150), "logo");
    dress("umbrella", Place::TopLeft(22, 16, 96, 96), "umbrella");
    dress("flowerLeft", Place::BottomLeft(26, 10, 78, 78), "flower");
    dress("flowerRight", Place::BottomRight(26, 10, 78, 78), "flower");

    Text& greeting = Kit::AddRibbon(body, Place::Top(0, kStageHeight - 26, 392, 60), "");
    // AddRibbon returns the label, so the ribbon's face is found by name through their common
    // parent. This relies on the ribbon calling that child "face"; renaming it there would break
    // the lookup here.
    popup.welcom =
        greeting.Self().Parent()->FindChild("face")->Add<LocalizationImageComponent>(ImageIDs::WelcomToOffice2);
    popup.welcom->caption = greeting.Self().Add<LocalizationTextMeshProComponent>();

    // The ribbon starts at 194 and is 60 high, so it ends at 254. The row begins at 268, lower
    // than in the other gifts, to stay clear of it.
    const LayoutGroup& row = AddRow(body, "rewards", Place::TopBand(kStageHeight + 48, 140), {.spacing = Kit::kGap});
    for (size_t index = 0; index < kMostRewards; ++index) popup.items.push_back(AddRewardTile(row, index));
    AddClaim(popup, body);
}

/// Such a window has no kind: the scene that gives the reward makes it from its template.
template <class P>
void RegisterFixedReward(const char* words, const char* icon) {
    // The lambda keeps the two pointers and runs each time the template is instantiated, so the
    // strings must live that long, as literals do.
    Templates::Register(P::kTemplate, [words, icon](Object& root) {
        auto& popup = root.Add<P>();
        // A fixed reward is a single one, so just one tile is made. Its amount is read during the
        // build, which means Reward() must be able to answer before the popup is shown; an amount
        // of 50 reads "+50".
        const StarterBossRewardPopup::Row tile = AddRewardTile(AddGift(popup, words).rewards, 0);
        tile.icon->sprite = Sprite(icon);
        tile.amount->SetText(fmt::format("+{}", popup.Reward().Amount));
    });
    // With no window type to open by, the sample instantiates the template itself and shows the
    // popup found on it.
    RegisterWindowSample({P::kTemplate, [] {
                              WindowController::ShowDialog(Instantiate(Templates::Get(P::kTemplate)).template Get<P>(),
                                                           WindowShowType::REPLACE_CURRENT);
                          }});
}

void AddInvitation(ProfileOnBoard& guide, Object& settingsButton) {
    guide.panel = Kit::AddDimmer(guide, "invitation").Self();
    RectTransform& card = AddRect(guide.panel, "card", Place::Center(0, 40, 480, kStageHeight));
    card.SetMirroring(Mirroring::WithLanguage).Self().Add<SpringUp>();
    AddBossSpeaking(card, Place::Fill(), "ProfileInvitation");

    // A second button laid over the dimmer where the real settings button stands, so that it seems
    // to stay lit and takes the press in its stead. The place is read once: the real button must
    // already be where it will stay, and its parent must cover the same area as this panel for the
    // two to coincide.
    Button& open =
        Kit::AddIconButton(guide.panel, "profile", settingsButton.Get<RectTransform>().GetPlace(), Sprite("gear"));
    // One press both starts the flow and moves the guide on by a step, so it must not be counted
    // as a step again elsewhere.
    open.onClickAuthored.Add(guide, &ProfileOnBoard::ShowFlow);
    open.onClickAuthored.Add(guide, &ProfileOnBoard::NextStep);
    guide.settingBtn = open.Self();
}

} // namespace

void RegisterBossWindows() {
    RegisterWindow<CEOPopup>(WindowType::BossPopup, BuildCeoPopup);
    RegisterWindow<StarterBossRewardPopup>(
        WindowType::BossRewardPopup, BuildRewardPopup,
        [](StarterBossRewardPopup& popup) { popup.Initialized(BossRewardType::AfterDesk2Reward); });
    RegisterWindow<Office2WelcomePopup>(
        WindowType::Office2WelcomePopUp, BuildWelcomePopup,
        [](Office2WelcomePopup& popup) { popup.Initialized(BossRewardType::StartedRewardOffice2); });
    RegisterWindow<BossOnBoardPopUp>(WindowType::BossOnboardPopUp, BuildBossOnBoardPopup);
    RegisterFixedReward<BossGemRewardPopup>("BossJoyRoomGift", "gem");
    RegisterFixedReward<HRBossRewardPopup>("BossRewardDesc02", "cash");
}

// The guide starts hidden and is filled in while hidden, so none of its parts flash up before it
// is shown.
ProfileOnBoard& AddProfileWalkthrough(Object& root, Object& settingsButton) {
    auto& guide = root.AddChild("profileWalkthrough").Hide().Add<ProfileOnBoard>();
    AddScreenCanvas(guide.Self(), kBlockerOrder);
    AddInvitation(guide, settingsButton);
    Image& blocker = Kit::AddDimmer(guide, "blocker");
    // Half the dimmer's usual opacity, for instance 0.6 down to 0.3, so that what lies beneath can
    // still be made out.
    blocker.color.a /= 2;
    guide.blocker = blocker.Self().Hide();

    Image& plate = AddShape(guide, "caption", Place::Bottom(0, 110, 460, 64), Theme::Get().track);
    // The caption lies across the lower part of the screen and would otherwise catch presses meant
    // for what is under it.
    plate.blocksPointer = false;
    guide.caption =
        AddLocalizedText(plate, "text", Place::Fill(20, 4, 20, 4), {}, Theme::Get().tag.Sized(24).Wrapped());
    // Listed in the order of the walk: open, edit, name, logo, save. A step put in between needs
    // its caption at the same position.
    guide.captions = {"ProfileStepOpen", "ProfileStepEdit", "ProfileStepName", "ProfileStepLogo", "ProfileStepSave"};
    guide.hand = AddTutorialHand(guide, kHandOrder);
    // Comes last, when the button, the blocker, the captions and the hand are all in place.
    guide.ResetBtnList();
    return guide;
}

} // namespace Quillmont
