/*
 * Builds the signs that lead the player: arrows over places, a line along the floor, the mission
 * bar, a tapping hand and the introduction of a new button. The builders only assemble objects and
 * store references in the view, model or bar that will drive them; the arrows, the line and the
 * bar start hidden. Small components then keep each sign right by themselves, one starting an
 * endless bob and others checking every frame for the player's distance, the bar's contents or the
 * screen's edge.
 */
#include "content/templates/Guides.h"

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/UiSystem.h"
#include "game/kernel/OfficeModel.h"
#include "game/missions/GuideLineController.h"
#include "game/missions/MissionBar.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr float kArrowHeight = 2.2f;
constexpr float kArrowBob = 0.9f;
constexpr float kArrowLean = 35;
constexpr float kBobSeconds = 0.45f;
constexpr int kGlancePriority = 10;
constexpr float kGlanceSeconds = 1.7f;
constexpr float kLineHeight = 0.15f;
constexpr float kChevronSize = 1.3f;
constexpr float kChevronSpeed = 2;
constexpr float kHandSize = 84;
// The height works out as 12 - 84 / 2 = -30: the picture's middle lies 30 below the spot and its
// top edge 12 above it.
constexpr Vec2 kHandAside{9, 12 - kHandSize / 2}; ///< From the spot to the middle of the picture.
constexpr Vec3 kTap{5, -16, 0};
constexpr float kTapSeconds = 0.4f;
/// Lies over the mission card, and turns the pure green of a completed mission into a soft one.
constexpr ShapeStyle kGlaze{.face = {1, 0.97f, 0.92f, 0.66f}, .radius = 16};

// Swings between the object's present place and that place plus `by`, never to the other side. An
// arrow at 2.2 with a bob of 0.9 rises to 3.1 in 0.45 seconds and takes as long to return.
// Unscaled time keeps it moving while the game's clock is stopped.
void Bob(Object& object, const Vec3& by, float seconds) {
    Tween::LocalMove(object, object.LocalPosition() + by, seconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, LoopMode::Yoyo)
        .Unscaled();
}

/// Moves its object to and fro for good, from when it is first shown.
class Bobbing final : public Component {
public:
    Bobbing(const Vec3& by, float seconds) : _by(by), _seconds(seconds) {}

private:
    // The swing is measured from where the object stands at this moment, so builders may still
    // place it after adding the component, but not once it has been shown.
    void OnFirstFrame() override { Bob(Self(), _by, _seconds); }

    Vec3 _by;
    float _seconds;
};

/// Lets the text have the card's whole height, or its whole width, when the bar or the icon is away.
class BarTextFitter final : public Component {
public:
    explicit BarTextFitter(MissionBar& bar) : _bar(bar) {}

private:
    // Checked every frame, since the icon and the progress bar are switched on and off elsewhere.
    void OnLateUpdate() override {
        // With the icon shown the text starts at 70, clear of the tile that ends at 9 + 53 = 62.
        // With progress shown it stops 38 above the card's bottom, which is 36 from the top of a
        // card 74 high, just over the bar that begins at 38.
        const float start = _bar->iconTile->IsActive() ? 70 : 12;
        const float bottom = _bar->missionProgress->IsActive() ? 38 : 9;
        // Stores the new margins and compares the old ones, so the layout is touched only on a
        // change. The initial zeros match none of the four combinations, which makes the first
        // pass set the place.
        if (std::exchange(_margins, {start, bottom}) == Vec2(start, bottom)) return;
        Self().Get<RectTransform>().SetPlace(Place::Fill(start, 5, 12, bottom));
    }

    Ref<MissionBar> _bar;
    Vec2 _margins{};
};

/// Points from the left where the hand would otherwise leave the screen at the right.
class StaysOnScreen final : public Component {
    void OnLateUpdate() override {
        const std::optional<Engine::Area> spot = UiSystem::ScreenRectOf(Self());
        if (!spot) return;
        // The furthest the picture gets to the right of the spot: 9 + 42 + 5 = 56 units, with the
        // tap included. At a scale of 1 on a screen 540 wide, the hand turns once the spot is past
        // 484.
        const float reach = (kHandAside.x + kHandSize / 2 + kTap.x) * UiSystem::Scale();
        // The hand's rectangle has no size, so mirroring it turns the picture about the fingertip
        // and leaves that on the spot.
        Self().SetLocalScale({spot->Center().x + reach > float(Display::Size().x) ? -1 : 1, 1, 1});
    }
};

