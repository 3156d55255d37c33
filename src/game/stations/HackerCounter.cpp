/*
 * Counts down once a second, and moves a time label and a bar together through SetCounter, which
 * also serves to skip ahead.
 */
#include "game/stations/HackerCounter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmont {

std::string HackerCounter::GetTimeStringFormat(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void HackerCounter::OnCreated() {
    timerText->SetText(GetTimeWithFormat());
    filler->SetFill(0);
    StartRoutine(Count());
}

Routine HackerCounter::Count() {
    while (true) {
        co_await Seconds(1);
        SetCounter(1);
    }
}

void HackerCounter::ResetCounter(float seconds) {
    remainingTime = std::max(seconds, 0.0f);
    // For 60 seconds each second adds 1/60, so the bar is full when the time runs out. Zero or
    // less leaves it empty.
    add = seconds > 0 ? 1 / seconds : 0;
    filler->SetFill(0);
}

void HackerCounter::SetCounter(float decrease) {
    filler->SetFill(filler->Fill() + add * decrease);
    remainingTime = std::max(remainingTime - decrease, 0.0f);
    timerText->SetText(GetTimeWithFormat());
}

} // namespace Quillmont
