/*
 * Furnishes the places of stations that are not yet bought, and clears each one when its station's
 * item is. AddSites makes one object for each entry in the office's sites.json, with its pieces as
 * children and a Site that knows the item's id. The Site then acts alone: it removes itself on its
 * first frame if the item is already owned, and otherwise waits for the message of the purchase.
 */
#include "content/layout/Sites.h"

#include "content/layout/Scenery.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr float kClearingSeconds = 0.25f;

/// Clears its children away when the item is bought.
class Site final : public Component {
public:
    explicit Site(std::string itemId) : _itemId(std::move(itemId)) {}

private:
    void OnEnabled() override {
        WhileEnabled(UnlockNewItem::OnExecute(), [this](const UnlockNewItem& bought) {
            if (bought.item->Id == _itemId) Clear();
        });
    }

    void OnFirstFrame() override {
        if (Economy::HasItemInInventory(_itemId)) Self().Destroy();
    }

    void Clear() {
        for (Object* piece : Self().Children()) {
            // AddPieces makes solids separate children from models. They are hidden at once, so
            // nobody bumps into furniture that is still shrinking away.
            if (piece->Find<Collider>()) {
                piece->Hide();
            } else {
                Tween::Scale(*piece, 0, kClearingSeconds).Ease(Ease::InBack);
            }
        }
        // Waits as long as the tweens last; destroying the site sooner would cut them short.
        After(kClearingSeconds, [this] { Self().Destroy(); });
    }

    std::string _itemId;
};

} // namespace

void AddSites(Object& parent, const OfficeLayout& layout) {
    Object& sites = parent.AddChild("sites");
    for (const auto& [name, pieces] : Data::Load("layouts/" + layout.Key() + "/sites.json").Members()) {
        // Each key in sites.json has to name a station of the plan, or Station raises an error.
        const StationLayout station = layout.Station(name);
        // Only the position is passed on, so the pieces are placed relative to the station but
        // along the world's axes, whichever way it faces.
        Object& site = sites.AddChild(station.name + "_site", station.position);
        site.Add<Site>(station.id);
        AddPieces(site, pieces);
    }
}

} // namespace Quillmont
