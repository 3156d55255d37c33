/*
 * Builds the settings popup in code: one SettingMenu on the frame's body serves two pages, the
 * main one with the profile card, switches and version, and a profile editor that starts hidden.
 * The page builders create the widgets, store references to them in the menu or in the
 * ProfileManager, and wire clicks and toggles to their methods. The menu therefore has to exist
 * before either page is built. Registration hands the builder to the window system, along with a
 * sample that opens straight in the editor.
 */
#include "content/windows/SettingsWindow.h"

#include "content/windows/PopupFrame.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/settings/ProfileManager.h"
#include "game/settings/SettingMenu.h"

namespace Quillmont {
namespace {

constexpr float kSwitchHeight = 86;
constexpr size_t kLogoColumns = 5;
constexpr float kLogoSize = 80;

// The logo and the name start blank, and the menu keeps references to both. In this card of height
// 132 the caption spans 24 to 52 and the name 52 to 100, so they meet without overlapping.
void AddProfileCard(SettingMenu& menu, UiParent column) {
    const Theme& theme = Theme::Get();
    const Image& card = AddShape(column, "profile", Place::TopBand(0, 132), theme.row);
    menu.selectedIcon = Kit::AddTile(card, "logo", Place::Left(12, 2, 102, 104), {}, Tone::Teal).icon;
    AddLocalizedText(card, "caption", Place::Fill(126, 24, 92, 80), "YourCompany",
                     theme.note.Colored(theme.softInk).Aligned(TextAlign::Start));
    // The right inset of 92 clears the edit button, which reaches 82 in from that side. A longer
    // name ends in an ellipsis.
    menu.name = AddText(card, "name", Place::Fill(126, 52, 92, 32), "",
                        theme.heading.Aligned(TextAlign::Start).Literal().Overflowing(Overflow::Ellipsis));
    menu.editBtn = Kit::AddIconButton(card, "edit", Place::Right(16, 2, 66, 68), Sprite("pencil"), Tone::Orange);
    menu.editBtn->onClickAuthored.Add(menu, &SettingMenu::OpenEditor);
}

// The icon string names both the row object and the sprite on its tile, so it has to be a real
// sprite name. Connecting the returned toggle is left to the caller.
Toggle& AddSwitch(UiParent column, const char* icon, Tone tone, TextId label) {
    const Theme& theme = Theme::Get();
    const Image& row = AddShape(column, icon, Place::TopBand(0, kSwitchHeight), theme.row);
    Kit::AddTile(row, "tile", Place::Left(12, 2, 62, 64), Sprite(icon), tone);
    AddLocalizedText(row, "label", Place::Fill(88, 8, 120, 13), std::move(label), theme.name.Aligned(TextAlign::Start));
    return Kit::AddToggle(row, "toggle", Place::Right(18, 2, 92, 48));
}

void AddMainPage(SettingMenu& menu) {
    const LayoutGroup& column = AddColumn(menu, "main", Place::Fill(), {.spacing = Kit::kGap, .alignment{0.5f, 1}});
    menu.mainPage = column.Self();
    AddProfileCard(menu, column);

    menu.musicToggle = AddSwitch(column, "music", Tone::Violet, "SettingMusic");
    menu.sfxToggle = AddSwitch(column, "sound", Tone::Yellow, "SettingSound");
    menu.vibrationToggle = AddSwitch(column, "vibration", Tone::Blue, "SettingVibration");
    menu.musicToggle->onChanged.Add(menu, &SettingMenu::MusicController);
    menu.sfxToggle->onChanged.Add(menu, &SettingMenu::SfxController);
    menu.vibrationToggle->onChanged.Add(menu, &SettingMenu::VibrateController);

    const Theme& theme = Theme::Get();
    menu.versionTxt = AddText(column, "version", Place::TopBand(0, 48, 40), "", theme.note.Colored(theme.softInk));
    // The version text doubles as a button, so a tap on it reaches HideCode.
    menu.versionTxt->Self().Add<Button>().onClickAuthored.Add(menu, &SettingMenu::HideCode);
}

// The number in the name is the child count before this button is added: logo0 in an empty row,
// then logo1.
ProfileIconButton& AddLogoButton(Object& row) {
    const std::string name = "logo" + std::to_string(row.Children().size());
    Image& face = AddShape(row, name, Place::Sized(kLogoSize, kLogoSize), Theme::Get().row);
    auto& choice = face.Self().Add<ProfileIconButton>();
    choice.selector = AddShape(face, "selector", Place::Fill(), Theme::Get().TileShape(Tone::Green)).Self();
    choice.icon = AddImage(face, "icon", Place::Fill(9, 7, 9, 11));
    choice.button = Kit::MakeButton(face);
    choice.button->greysOut = false;
    return choice;
}

// The editor object is hidden as it is made, so the window opens on the main page. Menu and
// manager each get a reference to the other.
void AddEditorPage(SettingMenu& menu) {
    const Theme& theme = Theme::Get();
    auto& editor = AddRect(menu, "editor").Self().Hide().Add<ProfileManager>();
    editor.setting = menu;
    menu.profileManager = editor;

    const TextStyle caption = theme.name.Aligned(TextAlign::Start);
    AddLocalizedText(editor, "nameCaption", Place::TopBand(2, 36, 10), WordIDs::Name, caption);
    // This text is translated once, as a plain string, when the window is built.
    editor.InputField =
        Kit::AddField(editor, "field", Place::TopBand(42, 66), LocalizationManager::GetTranslatedText("YourCompany"));
    // The limit is the constant of PlayerprefManager, so the field accepts no longer name than
    // that constant allows.
    editor.InputField->characterLimit = PlayerprefManager::kCompanyNameLength;
    editor.InputField->Self().Add<InputFieldConvertor>();

    AddLocalizedText(editor, "logoCaption", Place::TopBand(126, 36, 10), WordIDs::Logo, caption);
    const Image& well = AddShape(editor, "well", Place::TopBand(166, 200), theme.well);
    editor.iconsRow = AddGrid(well, "logos", Place::Fill(), kLogoColumns, {.spacing = Kit::kGap}).Self();
    // The grid is left empty here. The manager receives this function and can add logo buttons to
    // iconsRow with it.
    editor.addIconButton = AddLogoButton;

    menu.cancelBtn =
        AddPlainButton(editor, "cancel", Place::BottomLeft(10, 14, 220, 72), WordIDs::Cancel, Tone::Red).button;
    menu.saveBtn = AddPlainButton(editor, "save", Place::BottomRight(10, 14, 220, 72), WordIDs::Save).button;
    menu.cancelBtn->onClickAuthored.Add(menu, &SettingMenu::CloseEditor);
    // Save carries two handlers, with the storing added ahead of the closing. Cancel is wired to
    // the closing alone.
    menu.saveBtn->onClickAuthored.Add(editor, &ProfileManager::SaveInfo);
    menu.saveBtn->onClickAuthored.Add(menu, &SettingMenu::CloseEditor);
}

// The menu sits on the frame's body, not on the popup's own object, which is why the sample below
// has to search the children for it.
void BuildSettingPopup(Object& root) {
    auto& popup = root.Add<SettingPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "SettingsTitle", 544);
    auto& menu = frame.body.Self().Add<SettingMenu>();
    menu.closeBtn = frame.close;
    AddMainPage(menu);
    AddEditorPage(menu);
}

void OpenEditorSample() {
    WindowHelper::Show<SettingPopup>(
        WindowType::SettingPopup, WindowShowType::REPLACE_CURRENT,
        [](SettingPopup& popup) { popup.Self().FindInChildren<SettingMenu>()->OpenEditor(); });
}

} // namespace

void RegisterSettingsWindow() {
    RegisterWindow(WindowType::SettingPopup, BuildSettingPopup);
    RegisterWindowSample({"ProfileEditor", OpenEditorSample});
}

} // namespace Quillmont
