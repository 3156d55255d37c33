/*
 * Looks things up by item id: the configuration's item, raising an error for an unknown id, and
 * the wrapper that Roster::Add named after the item.
 */
#include "content/scenes/office/Roster.h"

#include "packages/economy/Configuration.h"

namespace Quillmont {

PlayerInventoryItem& Roster::Item(std::string_view id) {
    const Ref<PlayerInventoryItem> item = Configuration::Load().GetPlayerInventoryItem(id);
    if (!item) Raise("the economy configuration sells no item \"{}\"", id);
    return *item;
}

Object& ZoneWrapper(const OfficeScene& scene, std::string_view itemId) {
    return *scene.root.FindChild(fmt::format("zones/{}", itemId));
}

} // namespace Quillmont
