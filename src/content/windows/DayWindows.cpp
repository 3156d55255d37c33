/*
 * Builds the daily reward calendar, the rest view for the end of a day, a three-day reward panel
 * and the HUD's day button. The code lays out objects, stores references to them in the components
 * that run them and adds those components' methods as click handlers; empty texts and hidden marks
 * are left for the components to fill and show. Both reward views read the same authored list and
 * share one day card and one reward line. The calendar is handed over as a builder to the window
 * registry, while the rest view is registered and also built directly among the services.
 */
#include "content/windows/DayWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/day/DailyRewards.h"
#include "game/day/DayController.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {
namespace {

// Has to equal the number of entries under "days" in the reward data, or AuthoredRewards raises an
// error.
constexpr int kDays = 30;
constexpr size_t kColumns = 5;
constexpr Vec2 kSlot{88, 86};
constexpr float kSlotGap = 5;
// 30 days in 5 columns make 6 rows with 5 gaps between them: 6 * 86 + 5 * 5 = 541. The 6 and the 5
// are written out, so a change to kDays or kColumns has to be carried over here by hand.
constexpr float kGridHeight = 6 * kSlot.y + 5 * kSlotGap;
constexpr float kFooter = 108; ///< A caption over the buttons.
// The frame's trim is added on top, so the body keeps room for exactly the grid, one gap and the
// footer.
constexpr float kDailyHeight = Kit::kWindowTrim.y + kGridHeight + Kit::kGap + kFooter;
constexpr int kRestOrder = 40; ///< Over every window and the flying icons; under the notices and adverts.
constexpr int kThreeDaysOrder = 30;
constexpr Vec2 kThreeDaysSlot{120, 120};
constexpr Color kNight = Color::Hex(0x1F1B45);
constexpr Color kToday = Color::Hex(0xFFC933);
// Translucent white: laid over a whole card it pales the day without hiding its number and
// rewards.
constexpr Color kDone{1, 1, 1, 0.55f};

// Turns one day's entry in the data into a reward, which may hold several currencies. They keep
// the order of the data.
DailyReward RewardOf(const Data& day) {
    constexpr const char* kIcons[] = {"cash", "gem", "ticket"};
    DailyReward reward;
    for (const Data& item : day.Items()) {
        const RevenueType currency = EnumNamed<RevenueType>(item.Get<std::string>("currency"));
        // Money takes icon 0 and gems icon 1; whatever other currency the data names falls through
        // to the ticket icon.
        const size_t icon = currency == RevenueType::moneycurrency ? 0 : currency == RevenueType::gemcurrency ? 1 : 2;
        reward.Currency.push_back(
            {{NameOf(currency), Balance::GetCurrencyDefinition(currency), item.Get<int>("amount")},
             Sprite(kIcons[icon])});
    }
    return reward;
}

/// One reward line: the icon and, beside it, the amount.
void BuildRewardLine(Object& root) {
    // 88 - 8 = 80 wide, which is the width a calendar card leaves between its two margins of 4.
    // The icon takes 28 of it and the amount starts at 30, leaving 50 for the number.
    root.Add<RectTransform>().SetPlace(Place::Sized(kSlot.x - 8, 28));
    auto& line = root.Add<Icon>();
    line.icon = AddImage(root, "icon", Place::Left(0, 0, 28, 28));
    TextStyle amount = Theme::Get().name.Sized(18);
    amount.smallestSize = 16;
    line.amountText = AddText(root, "amount", Place::Fill(30, 0, 0, 0), "", amount.Fitted());
}

/// The look of a day: its card, its number, its reward lines and its done mark, hidden.
struct DayFace {
    // These point into the object tree, which owns the parts. The struct itself is just a bundle
    // for the caller to wire up and drop.
    Image& face;
    Text& day;
    Ref<Object> lines;
    Ref<Object> done;
};

// Both kinds of day card start here; the caller adds its own slot component to the face and gives
// it the other parts. The text and the reward column are still empty on return.
DayFace AddDayFace(UiParent parent, const std::string& name, Vec2 size) {
    const Theme& theme = Theme::Get();
    Image& face = AddShape(parent, name, Place::Sized(size.x, size.y), theme.row);
    Text& day = AddText(face, "day", Place::TopBand(3, 22, 4), "", theme.note.Sized(16).Fitted());
    // The day's number ends at 3 + 22 = 25, so the column starts just below it at 26.
    const Ref<Object> lines = AddColumn(face, "rewards", Place::Fill(4, 26, 4, 4), {.spacing = 2}).Self();
    Image& done = AddShape(face, "done", Place::Fill(), {.face = kDone, .radius = theme.row.radius});
    // The mark covers the entire card, so it and its tick let the pointer through; otherwise a
    // finished day's card could not be tapped.
    done.blocksPointer = false;
    AddImage(done, "tick", Place::Sized(46, 46), Sprite("check")).blocksPointer = false;
    return {face, day, lines, done.Self().Hide()};
}

// Adds one calendar day, counted from 1. The slot takes ownership of the reward.
RewardSlot& AddSlot(UiParent grid, int day, DailyReward reward) {
    const Theme& theme = Theme::Get();
    const DayFace parts = AddDayFace(grid, fmt::format("day{}", day), kSlot);
    Image& face = parts.face;
    auto& slot = face.Self().Add<RewardSlot>();
    slot.reward = std::move(reward);
    slot.button = Kit::MakeButton(face);
    slot.button->greysOut = false;
    Localize(parts.day, "DayNumber", fmt::format("XX{}", day));
    slot.lines = parts.lines;
    // A name and a builder, not a finished line: the column gets no children here, and the slot
    // has what it needs to make one line for each currency.
    slot.line = {"rewardLine", BuildRewardLine};
    // Reaches 3 beyond the card on each side, and its corner radius grows by the same 3 so that
    // the two curves stay parallel.
    slot.border = AddShape(face, "today", Place::Fill(-3),
                           {.face = kTransparent, .radius = theme.row.radius + 3, .outline = kToday, .outlineWidth = 5})
                      .Self()
                      .Hide();
    slot.redLine = parts.done;
    return slot;
}

// Reads the file afresh at each call, so each caller gets a list of its own that it may move from.
std::vector<DailyReward> AuthoredRewards() {
    std::vector<DailyReward> rewards;
    for (const Data& reward : Data::Load("data/DailyRewards.json")["days"].Items()) rewards.push_back(RewardOf(reward));
    // A list of the wrong length stops the build here, before a calendar with missing or surplus
    // days can be laid out.
    if (rewards.size() != kDays) Raise("the calendar has {} days, not {}", rewards.size(), kDays);
    return rewards;
}

void BuildDailyRewardsPopup(Object& root) {
    auto& popup = root.Add<DailyRewardsPopup>();
    const PopupFrame frame = AddPopupFrame(popup, WordIDs::DailyRewards, kDailyHeight);
    // It opens and closes while the game stands still, so it moves by its card alone, in real time.
    popup.animationIn = popup.animationOut = false;
    popup.enableEscape = false;
    popup.CloseBtn = frame.close.Self();

    const LayoutGroup& grid =
        AddGrid(frame.body, "calendar", Place::TopBand(0, kGridHeight), kColumns, {.spacing = kSlotGap});
    // The controller sits on the grid's own object, which makes it the parent of all the slots
    // added below.
    auto& calendar = grid.Self().Add<DailyRewardController>();
    popup.controller = calendar;
    int day = 0;
    // The count goes up before its use, so the first entry becomes day 1. The list is a temporary
    // that lives as long as the loop, hence each reward can be moved out of it.
    for (DailyReward& reward : AuthoredRewards()) AddSlot(grid, ++day, std::move(reward));

    // The claim button and the early row both stand in this band and would overlap, so they are
    // meant to be shown in turn. The controller holds the parts of both.
    const Place footer = Place::BottomBand(0, kFooter);
    const ButtonParts claim = Kit::AddButton(frame.body, "claim", Place::Bottom(0, 12, 280, 80), "", Tone::Green);
    Localize(claim.label, WordIDs::Claim);
    claim.button.onClickAuthored.Add(calendar, &DailyRewardController::ClaimReward);
    // The popup keeps the button component, the controller the object that carries it; both lead
    // to the same button.
    popup.ClaimBtn = claim.button;
    calendar.claimBtn = claim.face.Self();

    RectTransform& early = AddRect(frame.body, "early", footer);
    early.SetMirroring(Mirroring::WithLanguage);
    const TextStyle caption = Theme::Get().note.Sized(17).Fitted();
    // The counter's top is 6 + 64 = 70 above the footer's bottom and its caption reaches 32
    // higher, to 102. The buttons opposite are 76 high with a caption reaching 26 higher, also
    // 102, so the two captions stand on one line. Change these numbers together.
    const Image& left = AddShape(early, "playLeft", Place::BottomLeft(0, 6, 190, 64), Theme::Get().counter);
    // Each caption goes with what it speaks of, which only the early mode shows.
    AddLocalizedText(left, "readyIn", Place::Top(0, -32, 190, 24), "DailyReadyIn", caption);
    AddImage(left, "clock", Place::Left(4, 0, 40, 40), Sprite("clock"));
    auto& remaining = left.Self().Add<ShowRemainingTime>();
    remaining.timerText = AddText(left, "time", Place::Fill(48, 4, 8, 4), "", Theme::Get().price.Fitted());
    calendar.showTime = remaining;
    RectTransform& buttons = AddRect(early, "next", Place::BottomRight(0, 0, 262, 76));
    AddLocalizedText(buttons, "now", Place::Top(0, -26, 262, 24), "DailyTakeNow", caption);
    MyButton& advert = AddAdButton(buttons, "advert", Place::Left(0, 0, 126, 76));
    advert.button->onClickAuthored.Add(calendar, &DailyRewardController::NextRewardByAds);
    MyButton& ticket = AddTicketButton(buttons, "ticket", Place::Right(0, 0, 126, 76));
    ticket.button->onClickAuthored.Add(calendar, &DailyRewardController::NextRewardByTicket);
    // The row and not a single button: hiding it takes the advert, the ticket and their caption
    // away together.
    calendar.adsBtn = buttons.Self();

    calendar.closeBtn = frame.close;
    calendar.cAnim = AddCurrencyAnim(popup);
    // The flying icons end at the office's own positions, so an office has to exist by the time
    // this window is built.
    OfficeModel& office = CurrentOffice();
    calendar.moneyTarget = office.cashPos;
    calendar.gemTarget = office.gemPos;
    calendar.ticketTarget = office.ticketPos;
}

/// The clouds drift together over the day that has ended, and part on the next one.
void AddClouds(UiParent parent, DayFinisherPopup& view) {
    RectTransform& clouds = AddRect(parent, "clouds", Place::Top(0, 92, 340, 150));
    // The clip moves them towards each other, whichever way the card reads.
    clouds.SetMirroring(Mirroring::Never);
    clouds.Self().SetActive(true);
    // Each cloud starts 60 outside its edge of the 340 wide area: the left one spans -60 to 90,
    // the right one 250 to 400, which leaves 160 open between them.
    for (const auto& [name, place] : {std::pair("cloudLeft", Place::Left(-60, 10, 150, 118)),
                                      std::pair("cloudRight", Place::Right(-60, -8, 150, 118))}) {
        Image& cloud = AddImage(clouds, name, place, Sprite("cloud"));
        cloud.blocksPointer = false;
    }
    auto& animator = clouds.Self().Add<Animator>("clouds");
    // Runs on real time, so the clouds keep moving while the game's clock is stopped.
    animator.unscaledTime = true;
    clouds.Self().Add<CloudAnimationController>().view = view;
}

// Makes its own canvas, background and card in place of the common popup frame. AddDay calls it
// directly too, so it must not count on anything the window registry would set up.
void BuildRestView(Object& root) {
    auto& view = root.Add<DayFinisherPopup>();
    AddScreenCanvas(root, kRestOrder);
    view.animationIn = view.animationOut = false;
    view.enableEscape = false;
    const Theme& theme = Theme::Get();
    // The whole screen, so nothing behind it takes a tap.
    Image& night = AddShape(root, "night", Place::Fill(-2), {.face = kNight.WithAlpha(0.9f)});
    view.night = night.Self().Add<DayNightChanger>();
    // The changer works on the very panel it sits on.
    view.night->_lightingPanel = night;

    Image& card = Kit::AddPanel(root, "card", Place::Center(0, 30, 440, 560));
    view.panel = card.Self();
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    AddImage(card, "moon", Place::TopRight(-22, -26, 72, 72), Sprite("moon"));
    AddLocalizedText(card, "heading", Place::TopBand(22, 44, 70), "RestTitle", theme.heading);

    Image& day = AddShape(card, "day", Place::Top(0, 100, 170, 140), theme.well);
    AddLocalizedText(day, "word", Place::TopBand(8, 30, 6), "RestDay", theme.name.Sized(22));
    view.title = AddText(day, "number", Place::Fill(6, 36, 6, 6), "", theme.title.Sized(64).Fitted());
    view._TickImage = AddImage(day, "tick", Place::BottomRight(-10, -10, 64, 64), Sprite("check")).Self();
    // Added after the day card, so that the clouds come over it: they span 92 to 242 from the top,
    // the card 100 to 240.
    AddClouds(card, view);

    AddLocalizedText(card, "words", Place::TopBand(262, 64, 26), "GreatJobComeBackTomarrow", theme.body.Sized(22));
    Image& border = AddShape(card, "timer", Place::Top(0, 340, 300, 66), theme.counter);
    view._timerBorder = border.Self();
    AddImage(border, "clock", Place::Left(8, 0, 46, 46), Sprite("clock"));
    view.timer = AddText(border, "time", Place::Fill(60, 4, 12, 4), "", theme.price.Sized(34).Fitted());

    const ButtonParts skip = Kit::AddButton(card, "skip", Place::Bottom(0, 24, 300, 78), "", Tone::Blue, Sprite("ad"));
    Localize(skip.label, "WorkNow");
    skip.button.onClickAuthored.Add(view, &DayFinisherPopup::Ad_Btn);
    view.adBtn = skip.button;
}

// Shows the view with a made-up wait of 33907 seconds, that is 9 hours, 25 minutes and 7 seconds,
// with no running day needed.
void FillRestSample(DayFinisherPopup& view) {
    view.FillPopup(DateTimeFromPhone::GetReadableTime(9 * 3600 + 25 * 60 + 7));
}

} // namespace

