/*
 * Builds the locker room window: three tabs with pages of skin cells, a stage with one figure per
 * role, and a foot where the buy and wear buttons share a single place. The pages are made from
 * data/Skins.json, and the cells land in the popup's list for their role. Once all tabs exist,
 * each is told of the others' pages and markers, so that one can take over from another. The first
 * page is then shown, and the tutorial hands are attached to parts that must exist by that time.
 */
#include "content/windows/LockerWindow.h"

#include <algorithm>

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/localization/LocalizationComponents.h"
#include "game/skins/LockerroomPopup.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 770;
constexpr float kWidth = Kit::kWindowWidth - Kit::kWindowTrim.x;
constexpr float kTabHeight = 58;
constexpr float kStageTop = kTabHeight + Kit::kGap;
constexpr float kStageHeight = 206;
constexpr float kPageTop = kStageTop + kStageHeight + Kit::kGap;
constexpr float kCellHeight = 154;
constexpr float kButtonHeight = 74;
constexpr size_t kColumns = 3;
constexpr float kHeadingHeight = 40;
constexpr int kHandOrder = 13;

constexpr float CellWidth() {
    return (kWidth - Kit::kGap * float(kColumns - 1)) / float(kColumns);
}

/// A skin cell, three to a row; the rows of a page shared by several roles leave room above them for the roles' names.
/// A cell taller than usual shows its figure larger, over the same price.
LockerItem& AddCell(UiParent page, size_t index, SkinType type, bool shared, float height) {
    const Theme& theme = Theme::Get();
    const float x = float(index % kColumns) * (CellWidth() + Kit::kGap);
    const float heading = shared ? kHeadingHeight : 0;
    // Every row of a shared page is pushed down by its own heading band, so the first row starts
    // at 40 and the second another height + gap + 40 below it. AddTab places the headings by the
    // same sum, so change both together.
    const float y = heading + float(index / kColumns) * (height + Kit::kGap + heading);
    Image& face =
        AddShape(page, fmt::format("skin{}", index + 1), Place::TopLeft(x, y, CellWidth(), height), theme.row);
    auto& cell = face.Self().Add<LockerItem>();
    cell.type = type;
    cell.backIcon = face;
    cell.backColours = {theme.row.face, Color::Hex(0xFFF0B8), Color::Hex(0xEAF6FF)};
    cell.btn = Kit::MakeButton(face);
    cell.btn->onClickAuthored.Add(cell, &LockerItem::ClickPack);
    constexpr float kIcon = 104;
    constexpr float kUnderIcon = kCellHeight - 4 - kIcon; // The price's band.
    // The width caps the icon in a tall cell. At the usual height of 154 the price's band takes
    // 154 - 4 - 104 = 46, which leaves an icon of at most 104.
    const float icon = std::min(CellWidth() - 12, height - 4 - kUnderIcon);
    // Centres the icon in the room above the price, but at least 4 from the top: at height 154 the
    // sum gives 2 for an icon of 104, so 4 applies.
    const float iconTop = std::max(4.0f, (height - kUnderIcon - icon) / 2);
    cell.icon = AddImage(face, "icon", Place::Top(0, iconTop, icon, icon));
    cell.tutPoint = AddRect(*cell.icon, "tutPoint", Place::Bottom(20, -16, 0, 0)).Self();

    Image& price = AddShape(face, "price", Place::Bottom(0, 8, 124, 36), theme.counter);
    cell.typeImage = AddImage(price, "icon", Place::Left(-8, 0, 38, 38), Sprite("cash"));
    cell.typeSprites = {Sprite("cash"), Sprite("ticket"), Sprite("gem"), Sprite("ad")};
    cell.cost = AddText(price, "amount", Place::Fill(32, 2, 8, 2), "", theme.price.Sized(21).Fitted());
    cell.advertTxt =
        AddLocalizedText(price, "free", Place::Fill(32, 2, 8, 2), "Free", theme.price.Sized(21).Fitted()).Self().Hide();

    const Image& owned = AddShape(face, "owned", Place::TopRight(6, 6, 34, 34), theme.BarShape(Tone::Blue));
    AddImage(owned, "tick", Place::Fill(6), Sprite("check"));
    // The names are close: selectImage is the tick of an owned skin, while selectedImage is the
    // banner of the worn one, which lies over the price.
    cell.selectImage = owned.Self();
    const Image& worn = AddShape(face, "worn", Place::Bottom(0, 8, 124, 36), theme.ButtonShape(Tone::Orange));
    AddLocalizedText(worn, "label", Place::Fill(8, 2, 8, 2), "LockerWorn", theme.tag.Sized(19).Fitted());
    cell.selectedImage = worn.Self();

    // The cover takes the tap, so that a locked skin cannot be picked.
    Image& cover = AddShape(face, "lock", Place::Fill(), {.face = Color{0.18f, 0.19f, 0.34f, 0.55f}, .radius = 20});
    AddImage(cover, "padlock", Place::Center(0, -8, 56, 56), Sprite("lock"));
    Kit::MakeButton(cover).onClickAuthored.Add(cell, &LockerItem::LockClick);
    cell.lockObj = cover.Self();
    return cell;
}

