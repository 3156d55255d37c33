#pragma once

#include <optional>
#include <string>

#include "game/Quillmont.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class ButtonHighlighter;

/// Sells the next level of one genre's shelf area for cash, a ticket or an advert. A paid level is announced once,
/// and closes the popup; from then on it takes no press.
class ShelfAreaUpgradePopup final : public WindowWithResult<int> {
public:
    enum Result { Close = 0, Open = 1 };

    ShelfAreaUpgradePopup() { enableEscape = true; }

    void FillPopup(const ShelfAreaLevel& data, BookTypeOffice1 type);
    void CashBtn();
    void TicketBtn();
    void AdBtn();
    void ClosePopup();
    void ClosePanel() override { ClosePopup(); }

    Ref<Image> icon;
    Ref<Text> capacityTxt;
    Ref<Object> adBtn, ticketBtn;
    Ref<Button> cashBtn;
    Ref<Text> cashTxt;
    Ref<ButtonHighlighter> buttonHighlighter;

private:
    /// The saved level, and so the one bought is one more.
    int SavedLevel() const;
    int CashPrice() const;
    void Report(PurchaseType type) const;
    /// Announces the level and closes, at most once.
    void Purchase(PurchaseType type);

    BookTypeOffice1 _type = BookTypeOffice1::None;
    std::optional<ShelfAreaLevel> _data;
    std::string _placement;
    bool _closing = false; ///< A level was bought, or the popup was closed.
    bool _awaitsAdvert = false;
};

namespace WindowHelper {
Ref<ShelfAreaUpgradePopup> ShowShelfAreaUpgradePopup(const ShelfAreaLevel& data, BookTypeOffice1 type,
                                                     WindowShowType rule);
} // namespace WindowHelper

} // namespace Quillmont
