/*
 * Puts the shop manager and the advert check on one object and gives both the same "noads" item,
 * whose absence raises an error before the scene is touched.
 */
#include "content/scenes/office/Shop.h"

#include "game/shop/ShopManager.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {

void BuildShop(OfficeScene& scene) {
    const Ref<PlayerInventoryItem> noAds = Configuration::Load().GetPlayerInventoryItem("noads");
    if (!noAds) Raise("the economy configuration has no item noads");
    Object& object = scene.root.AddChild("shop");
    auto& shop = object.Add<ShopManager>();
    shop.shopSO = DataAsset<ShopSO>("Shop");
    shop.removeADInventoryItem = noAds;
    object.Add<RemoveAdsChecker>().noadsInventoryItem = noAds;
    scene.model.shopManager = shop;
}

} // namespace Quillmont