// These are keys of data/Skins.json, spelled as the lookup needs them. Any role besides the first
// three falls through to madeList, just as AddTab puts its cells in maidSkinList.
const char* ListOf(SkinType role) {
    return role == SkinType::Manager  ? "managerList"
           : role == SkinType::Helper ? "helperList"
           : role == SkinType::Waiter ? "waiterList"
                                      : "madeList";
}

/// A role's tab and the page of cells that it shows.
CharacterSkinButton& AddTab(LockerroomPopup& popup, UiParent tabs, UiParent body, SkinType type, TextId label,
                            std::initializer_list<SkinType> roles) {
    // The same as CellWidth(), so each tab stands over a column of cells.
    const float width = (kWidth - Kit::kGap * 2) / 3;
    const TabParts parts = Kit::AddTab(tabs, fmt::format("tab{}", NameOf(type)), Place::Sized(width, kTabHeight), "");
    parts.label.SetStyle(parts.label.Style().Fitted());
    Localize(parts.label, std::move(label));
    auto& tab = parts.button.Self().Add<CharacterSkinButton>();
    tab.type = type;
    tab.selected = parts.selected;
    parts.button.onClickAuthored.Add(tab, &CharacterSkinButton::NextCharacter);

    // The 90 left free at the bottom hold the foot buttons, which reach up to 2 + 74 = 76.
    const RectTransform& page = AddRect(body, fmt::format("page{}", NameOf(type)), Place::Fill(0, kPageTop, 0, 90));
    tab.skinPanel = page.Self();
    const Data& skins = Data::Load("data/Skins.json");
    // A page shared by several roles names above each role's cells whom they dress.
    const bool shared = roles.size() > 1;
    // Counted over all roles first, because the cells of a page share one height, which must be
    // known before the first is made.
    size_t total = 0;
    for (const SkinType role : roles) total += skins[ListOf(role)].Items().size();
    // A shared page of one row fills the height that two rows take on the other pages, so that its foot is not left
    // empty down to the button's row.
    const float height = shared && total <= kColumns ? 2 * kCellHeight + Kit::kGap - kHeadingHeight : kCellHeight;
    // Runs on from one role to the next, so a role can start beside the one before it. With one
    // waiter and two maids, the waiter takes column 0 and the maids columns 1 and 2.
    size_t index = 0;
    for (const SkinType role : roles) {
        const char* list = ListOf(role);
        auto& cells = role == SkinType::Manager  ? popup.managerSkinList
                      : role == SkinType::Helper ? popup.helperSkinList
                      : role == SkinType::Waiter ? popup.waitressSkinList
                                                 : popup.maidSkinList;
        const size_t count = skins[list].Items().size();
        if (shared && count > 0) {
            // The heading spans only the cells that its role has in the row where it starts: two
            // maids starting in column 1 give min(2, 3 - 1) = 2 columns.
            const size_t span = std::min(count, kColumns - index % kColumns);
            const float x = float(index % kColumns) * (CellWidth() + Kit::kGap);
            const float y = float(index / kColumns) * (height + Kit::kGap + kHeadingHeight);
            AddLocalizedText(
                page, fmt::format("heading{}", NameOf(role)),
                Place::TopLeft(x + 6, y, float(span) * (CellWidth() + Kit::kGap) - Kit::kGap - 6, kHeadingHeight),
                role == SkinType::Waiter ? "LockerWaiter" : "LockerMaid",
                Theme::Get().name.Aligned(TextAlign::Start).Fitted());
        }
        for (size_t i = 0; i < count; ++i) cells.emplace_back(AddCell(page, index++, role, shared, height));
    }
    return tab;
}

/// One figure per role on the stage, each wearing the skin looked at. They stand above the name, on the floor.
template <typename Preview>
void AddFigure(SkinObjectController& stage, SkinType type) {
    // The figure ends 2 + 158 = 160 down the stage, just above the name plate, whose top is at 206
    // - 6 - 38 = 162.
    Image& figure = AddImage(stage, fmt::format("figure{}", NameOf(type)), Place::Top(0, 2, 158, 158));
    figure.Self().Add<SkinObj>().type = type;
    figure.Self().Add<Preview>().mesh = figure;
    stage.skinObjectList.emplace_back(figure.Self());
}

void AddStageFigures(LockerroomPopup& popup, const Image& area) {
    auto& stage = area.Self().Add<SkinObjectController>();
    AddFigure<ManagerSkinSelected>(stage, SkinType::Manager);
    AddFigure<HelperSkinSelected>(stage, SkinType::Helper);
    AddFigure<WaiterSkinSelected>(stage, SkinType::Waiter);
    AddFigure<MaideSkinSelected>(stage, SkinType::Maide);
    popup.stage = stage;
}

