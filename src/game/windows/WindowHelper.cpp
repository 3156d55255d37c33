/*
 * These are the parts of the popup helpers that need no template: reports to analytics, the rule
 * for interrupting windows, and the two stock dialogs, which go through Show.
 */
#include "game/windows/WindowHelper.h"

#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {

void WindowHelper::ReportOpening(std::string_view event) {
    AnalyticsController::SendEvent(event);
    FirebaseManager::LogEvent(event);
}

void WindowHelper::ReportAdvertOffer(std::string_view window) {
    if (AdsController::IsRewardAvailable()) AnalyticsController::RewardAdOffer("Max", window);
}

WindowShowType WindowHelper::Interrupting(WindowShowType usualRule) {
    const Ref<Window> current = WindowController::CurrentWindow();
    // enableEscape marks a window that the player can dismiss; if it is off, the new window goes
    // on top. With no current window the usual rule holds.
    return current && !current->enableEscape ? WindowShowType::OVER_CURRENT : usualRule;
}

void WindowHelper::ShowOkDialog(const std::string& title, const std::string& content, const OkPopup::OnResult& onResult,
                                WindowShowType rule) {
    // Capturing by reference works because Show calls the fill function before it returns.
    Show<OkPopup>(WindowType::OkPopup, rule, [&](OkPopup& popup) { popup.FullFill(title, content, onResult); });
}

void WindowHelper::ShowYesNoDialog(const std::string& title, const std::string& content,
                                   const YesNoPopup::OnResult& onResult, WindowShowType rule) {
    Show<YesNoPopup>(WindowType::YesNoPopup, rule,
                     [&](YesNoPopup& popup) { popup.FullFill(title, content, onResult); });
}

} // namespace Quillmont
