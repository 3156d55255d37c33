#pragma once

#include "game/kernel/messages/Message.h"

// Travel between offices, the daily cycle and the minigames.
namespace Quillmont {

/// The player is leaving the office.
struct ChangeOfficeEvent final : Message<ChangeOfficeEvent> {};

/// The next office was bought. Stores the flag that opens the elevator.
struct OpenNextOffice final : Message<OpenNextOffice> {
    void Execute() override;
};

/// The total revenue has reached the next office's price. Adds its record to the save file.
struct UnlockNextOffice final : Message<UnlockNextOffice> {
    void Execute() override;
};

/// The elevator unlocks.
struct UnlockElevatorEvent final : Message<UnlockElevatorEvent> {};

/// The elevator's doors moved.
struct ElevatorOpenEvent final : Message<ElevatorOpenEvent> {};
struct ElavatorCloseEvent final : Message<ElavatorCloseEvent> {};

/// The building view started.
struct ShowFloorEvent final : Message<ShowFloorEvent> {};

/// The new-branch popup's enter button was pressed.
struct HomePageButtonClickEvent final : Message<HomePageButtonClickEvent> {
    bool active = false;
};

/// A daily reward was claimed.
struct ClaimDailyRewardEvent final : Message<ClaimDailyRewardEvent> {};

/// The daily reward became ready.
struct OnDailyRewardActivatedEvent final : Message<OnDailyRewardActivatedEvent> {};

/// The restoration of an ancient book started, and ended.
struct EditAncientBook final : Message<EditAncientBook> {};
struct AncientBookMinigameEnd final : Message<AncientBookMinigameEnd> {};

/// The pigman finished eating a book.
struct PigEatBookEnd final : Message<PigEatBookEnd> {};

/// The book store's search game started.
struct Office2MinigameStart final : Message<Office2MinigameStart> {};

/// The book store's search game ended, with the points scored.
struct Office2MinigameEnd final : Message<Office2MinigameEnd> {
    int score = 0;
};

} // namespace Quillmont
