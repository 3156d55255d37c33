// The office's decor: the packs, which one is shown, and how one is bought.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/kernel/Factories.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/StaffMessages.h"

namespace Quillmont {

/// On the root of a pack's model: the item that is owned, and whose id is saved as the current choice.
class CustomModelPack final : public Component {
public:
    Ref<PlayerInventoryItem> inventoryItem;
};

/// One pack of decor (or of the joy room, which reads `type`).
struct EnvironmentPack {
    std::string Title;                                         ///< A text's name.
    std::string Description;                                   ///< A text's name.
    int type = 0;                                              ///< The joy room's slot; decor ignores it.
    std::string ActivePackIcon, DeactivePackIcon, PreviewIcon; ///< Sprites' keys: not owned, owned, the large one.
    FactorySO<CustomModelPack> modelPack;
    PurchaseData purchaseData;

    /// The item of its model, also on the model's root once built.
    Ref<PlayerInventoryItem> inventoryItem;

    Ref<PlayerInventoryItem> Item() const { return inventoryItem; }
};

/// The decor packs. The last of `list` is also what fever mode shows.
struct EnvironmentSO {
    EnvironmentPack defaultPack; ///< Shown when the saved id matches no pack of `list`.
    std::vector<EnvironmentPack> list;
    std::vector<EnvironmentPack> offerList; ///< Those that the decor offer may show; a subset of `list`.

    /// Null when no pack of `list` has that item id.
    const EnvironmentPack* Find(const std::string& id) const;
};

/// Shows the chosen decor in the first office, and buys packs.
class CustomManager final : public Component {
public:
    std::shared_ptr<EnvironmentSO> environmentSO;
    Ref<Object> CurrentEnvironment;    ///< The decor now in the scene.
    Ref<EnvironmentItem> selectedItem; ///< The cell last clicked in the window.
    ObjectFactory environmentParticle; ///< Played at the player on a change.
    Ref<Object> customOnBoard;         ///< The introduction's card on the HUD.

    /// Builds the saved pack, or the default one; with `showParticle`, half a second later with sound and effect.
    void InstantiatEnvironment(bool showParticle);
    /// Asks for that pack to become the current decor.
    void ChangeEnvironment(const EnvironmentPack& pack);
    /// Raises the purchase, buys the pack's item and makes it the current decor.
    void BuyEnvironment(const EnvironmentPack& pack);
    /// The common buy operation, with the decor's rules: an `Ad` price charges nothing.
    static void BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData);
    static bool CanPurchase(const RewardData& reward) { return CosmeticPurchase::CanPurchase(reward); }
    /// The HUD's button: opens the customisation window while no other shows.
    void OpenWindow();

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void PurchasePack(const ChangeEnvironmentEvent& message);
    void ActiveJoy();
    void DeactiveJoy();
    /// However the decor's mission ends, the introduction lets go of the adverts and of the window.
    void EndIntroduction(const EndMissionEvent& message);
    Routine Rebuild(int index, bool showParticle);
    void Show(const EnvironmentPack& pack);
};

} // namespace Quillmont
