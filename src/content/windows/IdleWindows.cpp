/*
 * Builds the window of one map building and the window that lists the idle income of all offices,
 * and registers both. They share AddUpgrade, which makes an OfficeUpgradeView with two figures and
 * its payment buttons, in sizes given by UpgradeLook. Each builder stores the parts it makes in
 * its popup or row component, which works on them afterwards. The income window makes one row for
 * each office in the map data, and its height follows from their number.
 */
#include "content/windows/IdleWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/idle/OfficePropertiesPopup.h"
#include "game/idle/OfficeUpgradeView.h"
#include "game/idle/PassiveIncomeController.h"
#include "game/idle/PassiveIncomePopup.h"

namespace Quillmont {
namespace {

constexpr Vec2 kPriceButton{132, 80};
constexpr int kHandOrder = 11;

/// How big the parts of a building's step are drawn, in the building window and in a row of the other.
struct UpgradeLook {
    float line;  ///< The height of a figure's line, and of its icon.
    Vec2 button; ///< Of a price button.
};

TextStyle Leading(const TextStyle& style) {
    return style.Aligned(TextAlign::Start);
}

/// One line: an icon, what the figure is, and at the far end the figure.
Text& AddFigure(UiParent parent, std::string name, const Place& place, TextId label, Sprite icon, float height) {
    const Theme& theme = Theme::Get();
    const RectTransform& line = AddRect(parent, std::move(name), place);
    AddImage(line, "icon", Place::Left(0, 0, height, height), std::move(icon));
    // The text is 0.62 of the line's height but never below 16: a line of 30 gives 18.6, while one
    // of 20 would give 12.4 and so gets 16.
    const float size = std::max(16.0f, height * 0.62f);
    // The label and the value share one rectangle and are only aligned to opposite ends, so a long
    // label and a long value can meet. Only the value is returned, as it is the part that changes.
    AddLocalizedText(line, "label", Place::Fill(height + 6, 0, 0, 0), std::move(label),
                     Leading(theme.note.Sized(size)));
    return AddText(line, "value", Place::Fill(height + 6, 0, 0, 0), "0",
                   theme.name.Sized(size).Aligned(TextAlign::End));
}

/// The step's figures, one under the other from `top`, and the buttons that raise it on `actions`.
OfficeUpgradeView& AddUpgrade(Object& host, UiParent figures, float top, UiParent actions, const UpgradeLook& look) {
    const Theme& theme = Theme::Get();
    auto& view = host.Add<OfficeUpgradeView>();
    // The second figure begins 4 below the first. With a top of 46 and lines of 30 they stand at
    // 46 and 80 and end at 110; on the building's card of 218 the buttons begin at 218 - 12 - 80 =
    // 126.
    view.addedValue =
        AddFigure(figures, "added", Place::TopBand(top, look.line), "IdleEveryStep", Sprite("cash"), look.line);
    view.capacityValue = AddFigure(figures, "capacity", Place::TopBand(top + look.line + 4, look.line), "IdleHolds",
                                   Sprite("suitcase"), look.line);
    const Place place = Place::Sized(look.button.x, look.button.y);
    MyButton& gems = AddGemButton(actions, "gems", place);
    // The three buttons run the same method and differ only in the word they pass, which must stay
    // one that UpgradeButtonsOnClicked knows. The lambdas hold the view by reference, so it has to
    // live as long as they can be called.
    gems.button->onClickAuthored.Add(view, [&view] { view.UpgradeButtonsOnClicked("Gems"); });
    view.buttonHighlighter = gems.Self().Add<ButtonHighlighter>();
    view.gemNum = gems._textobject;
    view.upgradeBtnWithGem = gems;
    MyButton& ticket = AddTicketButton(actions, "ticket", place);
    ticket.button->onClickAuthored.Add(view, [&view] { view.UpgradeButtonsOnClicked("Tickets"); });
    view.ticketBtn = ticket;
    MyButton& advert = AddAdButton(actions, "advert", place);
    advert.button->onClickAuthored.Add(view, [&view] { view.UpgradeButtonsOnClicked("Ads"); });
    view.upgradeBtnWithAds = advert;
    // The plate for a finished building is as large as a button and stands in the same row. It
    // starts hidden, and the view holds it along with the buttons, so it can show the one in place
    // of the others.
    const Image& plate = AddShape(actions, "max", place, theme.BarShape(Tone::Yellow));
    AddImage(plate, "crown", Place::Left(8, 2, look.button.y * 0.5f, look.button.y * 0.5f), Sprite("crown"));
    AddLocalizedText(plate, "label", Place::Fill(look.button.y * 0.5f + 10, 2, 8, 4), "MaxedOut",
                     theme.LabelOn(Tone::Yellow));
    view.max = plate.Self().Hide();
    return view;
}

void BuildOfficePropertiesPopup(Object& root) {
    const Theme& theme = Theme::Get();
    auto& popup = root.Add<OfficePropertiesPopup>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 530);
    // The title is the building's map name itself, which its step is stored under.
    popup.title = frame.title.Self().Get<Text>();
    frame.title.SetEnabled(false);
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(4, 130));
    popup.icon = AddImage(stage, "icon", Place::Sized(112, 112));

