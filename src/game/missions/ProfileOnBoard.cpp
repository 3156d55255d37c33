#include "game/missions/ProfileOnBoard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {

void ProfileOnBoard::OnEnabled() {
    WindowController::CloseCurrentDialog();
    caption->ChangeID(captions.at(counter));
    hand->Show();
}

// The hand keeps to its target, which moves while the window grows. Of a row of buttons it points at the first; on a
// button with a word it points beside the word, and on a picture at its lower edge, which the finger would otherwise
// hide.
void ProfileOnBoard::OnLateUpdate() {
    constexpr float kBesideLabel = 60; ///< From the middle of the button.
    constexpr float kInsideEdge = 8;   ///< So that the finger still taps the picture.
    const Ref<Object> target = counter < targetBtn.size() ? targetBtn[counter] : nullptr;
    if (!target) return;
    const Ref<Control> control = target->FindInChildren<Control>();
    const Object& spot = control ? control->Self() : *target;
    const Ref<Text> word = spot.FindInChildren<Text>();
    const Ref<RectTransform> rect = spot.Find<RectTransform>();
    Vec2 aside{0};
    if (word && !word->GetText().empty()) {
        aside.x = kBesideLabel;
    } else if (rect) {
        aside.y = kInsideEdge - rect->Size().y / 2;
    }
    hand->SetPosition(Vec3(spot.WorldMatrix() * Vec4(aside, 0, 1)));
}

void ProfileOnBoard::ShowFlow() {
    panel->Hide();
    _settings = WindowHelper::Show<SettingPopup>(WindowType::SettingPopup, WindowShowType::OVER_CURRENT);
    blocker->Show();
}

void ProfileOnBoard::NextStep() {
    if (const auto canvas = targetBtn.at(counter)->Find<Canvas>()) canvas->overrideSorting = false;
    if (++counter == kDone) return Finish();
    if (counter == kName) blocker->Hide();
    caption->ChangeID(captions.at(counter));
}

void ProfileOnBoard::Finish() {
    EndMissionEvent::Raise(MissionID::ChooseOfficeName);
    CurrentOffice()._IsProfileTutorial = CurrentOffice()._DontShowInterstatial = false;
    // Its own close button is dead during the walkthrough.
    _settings->ClosePanel();
    hand->Hide();
    ResetBtnList();
    Self().Hide();
}

void ProfileOnBoard::ResetBtnList() {
    targetBtn = {settingBtn};
    counter = kOpenSettings;
    panel->Show();
}

} // namespace Quillmont
