// How the game opens its popups. Each popup adds its own named operation to this namespace, beside its class:
//
//     Ref<ExchangePopup> WindowHelper::ShowExchangePopup(WindowShowType rule) {
//         return Show<ExchangePopup>(WindowType::ExchangePopup, rule, {}, "OpenExchangePopup");
//     }
#pragma once

#include "game/Quillmont.h"
#include "packages/windows/Dialogs.h"
#include "packages/windows/WindowController.h"

namespace Quillmont::WindowHelper {

/// Sends the event to the analytics providers and to the direct logger.
void ReportOpening(std::string_view event);
/// Tells analytics that the window offers an advert, if one is ready.
void ReportAdvertOffer(std::string_view window);

/// The rule for a window that interrupts the player. A current window that he cannot dismiss is left running under it:
/// hiding or closing that one would end its routines, such as a gift's that ends a mission.
WindowShowType Interrupting(WindowShowType usualRule);

/// Makes a window of that kind, reports `event` if there is one, fills the window and shows it. A window that the
/// rule refuses is returned too, and is gone by the end of the frame.
template <class P>
Ref<P> Show(WindowType kind, WindowShowType rule, const std::function<void(P&)>& fill = {},
            std::string_view event = {}) {
    const Ref<P> popup = WindowController::GetDialogAsync(kind).As<P>();
    if (!popup) return nullptr;
    if (!event.empty()) ReportOpening(event);
    if (fill) fill(*popup);
    WindowController::ShowDialog(popup, rule);
    return popup;
}

void ShowOkDialog(const std::string& title, const std::string& content, const OkPopup::OnResult& onResult,
                  WindowShowType rule);
void ShowYesNoDialog(const std::string& title, const std::string& content, const YesNoPopup::OnResult& onResult,
                     WindowShowType rule);

} // namespace Quillmont::WindowHelper