void RegisterDayWindows() {
    RegisterWindow<DailyRewardsPopup>(WindowType::DailyRewardsPopup, BuildDailyRewardsPopup);
    RegisterWindow<DayFinisherPopup>(WindowType::DayFinisherPopUp, BuildRestView, FillRestSample);
}

// The controller, its time data and the grant share one object. The rest view is a child, so that
// it can be switched off without stopping them.
void AddDay(Object& services) {
    Object& root = services.AddChild("day");
    auto& day = root.Add<DayController>();
    day._dayTimeData = root.Add<DayTimeData>();
    root.Add<DailyRewardsGrant>();
    Object& rest = root.AddChild("rest");
    BuildRestView(rest);
    // Looks up the component that BuildRestView has just added, so it has to come after that call.
    day.DayFinisherPopup = rest.Get<DayFinisherPopup>();
    rest.SetActive(false);
}

void BuildThreeDayPanel(Object& root) {
    AddScreenCanvas(root, kThreeDaysOrder);
    auto& panel = root.Add<NewDailyRewardPopup>();
    // The panel keeps the whole list, and its three slots get no reward of their own, unlike the
    // calendar's, since the days they stand for move on.
    panel.rewards = AuthoredRewards();
    Image& card = Kit::AddPanel(root, "card", Place::Center(0, 0, 440, 330));
    AddLocalizedText(card, "heading", Place::TopBand(18, 44, 24), WordIDs::DailyRewards, Theme::Get().heading);
    // Three cards and two gaps: 3 * 120 + 2 * 12 = 384, within the card's 440.
    RectTransform& days =
        AddRow(card, "days", Place::Top(0, 76, 3 * kThreeDaysSlot.x + 2 * 12, kThreeDaysSlot.y), {.spacing = 12})
            .Rect();
    days.SetMirroring(Mirroring::WithLanguage);
    // The names serve the object tree alone. What counts is the order, which the slots list keeps:
    // index 0 is yesterday, 1 today and 2 tomorrow.
    for (const char* name : {"yesterday", "today", "tomorrow"}) {
        const DayFace parts = AddDayFace(days, name, kThreeDaysSlot);
        auto& slot = parts.face.Self().Add<DailyRewardSlot>();
        slot.dayText = parts.day;
        slot.lines = parts.lines;
        slot.line = {"rewardLine", BuildRewardLine};
        slot.redLine = parts.done;
        panel.slots.emplace_back(slot);
    }
    MyButton& advert = AddAdButton(card, "advert", Place::Bottom(0, 22, 180, 76));
    advert.button->onClickAuthored.Add(panel, &NewDailyRewardPopup::NextRewardByAds);
    panel.adsBtn = advert.Self();
    panel.cAnim = AddCurrencyAnim(root);
    OfficeModel& office = CurrentOffice();
    panel.moneyTarget = office.cashPos;
    panel.gemTarget = office.gemPos;
    panel.ticketTarget = office.ticketPos;
}