Object& AddBarHint(const Image& card) {
    const LabelParts hint = Kit::AddPill(card, "hint", Place::Bottom(0, -36, 290, 32), "");
    Localize(hint.label, "TapMissionBar");
    hint.face.Self().Add<Bobbing>(Vec3(0, -5, 0), kBobSeconds);
    return hint.face.Self().Hide();
}

} // namespace

void ScaledByThePlayersDistance::OnLateUpdate() {
    const Ref<PlayerMovementController> player = CurrentOffice().player;
    if (!player) return;
    // Measured from the parent by default, as the object itself may be raised or bobbing. Height
    // is dropped in the next step.
    const Vec3 apart = player->Self().Position() - (centre ? *centre : *Self().Parent()).Position();
    // With 5 and 2.5, a player 3.75 away gives 1.25 / 2.5 = 0.5; nearer than 2.5 gives 0 and
    // beyond 5 gives 1. With the two swapped both differences are negative and the sign fades with
    // distance instead. They must not be equal, since their difference is the divisor.
    const float share = Clamp01((glm::length(Vec2(apart.x, apart.z)) - gone) / (whole - gone));
    if (shown) shown->SetActive(share > 0);
    Self().SetLocalScale(Vec3(share));
}

void AddPointer(StepView& view) {
    Object& pointer = view.Self().AddChild("pointer").Hide();
    view._point = pointer.Add<TutorialPoint>();
    Kit::AddGoalMarker(pointer);
    // The arrow is a child, so its bob and its scale leave the pointer alone, and the pointer
    // stays the fixed place from which the player's distance is measured.
    Object& arrow = pointer.AddChild("arrow", kUp * kArrowHeight).SetLocalEuler({kArrowLean, 0, 0});
    AddModel(arrow, "marks/guide_arrow");
    arrow.Add<Bobbing>(kUp * kArrowBob, kBobSeconds);
    arrow.Add<ScaledByThePlayersDistance>();

    view._cameraBlender = view.Self().AddChild("glance").Hide().Add<CameraRig>();
    view._cameraBlender->priority = kGlancePriority;
    view._timer = kGlanceSeconds;
}

Object& AddStandHereArrow(Object& parent, const Vec3& at) {
    constexpr float kSmaller = 0.75f;
    Object& sign = parent.AddChild("standHere", at).Hide();
    Object& arrow = sign.AddChild("arrow", kUp * kArrowHeight).SetLocalEuler({kArrowLean, 0, 0});
    AddModel(arrow.SetLocalScale(kSmaller), "marks/guide_arrow");
    arrow.Add<Bobbing>(kUp * kArrowBob * kSmaller, kBobSeconds);
    arrow.Add<ScaledByThePlayersDistance>();
    // Callers show and hide the sign, while the arrow inside it scales by itself, so the two never
    // compete for one object.
    return sign;
}

void AddGuideLine(Object& root, OfficeModel& model) {
    auto& guide = root.AddChild("guideLine").Hide().Add<GuideLineController>();
    // Read at once and without a check, so the player must be in the model before this is called.
    guide.Player = model.player->Self();
    guide.PathHeightOffset = kLineHeight;
    guide.PathUpdateSpeed = 0.05f;
    guide.Path = guide.Self().Add<LineRenderer>();
    guide.Path->sprite = Sprite("guide");
    guide.Path->width = kChevronSize;
    guide.Path->scrollSpeed = kChevronSpeed;
    guide.Self().Add<MarkerObstacle>();
    model.guideLine = guide;
}

