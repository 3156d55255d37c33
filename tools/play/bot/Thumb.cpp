/*
 * Picks one response to whatever is on the screen, trying text entry, then gifts, then a station
 * purchase or the pointing hand, then upgrade rows, and last a way out. Each step is tried only if
 * those before it tapped nothing. Answer refills the list of buttons before the name searches run,
 * so those searches depend on it having gone first.
 */
#include "play/bot/Thumb.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/kernel/Balance.h"
#include "game/upgrades/StationUpgradeManagers.h"
#include "play/bot/Wishes.h"

namespace Quillmont {
namespace {

constexpr std::string_view kGifts[] = {"claim", "free", "follow", "reconnect"};

bool IsBelow(const Object& object, std::string_view name) {
    return object.name == name || (object.Parent() && IsBelow(*object.Parent(), name));
}

// The hit test at the item's centre must lead back to the item's own object, so a button with
// something else over its centre is dropped.
bool TakesTaps(const VisibleItem& item) {
    const Ref<Control> control = item.button ? UiSystem::ControlAt(item.rect.Center()) : nullptr;
    return control && control->interactable && &control->Self() == &*item.object;
}

} // namespace

void Thumb::Answer() {
    if (Runtime::Current().Suspended()) return;
    if (Input::TextEntry()) return _driver.Type("Inkwell");
    _buttons = UiSystem::VisibleItems();
    std::erase_if(_buttons, std::not_fn(TakesTaps));

    for (const std::string_view gift : kGifts) {
        if (Tap(gift)) return;
    }
    if (Scenes::Find<BaseUpgradeManager>() ? BuyStationUpgrade() : FollowHand()) return;
    for (const std::string_view row : Wishes::Rows()) {
        if (Tap("cash", row)) return;
    }
    // A rest is skipped only when there is nothing else to do, as it costs an advert.
    if (!Tap("close") && !Tap("skip")) _driver.Back();
}

bool Thumb::BuyStationUpgrade() {
    if (!Wishes::WantsStationUpgrade()) return false;
    const auto forGems = Scenes::Find<GemUpgradeManager>();
    // A gem window has its own cost to check here; a cash price was already compared in
    // WantsStationUpgrade.
    const bool canPay = !forGems || forGems->cost <= Balance::GetGem();
    return (canPay && Tap("buy")) || Tap("ticket") || Tap("advert");
}

bool Thumb::FollowHand() {
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
        if (canvas->Self().name != "hand") continue;
        const Vec2 tip = UiSystem::ToPixel(canvas->Self().Position());
        const Ref<Control> control = UiSystem::ControlAt(tip);
        // A hand over nothing tappable is passed over, and the next canvas of that name gets its
        // turn.
        if (!control || !control->interactable) continue;
        _driver.Tap(tip);
        return true;
    }
    return false;
}

bool Thumb::Tap(std::string_view name, std::string_view within) {
    const auto button = std::ranges::find_if(_buttons, [&](const VisibleItem& item) {
        return item.object->name == name && (within.empty() || IsBelow(*item.object, within));
    });
    if (button == _buttons.end()) return false;
    _driver.Tap(button->rect.Center());
    return true;
}

} // namespace Quillmont