void BuildLockerroomPopup(Object& root) {
    auto& popup = root.Add<LockerroomPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "Locker", kHeight);
    // Handlers that the popup already has on the close button are taken off first, so that a tap
    // runs ClosePopup alone.
    frame.close.onClickAuthored.RemoveAllOf(popup);
    frame.close.onClickAuthored.Add(popup, &LockerroomPopup::ClosePopup);
    popup.closeBtn = frame.close;

    const Theme& theme = Theme::Get();
    const LayoutGroup& tabs =
        AddRow(frame.body, "tabs", Place::TopBand(0, kTabHeight), {.spacing = Kit::kGap, .alignment{0.5f, 0.5f}});
    // The code below relies on this order through all[0], all[1] and all[2]. A braced list is
    // evaluated left to right, so the tabs are also added to the row in this order.
    std::vector<CharacterSkinButton*> all{
        &AddTab(popup, tabs, frame.body, SkinType::Manager, "Manager", {SkinType::Manager}),
        &AddTab(popup, tabs, frame.body, SkinType::Helper, "Helpers", {SkinType::Helper}),
        &AddTab(popup, tabs, frame.body, SkinType::Waiter, "LockerStaffTab", {SkinType::Waiter, SkinType::Maide}),
    };
    popup.managerIcon = all[0]->Self();
    popup.helperIcon = all[1]->Self();
    popup.waiterIcon = all[2]->Self();

    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(kStageTop, kStageHeight));
    AddStageFigures(popup, stage);
    const Image& name = AddShape(stage, "name", Place::Bottom(0, 6, 280, 38), theme.counter);
    popup.skinNamePanel = name.Self();
    popup.skinName = AddLocalizedText(name, "text", Place::Fill(12, 2, 12, 2), "Empty", theme.tag.Sized(22).Fitted());

    // Five buttons and the slot share this place, so they cover each other unless one is shown at
    // a time.
    const Place foot = Place::Bottom(0, 2, 240, kButtonHeight);
    ButtonSlot& slot = AddButtonSlot(frame.body, foot, "LockerPick");
    MyButton& cash = AddCashButton(frame.body, "buyCash", foot);
    MyButton& gem = AddGemButton(frame.body, "buyGem", foot);
    MyButton& ticket = AddTicketButton(frame.body, "buyTicket", foot);
    MyButton& advert = AddAdButton(frame.body, "buyAdvert", foot);
    MyButton& wear = AddPlainButton(frame.body, "wear", foot, "LockerWear", Tone::Blue);
    // One handler serves all four, and it is not told which button was tapped.
    for (MyButton* buy : {&cash, &gem, &ticket, &advert})
        buy->button->onClickAuthored.Add(popup, &LockerroomPopup::BuySkinBtnClick);
    wear.button->onClickAuthored.Add(popup, &LockerroomPopup::ChangeSkin);
    for (MyButton* button : {&cash, &gem, &ticket, &advert, &wear}) slot.buttons.emplace_back(button->button->Self());
    popup.buySkinWithCashBtn = cash.button;
    popup.buySkinWithGemBtn = gem.button;
    popup.buySkinWithTicketBtn = ticket.button;
    popup.buySkinWithADBtn = advert.button;
    popup.selectSkinBtn = wear.button;
    popup.cashPriceTxt = cash._text;
    popup.gemPriceTxt = gem._text;
    popup.ticketPriceTxt = ticket._text;
    popup.cashButtonHighlighter = cash.Self().Add<ButtonHighlighter>();
    popup.gemButtonHighlighter = gem.Self().Add<ButtonHighlighter>();

    // Needs all three tabs. The manager's tab, for example, gets the pages and markers of the
    // helper and staff tabs. Each page is hidden here, and the first is shown again after the
    // loop.
    for (CharacterSkinButton* tab : all) {
        for (CharacterSkinButton* other : all) {
            if (other == tab) continue;
            tab->otherPages.push_back(other->skinPanel);
            tab->otherTabsSelected.push_back(other->selected);
        }
        tab->skinPanel->Hide();
    }
    all[0]->skinPanel->Show();
    all[0]->selected->Show();

    // The introduction's hands rest on the lower edges, below the words.
    popup.hand2 = AddTutorialHand(AddRect(*popup.managerIcon, "spot", Place::Bottom(30, 8, 0, 0)), kHandOrder);
    // Needs at least one manager skin, as the hand is attached to the first cell.
    popup.hand = AddTutorialHand(*popup.managerSkinList.at(0)->tutPoint, kHandOrder);
    popup.buyHand = AddTutorialHand(AddRect(*cash.button, "spot", Place::Bottom(50, 5, 0, 0)), kHandOrder);
}

} // namespace

void RegisterLockerWindow() {
    RegisterWindow<LockerroomPopup>(WindowType::LockerRoomPopUp, BuildLockerroomPopup);
}

} // namespace Quillmont