MissionBar& AddMissionBar(Object& hud) {
    const Theme& theme = Theme::Get();
    Image& card = Kit::AddPanel(hud, "missionBar", Place::Top(4, 68, 352, 74));
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    card.shape.face = {}; // The bar tints it.
    AddShape(card, "glaze", Place::Fill(2, 2, 2, 6), kGlaze);
    auto& bar = card.Self().Hide().Add<MissionBar>();
    bar.card = card;
    Kit::MakeButton(card).onClickAuthored.Add(bar, &MissionBar::ShowCurrentMissionByClick);

    const TileParts tile = Kit::AddTile(card, "tile", Place::Left(9, 2, 53, 53), Sprite("star"), Tone::Teal);
    bar.iconTile = tile.face.Self();
    bar.icon = tile.icon;
    // The place without margins is only a start: the fitter sets the real ones in its first
    // update.
    bar.description = AddLocalizedText(card, "description", Place::Fill(), {}, theme.body.Sized(22));
    bar.description->Self().Add<BarTextFitter>(bar);

    const BarParts progress = Kit::AddBar(card, "progress", Place::Fill(72, 38, 14, 13));
    bar.missionProgress = progress.track.Self();
    bar.missionProgressFiller = progress.fill;
    bar.missionProgressText = progress.label;
    bar.onBoardmissionPanel = AddBarHint(card);
    return bar;
}

Object& AddTutorialHand(UiParent parent, int sortingOrder) {
    // The language must not mirror the hand, because StaysOnScreen alone decides which way it
    // points.
    Object& hand = AddRect(parent, "hand", Place::Sized(0, 0)).SetMirroring(Mirroring::Never).Self();
    hand.Add<Canvas>(CanvasSpace::Screen, sortingOrder);
    hand.Add<StaysOnScreen>();
    Image& picture =
        AddImage(hand, "picture", Place::Center(kHandAside.x, kHandAside.y, kHandSize, kHandSize), Sprite("hand"));
    // The picture lies over the very button it points at, so touches have to pass through it.
    picture.blocksPointer = false;
    picture.Self().Add<Bobbing>(kTap, kTapSeconds);
    return hand;
}

void AddButtonIntroduction(Object& root, std::string name, const Object& hudButton, Sprite icon, Sprite picture,
                           TextId words, const std::function<void(Button& button)>& tapped) {
    constexpr int kOrder = 12;
    constexpr float kHighestCard = 230;
    constexpr float kUnderTheHand = 36;
    AddScreenCanvas(root, kOrder);
    Kit::AddDimmer(root);

    const Place cell = hudButton.Get<RectTransform>().GetPlace();
    // The copy takes over the HUD button's own cell, so that it appears exactly where the player
    // will find the real one.
    Button& copy = Kit::AddIconButton(root, std::move(name), cell, std::move(icon));

    // The button hangs from the top of the screen; the card keeps clear of it and of the hand below it.
    const float cardTop = std::max(kHighestCard, cell.size.y / 2 - cell.position.y + kUnderTheHand);
    // A button 60 high at -200 gives 30 + 200 + 36 = 266, which pushes the card down; at -100 the
    // sum is 166 and the card stays at 230.
    const Image& card = Kit::AddPanel(root, "card", Place::Top(0, cardTop, 440, 330));
    card.Self().Add<SpringUp>();
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    const Image& stage = Kit::AddStage(card, "stage", Place::TopBand(14, 140, 14));
    AddImage(stage, "picture", Place::Sized(146, 146), std::move(picture));
    AddLocalizedText(card, "text", Place::TopBand(162, 70, 22), std::move(words), Theme::Get().body.Sized(23));
    const ButtonParts open = Kit::AddButton(card, "open", Place::Bottom(0, 20, 220, 68), "");
    Localize(open.label, "LeaderBoardShowMe");
    // One thing to tap: the hand rests on the button's lower edge, below its word; the lit copy of the HUD's button is
    // the way in later.
    AddTutorialHand(AddRect(open.button, "spot", Place::Bottom(50, 5, 0, 0)), kOrder + 1);

    // Called here and not stored, once for each button and only after the whole card is built, so
    // `tapped` may refer to things that live no longer than this call.
    tapped(copy);
    tapped(open.button);
}

} // namespace Quillmont
