/*
 * Builds the upgrade windows for the helpers, the manager and the supplies, each with three rows
 * below a staged picture, and the chooser with its two buttons. The rows are made in layers:
 * AddBareRow makes the icon, buttons and arrow, AddCountedRow and AddStarredRow put stars on top
 * of that, and AddThemedRow extends the counted row with themes. Each window builder stores its
 * rows in popup.item, where the position tells them apart. Registration pairs each builder with a
 * function that fills the window.
 */
#include "content/windows/UpgradeWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/localization/LocalizationManager.h"
#include "game/upgrades/HelperUpgradePopup.h"
#include "game/upgrades/ManagerUpgradePopup.h"
#include "game/upgrades/TableItemsUpgradePopup.h"
#include "game/upgrades/UpgradePlayerPopup.h"
#include "game/zones/Props.h"

namespace Quillmont {
namespace {

constexpr float kStageHeight = 164;
// Room for the stage and exactly three rows, each with the gap above it. A fourth row would need a
// larger factor here.
constexpr float kWindowHeight = Kit::kWindowTrim.y + kStageHeight + 3 * (Kit::kRowHeight + Kit::kGap);
// For the rows that show a single button at a time. Its width also sets that of the plate for the
// highest level and of the locked profit well.
constexpr Vec2 kLoneButton{168, 76};
constexpr Color kFootShadow{0.35f, 0.2f, 0.1f, 0.2f};

Data Looks() {
    return Data::Load("data/UpgradeWindows.json");
}

/// Stands the models of that cast side by side on a stage.
void AddHeader(UiParent column, std::string_view cast) {
    const Image& stage = Kit::AddStage(column, "stage", Place::TopBand(0, kStageHeight));
    // Each sitter gives its model, position, size and yaw; the pitch may be left out and is then
    // 8.
    for (const Data& sitter : Looks()["casts"][cast].As<std::vector<Data>>()) {
        const auto at = sitter.Get<Vec2>("at");
        const auto size = sitter.Get<float>("size");
        // The shadow is added before its model so that it lies beneath it. It follows the model
        // sideways but keeps its own height, and it is 0.6 times as wide as the model: 90 for a
        // size of 150.
        AddShape(stage, "shadow", Place::Bottom(at.x, 9, size * 0.6f, 17),
                 {.face = kFootShadow, .radius = ShapeStyle::kRound});
        const PortraitView view{.yaw = sitter.Get<float>("yaw"), .pitch = sitter.Get("pitch", 8.0f)};
        AddImage(stage, "sitter", Place::Bottom(at.x, at.y, size, size),
                 Sprite::Portrait(sitter.Get<std::string>("model"), view))
            .mirrors = true;
    }
}

// The stage is the column's first child, so the rows that callers add later line up below it.
LayoutGroup& AddRowsFrame(Popup& popup, TextId title, std::string_view cast) {
    const PopupFrame frame = AddPopupFrame(popup, std::move(title), kWindowHeight);
    auto& column = AddColumn(frame.body, "rows", Place::Fill(), {.spacing = Kit::kGap, .alignment{0.5f, 1}});
    AddHeader(column, cast);
    return column;
}

// Puts the cash, advert and ticket buttons in the same actions group at one size. Which of them
// shows is not decided here; only the plate for the highest level starts hidden.
void AddButtons(UpgradeRow& row, const LayoutGroup& actions, Vec2 size) {
    const Place place = Place::Sized(size.x, size.y);
    row.price = AddCashButton(actions, "cash", place);
    // Translated once, while the row is being built.
    row.price->freeText = LocalizationManager::GetTranslatedText("FreeOfCharge");
    row.price->Self().Add<ButtonHighlighter>();
    row.ad = AddAdButton(actions, "advert", place);
    row.ticket = AddTicketButton(actions, "ticket", place);

    const Image& plate = AddShape(actions, "max", Place::Sized(kLoneButton.x, 56), Theme::Get().BarShape(Tone::Yellow));
    AddImage(plate, "crown", Place::Left(18, 2, 42, 42), Sprite("crown"));
    AddLocalizedText(plate, "label", Place::Fill(60, 2, 14, 4), "MaxedOut", Theme::Get().LabelOn(Tone::Yellow));
    row.maxObj = plate.Self().Hide();
}

void AddStarSlots(UpgradeRow& row, UiParent details, const Place& place) {
    // The row's own fillFrameCount sets the number of stars. Each lit star is a child of its empty
    // slot, so its parent goes into the other list, and the same index in both lists means the
    // same star.
    for (const Ref<Object>& star : Kit::AddStars(details, "stars", place, row.fillFrameCount).lit) {
        star->Add<Animator>("star");
        row.emptyImgList.emplace_back(star->Parent());
        row.fillImgList.emplace_back(star->Get<Image>());
    }
}

void AddArrow(UpgradeRow& row, const Image& face) {
    Object& arrow = AddRect(face, "arrow", Place::TopLeft(68, 2, 32, 32)).Self().Hide();
    // The flip sits on an inner picture, so whatever the animator does to the scale of the outer
    // arrow object cannot undo it.
    AddImage(arrow, "picture", Place::Fill(), Sprite("arrow")).Self().SetLocalScale({1, -1, 1});
    arrow.Add<Animator>("pop_in");
    row.arrowAnim = arrow.Add<ArrowAnimation>();
}

// The name is that of the row's object, while the title is a text key to be translated, not the
// words shown.
struct RowLook {
    const char* name;
    const char* title;
    Tone tone;
};

// Carries the parts along with the row, so that the next layer can add to its details and actions.
// The title is kept because AddThemedRow ties it to the row's image component.
struct BuiltRow {
    UpgradeRow& row;
    RowParts parts;
    LocalizationTextMeshProComponent& title;
};

// Row has to derive from UpgradeRow, whose fields are filled here. The list row is made with a
// blank name, which is then localized from the look's title.
template <class Row>
BuiltRow AddBareRow(UiParent column, const RowLook& look, Vec2 buttonSize) {
    const RowParts parts = Kit::AddListRow(column, look.name, {}, look.tone, "");
    auto& row = parts.face.Self().Add<Row>();
    row.icon = parts.icon;
    AddButtons(row, parts.actions, buttonSize);
    AddArrow(row, parts.face);
    return {row, parts, Localize(parts.name, look.title)};
}

/// It shows one button at a time, and its level in figures too.
template <class Row>
BuiltRow AddCountedRow(UiParent column, const RowLook& look) {
    const BuiltRow built = AddBareRow<Row>(column, look, kLoneButton);
    AddStarSlots(built.row, built.parts.details, Place::TopBand(-2, 25));
    const LabelParts pill = Kit::AddPill(built.parts.details, "level", Place::BottomLeft(0, -1, 64, 21), "");
    // Only this layer sets the level pill and its text; AddStarredRow does not.
    built.row.levelImg = pill.face;
    built.row.lvlText = pill.label;
    return built;
}

// Adds the themed picture, the tier text and the looks of each theme to a counted row.
template <class Row>
UpgradeRow& AddThemedRow(UiParent column, const RowLook& look, ImageIDs firstTheme) {
    const BuiltRow built = AddCountedRow<Row>(column, look);
    UpgradeRow& row = built.row;
    row.firstTheme = firstTheme;
    row.backImg = row.Self().Add<LocalizationImageComponent>(firstTheme);
    row.backImg->caption = built.title;
    // Starts at 72, which leaves 8 beside the level pill of width 64.
    row.tierText = AddLocalizedText(built.parts.details, "tier", Place::BottomLeft(72, -1, 110, 21), "TierCommon",
                                    Theme::Get().note.Aligned(TextAlign::Start));
    const auto themes = Looks().Get<std::vector<Data>>("themes");
    for (size_t theme = 0; theme < UpgradeRow::kThemeCount; ++theme) {
        // The file has to list at least kThemeCount themes, in the order in which the row counts
        // them; at() throws if there are fewer.
        row.starOn[theme] = Sprite(themes.at(theme).Get<std::string>("star"));
        row.levelback[theme] = themes.at(theme).Get<Color>("badge");
    }
    return row;
}

/// For the rows that have nothing under their stars.
template <class Row>
BuiltRow AddStarredRow(UiParent column, const RowLook& look, float starSize) {
    const BuiltRow built = AddBareRow<Row>(column, look, Kit::kRowButton);
    AddStarSlots(built.row, built.parts.details, Place::TopBand(4, starSize));
    return built;
}

// Shared by the helper and manager windows, which differ in the order of these rows and in the
// first theme they pass.
constexpr RowLook kSpeedRow{"speed", "Speed", Tone::Yellow};
constexpr RowLook kCapacityRow{"capacity", "Capacity", Tone::Violet};

// Reads the hire row's cash button, so popup.item must be filled first.
void AddHireTutorial(HelperUpgradePopup& popup) {
    constexpr int kRowOrder = HelperUpgradePopup::kTutoredRowOrder;
    popup.tutorialPanel = AddRect(popup, "tutorial").Self().Hide();
    // The panel is one order below the tutored row and the hand one above it. If the row's order
    // were 10, the dimmer would be at 9 and the hand at 11, so the row stays bright and the hand
    // lies over it.
    popup.tutorialPanel->Add<Canvas>(CanvasSpace::Screen, kRowOrder - 1);
    Kit::AddDimmer(popup.tutorialPanel);
    const MyButton& hireBtn = *popup.item[HelperUpgradePopup::kHire]->price;
    popup.hand = AddTutorialHand(AddRect(hireBtn, "spot", Place::Bottom(30, 6, 0, 0)), kRowOrder + 1).Hide();
}

void BuildHelperPopup(Object& root) {
    auto& popup = root.Add<HelperUpgradePopup>();
    const LayoutGroup& column = AddRowsFrame(popup, "Helpers", "helpers");
    // The order is fixed by the popup's indexes: the tutorial finds the hire row at kHire.
    popup.item = {AddCountedRow<UpgradeItem>(column, {"hire", "CaptionHire", Tone::Teal}).row,
                  AddThemedRow<UpgradeItem>(column, kSpeedRow, ImageIDs::HelperSpeedCommon),
                  AddThemedRow<UpgradeItem>(column, kCapacityRow, ImageIDs::HelperCapacityCommon)};
    AddHireTutorial(popup);
}

UpgradeRow& AddProfitRow(UiParent column) {
    // The stars are 25 high, not 34 as in the supplies window, which leaves room for the note
    // along the bottom.
    const BuiltRow built = AddStarredRow<ManagerUpgradeItem>(column, {"profit", "CaptionProfit", Tone::Green}, 25);
    built.row.icon->sprite = Sprite("cash");
    const Image& well = AddShape(built.parts.actions, "locked", Place::Sized(kLoneButton.x, 64), Theme::Get().well);
    AddImage(well, "lock", Place::Fill(10), Sprite("lock"));
    AddLocalizedText(built.parts.details, "soon", Place::BottomBand(-1, 21), "ProfitComingSoon",
                     Theme::Get().note.Aligned(TextAlign::Start));
    return built.row;
}

void BuildManagerPopup(Object& root) {
    auto& popup = root.Add<ManagerUpgradePopup>();
    const LayoutGroup& column = AddRowsFrame(popup, "Manager", "manager");
    // Capacity comes before speed here, the other way round from the helpers. Reordering the rows
    // would change which index each one has.
    popup.item = {AddThemedRow<ManagerUpgradeItem>(column, kCapacityRow, ImageIDs::ManagerCapacityCommon),
                  AddThemedRow<ManagerUpgradeItem>(column, kSpeedRow, ImageIDs::ManagerSpeedCommon),
                  AddProfitRow(column)};
}

void BuildSupplyPopup(Object& root) {
    constexpr RowLook kRows[] = {
        {"fan", "Fan", Tone::Teal}, {"keyboard", "Keyboard", Tone::Yellow}, {"monitor", "Monitor", Tone::Violet}};
    auto& popup = root.Add<TableItemsUpgradePopup>();
    const LayoutGroup& column = AddRowsFrame(popup, "Supplies", "supplies");
    // The position in kRows becomes the index in popup.item: fan 0, keyboard 1, monitor 2.
    for (const RowLook& look : kRows) popup.item.emplace_back(AddStarredRow<UpgradeItem>(column, look, 34).row);
}

// Uses a plain popup frame because it has no rows to stack, but borrows the manager's cast for its
// stage.
void BuildChooser(Object& root) {
    auto& popup = root.Add<UpgradePlayerPopup>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 400);
    // The title is created blank, like the message below, and the popup keeps both texts so that
    // they can be set later.
    popup.titleText = frame.title.Self().Get<Text>();
    AddHeader(frame.body, "manager");
    popup.messageText =
        AddText(frame.body, "message", Place::TopBand(kStageHeight + 10, 70, 8), "", Theme::Get().body.Sized(24));
    AddPlainButton(frame.body, "speed", Place::BottomLeft(8, 4, 222, 76), "Speed", Tone::Green, Sprite("shoe"))
        .button->onClickAuthored.Add(popup, &UpgradePlayerPopup::SpeedButtonClicked);
    AddPlainButton(frame.body, "suit", Place::BottomRight(8, 4, 222, 76), "Suit", Tone::Violet, Sprite("boss"))
        .button->onClickAuthored.Add(popup, &UpgradePlayerPopup::SuiteButtonClicked);
}

} // namespace

