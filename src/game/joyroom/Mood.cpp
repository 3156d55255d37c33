#include "game/joyroom/Mood.h"

namespace Quillmont {

void MoodStatus::DecreaseStatus() {}
void MoodStatus::FillStatus() {}
void MoodStatus::SetFillerFull(float) {}
void MoodStatus::ShowMoodIcon() {}
void MoodStatus::LockMinigame() {}
void MoodStatus::SetFillerColor() {}
void MoodStatus::ShowBossOnBoardPop() {}
float MoodStatus::Fill() const {
    return initValue;
}
void MoodStatus::OnEnabled() {}
void MoodStatus::OnFirstFrame() {}
void MoodStatus::OnUpdate() {}
void MoodStatus::StopDrain() {}
void MoodStatus::SetFill(float) {}

void EmployeeMood::OnEnabled() {}
void EmployeeMood::StopWorking() {}
void EmployeeMood::StartWorking() {}

void ImproveMoodAnim::OnEnabled() {}
Routine ImproveMoodAnim::Pulse() {
    co_return;
}

void MoodNotif::NotifyAnim() {}

} // namespace Quillmont
