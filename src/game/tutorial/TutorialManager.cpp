/*
 * Turns events in play into tutorial progress. Each listener compares its step id with the step at
 * the stored index, so an event that belongs to another step changes nothing.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {

template <class Trigger>
void TutorialManager::PassOn(std::string_view id) {
    // The listener keeps the view of the id and not a copy, so the text must outlive it, as the
    // literals in OnEnabled do.
    WhileEnabled(Trigger::OnExecute(), [this, id] {
        if (const auto step = tutorial->NextStep(); step && step->Id == id) EndTutorial();
    });
}

void TutorialManager::OnEnabled() {
    PassOn<PrinterInteraction>("collect_paper");
    PassOn<PlayerTransportingPaper>("drop_paper");
    PassOn<CollectMoneyEvent>("collect_money");
    PassOn<CollectGemEvent>("collect_gem");
    PassOn<PutPaperOnPapertToBox>("drop_paper_in_book_printer");
    PassOn<PaperToBoxInteraction>("collect_books");
    PassOn<PlayerTransportingBox>("drop_book");
    // A step is started only when due, so one that waits for revenue is tried again at each
    // revenue change.
    WhileEnabled(RevenueUpdated::OnExecute(), [this] {
        if (const auto step = tutorial->NextStep(); step && step->totalRevenue != 0) StartTutorial();
    });
}

void TutorialManager::OnFirstFrame() {
    // Restoring comes first, since it hides the views and clears the just-in objects that a
    // started step needs.
    tutorial->Initialized();
    StartTutorial();
}

// Hiding moves the index, say from 4 to 5, so the start that follows finds step 5. The other way
// round it would find step 4 already current and do nothing.
void TutorialManager::EndTutorial() {
    tutorial->HideTutorial();
    StartTutorial();
}

} // namespace Quillmont