    const Image& card = AddShape(frame.body, "card", Place::TopBand(146, 218), theme.row);
    AddLocalizedText(card, "heading", Place::TopBand(8, 30, 16), "IdleRaise", theme.name);
    const RectTransform& figures = AddRect(card, "figures", Place::Fill(24, 0, 24, 0));
    const LayoutGroup& actions = AddRow(card, "actions", Place::BottomBand(12, kPriceButton.y, 16), {.spacing = 12});
    // The view sits on the popup's own object, while its figures and buttons hang on the card. In
    // the income rows it sits on each card, so every office has a view of its own.
    popup.upgrade = AddUpgrade(popup.Self(), figures, 46, actions, {.line = 30, .button = kPriceButton});

    const Place bottom = Place::Bottom(0, 6, 260, 72);
    MyButton& travel = AddPlainButton(frame.body, "travel", bottom, "BuildingGoThere", Tone::Green, Sprite("map"));
    travel.button->onClickAuthored.Add(popup, &OfficePropertiesPopup::Travel);
    popup.travelBtn = travel.button;
    popup.handObj = AddTutorialHand(travel, kHandOrder);
    // This notice takes the same strip as the travel button, 72 high and 6 from the bottom. It
    // starts hidden, and only one of the two should be shown at a time.
    popup.comingSoon =
        AddLocalizedText(frame.body, "soon", Place::BottomBand(6, 72, 20), "BuildingComingSoon", theme.body)
            .Self()
            .Hide();
}

void FillBuildingSample(OfficePropertiesPopup& popup) {
    // The result is dereferenced untested, so the map data must contain a building called "tokyo".
    OfficeBuildingProperties& tokyo = *OfficeMapData::Load().GetBuilding("tokyo");
    popup.InitData(tokyo, nullptr);
    // This takes no building as an argument, so InitData has to come first.
    popup.SetUpgradeData();
}

// Within a card the details are 176 - 12 = 164 high. The figures stand at 34 and 68 and end at 98,
// and the buttons, 60 high at the bottom, begin at 104. A lower row would push them into each
// other.
constexpr float kRowHeight = 176;
constexpr float kPurseWidth = 150;