// Gives code outside this file a counted row without exposing the templates that build it.
UpgradeRow& AddVendingRow(UiParent column) {
    return AddCountedRow<VendingMachineUpgradeItem>(column, {"vending", "Speed", Tone::Green}).row;
}

void RegisterUpgradeWindows() {
    RegisterWindow<HelperUpgradePopup>(WindowType::HelperUpgrade, BuildHelperPopup,
                                       &HelperUpgradePopup::FillUpgradeItem);
    RegisterWindow<ManagerUpgradePopup>(WindowType::ManagerUpgrade, BuildManagerPopup,
                                        &ManagerUpgradePopup::FillUpgradeItem);
    RegisterWindow<TableItemsUpgradePopup>(WindowType::SupplyUpgrade, BuildSupplyPopup,
                                           &TableItemsUpgradePopup::FillUpgradeItem);
    // The chooser's title and message are blank when built, so this passes both texts in, already
    // translated.
    RegisterWindow<UpgradePlayerPopup>(WindowType::UpgradePlayer, BuildChooser, [](UpgradePlayerPopup& popup) {
        popup.FullFill(LocalizationManager::GetTranslatedText("UpgradeChooser"),
                       LocalizationManager::GetTranslatedText("UpgradeChooserMessage"));
    });
}

} // namespace Quillmont