void AddDailyStatus(Object& sceneRoot, MainPanel& hud, const Place& place) {
    const Theme& theme = Theme::Get();
    Button& button = Kit::AddIconButton(hud.allBtns, "daily", place, Sprite("calendar"));
    button.Self().Add<MarkerObstacle>();
    hud.dailyBtn = button.Self();
    auto& status = button.Self().Add<DailyRewardsStatus>();
    button.onClickAuthored.Add(status, &DailyRewardsStatus::DailyRewardButton);

    // On the button's top and bottom rims, within the column: beside it they would cover the world there. Edge markers
    // keep off them as they do off the button.
    Image& day = AddShape(button, "dayPill", Place::Top(0, -kDailyPillOverhang, 64, 22), theme.counter);
    // Of the pill's height of 22, 14 stand out and 8 lap over the button. Taps on that strip have
    // to pass through to the button below.
    day.blocksPointer = false;
    day.Self().Add<MarkerObstacle>();
    status.dayNumtxt = AddText(day, "day", Place::Fill(4, 1, 4, 1), "", theme.tag.Sized(15).Fitted());
    Image& ready = AddShape(button, "ready", Place::Bottom(0, -kDailyPillOverhang, 64, 22), theme.counter);
    ready.blocksPointer = false;
    ready.Self().Add<MarkerObstacle>();
    status.timerText = AddText(ready, "text", Place::Fill(4, 1, 4, 1), "", theme.price.Sized(15).Fitted());
    // Starts hidden; the status gets the pill as well as its text, so it can show the two
    // together.
    status.timerPill = ready.Self().Hide();

    Object& lead = sceneRoot.AddChild("dailyIntroduction");
    // The introduction shows a copy of the button, which needs the click handler added anew. The
    // lambda refers to the status component on the HUD button, not to a local, so the reference
    // outlasts this function.
    AddButtonIntroduction(
        lead, "daily", button.Self(), Sprite("calendar"), Sprite("gift"), "DailyTutDesc",
        [&status](Button& copy) { copy.onClickAuthored.Add(status, &DailyRewardsStatus::DailyRewardButton); });
    status.blocker = lead.Hide();
}

} // namespace Quillmont