OfficePassiveIncomeUI& AddIncomeRow(PassiveIncomePopup& popup, const LayoutGroup& rows, int office) {
    const Theme& theme = Theme::Get();
    const Image& card = AddShape(rows, fmt::format("office{}", office), Place::TopBand(0, kRowHeight), theme.row);
    auto& row = card.Self().Add<OfficePassiveIncomeUI>();
    row.officeIndex = office;
    // The margin at the far end is the purse's 150 plus 16: 8 between the purse and the card's
    // edge, and 8 between the details and the purse.
    const RectTransform& left = AddRect(card, "details", Place::Fill(10, 6, kPurseWidth + 16, 6));
    row.officeTitle = AddText(left, "title", Place::TopBand(0, 30), "", Leading(theme.name));
    const LayoutGroup& actions = AddRow(left, "actions", Place::BottomBand(0, 60), {.spacing = 8});
    row.upgrade = AddUpgrade(card.Self(), left, 34, actions, {.line = 30, .button = {120, 60}});

    // A column at the far end, as high as the row less its margins.
    const Place column{.anchorMin{1, 0}, .anchorMax{1, 1}, .pivot{1, 0.5f}, .position{-8, 0}, .size{kPurseWidth, -16}};
    const Image& purse = AddShape(card, "purse", column, theme.well);
    AddImage(purse, "icon", Place::Top(0, 10, 44, 44), Sprite("cash"));
    row.moneyAmount = AddText(purse, "amount", Place::TopBand(58, 30, 4), "$ 0", theme.name.Fitted());
    row.moneyInitPos = purse.Self();
    MyButton& collect = AddPlainButton(purse, "collect", Place::BottomBand(8, 52, 8), "Collect", Tone::Yellow);
    // The office is captured by value because the parameter is gone when the click comes; the
    // popup is captured by reference and must outlive the button's calls.
    collect.button->onClickAuthored.Add(popup, [&popup, office] { popup.TapToEarn(office); });
    return row;
}

void BuildPassiveIncomePopup(Object& root) {
    auto& popup = root.Add<PassiveIncomePopup>();
    const int offices = int(OfficeMapData::Load().offices.size());
    // A window's height less its trim is its body, so this is the height of a window with no rows.
    popup.emptyHeight = Kit::kWindowTrim.y;
    // The pitch is a row and the gap after it, so its 8 must match the spacing of the column
    // below. Three offices give 62 + 3 * 184 = 614, with the gap after the last row counted too.
    popup.rowPitch = kRowHeight + 8;
    const PopupFrame frame = AddPopupFrame(popup, "PassiveIncome", popup.emptyHeight + float(offices) * popup.rowPitch);
    // The window grows by its own scale, so its card, built at the common size, stands in a holder that is that much
    // smaller: its ribbon, close button and rows end as large as every other window's.
    RectTransform& holder = AddRect(root, "grown", Place::Sized(0, 0));
    // The holder takes over the card's position and the card goes to zero inside it, so the card
    // stays where it was. The position is cleared before the change of parent because that change
    // keeps the local pose.
    holder.SetAnchoredPosition(frame.panel.AnchoredPosition());
    frame.panel.SetAnchoredPosition({0, 0});
    frame.panel.Self().SetParent(holder.Self(), Keep::LocalPose);
    // The inverse scale cancels the holder's growth: were the grown scale 1.25, the card would be
    // at 0.8, and 1.25 * 0.8 = 1. Hence popup.panel is the holder and popup.card the frame within
    // it.
    frame.panel.Self().SetLocalScale(1 / PassiveIncomePopup::kGrownScale);
    popup.panel = holder.Self();
    popup.card = frame.panel;
    const LayoutGroup& rows = AddColumn(frame.body, "rows", Place::Fill(), {.spacing = 8, .alignment{0.5f, 1}});
    for (int office = 0; office < offices; ++office) {
        // Rows are added in office order, so the index in this list equals the row's officeIndex.
        popup.officePassiveIncomeUIs.emplace_back(AddIncomeRow(popup, rows, office));
    }
    popup.cAnim = AddCurrencyAnim(popup);
}

} // namespace

void RegisterIdleWindows() {
    RegisterWindow<OfficePropertiesPopup>(WindowType::OfficePropertiesPopUp, BuildOfficePropertiesPopup,
                                          FillBuildingSample);
    RegisterWindow(WindowType::PassiveIncomePopup, BuildPassiveIncomePopup);
}

} // namespace Quillmont
