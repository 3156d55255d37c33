// Staff skins: the catalogue, the manager that looks meshes up and stores each role's choice, and the appliers that
// dress the figures.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Quillmont.h"
#include "game/kernel/Rewards.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "packages/economy/EconomyItems.h"
#include "packages/utility/NamedEnum.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quillmont {

NAMED_ENUM(SkinType, Manager, Helper, Waiter, Maide, None)

class SkinObjectController;

/// One skin: a look that a role's figure wears on its own skeleton.
struct SkinPack {
    explicit SkinPack(const Data& data);

    std::string skinName; ///< The entry of its display name.
    SkinType type = SkinType::None;
    std::string Icon; ///< A sprite's key.
    Ref<PlayerInventoryItem> InventoryItem;
    std::string mesh; ///< A model key.
    PurchaseData purchaseData;
    std::string Description; ///< An entry name.
};

/// The skins on sale, per role, and what each role wears without one.
struct SkinSO : Referable {
    explicit SkinSO(const Data& data);

    /// The default mesh of a role, and its list.
    const std::string& DefaultMesh(SkinType type) const;
    const std::vector<std::shared_ptr<SkinPack>>& List(SkinType type) const;

    int ManagerFirstListCount = 0;  ///< Manager cells always open.
    int ManagerSecendListCount = 0; ///< Where the manager cells that chests open end.
    std::string defaultManagerMesh;
    std::string defaultHelperMesh;
    std::string defaultWaiterMesh;
    std::string defaultMadeMesh;
    std::vector<std::shared_ptr<SkinPack>> managerList;
    std::vector<std::shared_ptr<SkinPack>> helperList;
    std::vector<std::shared_ptr<SkinPack>> waiterList;
    std::vector<std::shared_ptr<SkinPack>> madeList;
    std::vector<std::shared_ptr<SkinPack>> offerItem; ///< The skins of the skin offer.
};

/// Looks skins up and stores the one that each role wears.
class LockerRoomManager final : public Component {
public:
    const std::string& GetManagerMesh(const std::string& id) const { return MeshOf(SkinType::Manager, id); }
    const std::string& GetHelperMesh(const std::string& id) const { return MeshOf(SkinType::Helper, id); }
    const std::string& GetWaiterMesh(const std::string& id) const { return MeshOf(SkinType::Waiter, id); }
    const std::string& GetMaideMesh(const std::string& id) const { return MeshOf(SkinType::Maide, id); }
    /// The mesh of the role's skin with that id, or the role's default mesh.
    const std::string& MeshOf(SkinType type, const std::string& id) const;
    /// The role's skin with that id, if the catalogue has one.
    std::shared_ptr<SkinPack> Find(SkinType type, const std::string& id) const;

    /// Makes the skin the role's current one; its figures change half a second later.
    void ChangeSkin(SkinType type, const SkinPack& pack);
    void ChangeSkin(SkinType type, const PlayerInventoryItem& item);

    /// Grants the item and charges the price; an `Ad` price takes tickets when the balance covers them, and
    /// nothing otherwise, for the window has shown an advert then. Windows check the balance first.
    static void BuyCustom(Ref<PlayerInventoryItem> inventoryItem, const PurchaseData& pData);
    /// Buys the skin and makes it its role's current one.
    void BuySkin(const SkinPack& pack);
    void BuySkinWithoutChange(const SkinPack& pack);

    /// The id that the role wears, empty for its default.
    static std::string CurrentSkin(SkinType type);

    /// Shows the role's figure on the locker room's stage, and on the second stage of a window that has one.
    void ShowNextObject(SkinType type);
    void ShowSkinObject(SkinType type);
    void HideSkinObject();

    Ref<SkinSO> lockerRoomSo;
    std::shared_ptr<SkinPack> selectedSkinItemLocker; ///< The skin last picked in the locker room.
    Ref<SkinObjectController> skinObjects;            ///< The locker room's stage, while its window is open.
    Ref<SkinObjectController> skinObj;                ///< A second stage, of a window that has one.

private:
    void OnEnabled() override;
    void SelectPackLocker(const SelectedSkinPackLockerRoom& picked);
    /// However the first skin's mission ends, its introduction lets go of the adverts.
    void EndIntroduction(const EndMissionEvent& message);
};

/// Marks a figure of a stage with the role that it shows.
class SkinObj final : public Component {
public:
    SkinType type = SkinType::None;
};

/// A stage of figures, one per role, of which it shows one at a time.
class SkinObjectController final : public Component {
public:
    /// Hides every figure.
    void Reset();
    /// Shows only the figures of the role.
    void ChangeObject(SkinType type);
    /// The stage needs nothing more before it is shown.
    void Initialize() {}

    std::vector<Ref<Object>> skinObjectList; ///< Each carries a `SkinObj`.

private:
    void OnCreated() override { Reset(); }
};

/// A figure of a stage: it wears the skin last picked when that is of its role, and its role's default look when
/// another role's skin is picked. Until something is picked it wears what its role wears.
class SkinSelected : public Component {
public:
    explicit SkinSelected(SkinType type) : _type(type) {}

    /// Wears the role's skin of that id, or the role's default look.
    void ChangeSkin(const std::string& id);
    SkinType Type() const { return _type; }

    Ref<Image> mesh; ///< Shows the figure in its look.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPicked(const SelectedSkinPackLockerRoom& picked);
    void OnCellPicked(const SelectedSkinPackEvent& picked);
    void ShowWorn();

    SkinType _type;
};

class ManagerSkinSelected final : public SkinSelected {
public:
    ManagerSkinSelected() : SkinSelected(SkinType::Manager) {}
};

class HelperSkinSelected final : public SkinSelected {
public:
    HelperSkinSelected() : SkinSelected(SkinType::Helper) {}
};

class WaiterSkinSelected final : public SkinSelected {
public:
    WaiterSkinSelected() : SkinSelected(SkinType::Waiter) {}
};

class MaideSkinSelected final : public SkinSelected {
public:
    MaideSkinSelected() : SkinSelected(SkinType::Maide) {}
};

/// Puts its role's current skin on a staff figure: when enabled, and on every change.
class RoleSkin : public Component {
public:
    explicit RoleSkin(SkinType type) : _type(type) {}

    void ChangeSkin(bool playParticle);
    void SetSkin();

    Ref<MeshRenderer> mesh;
    Ref<ParticleSystem> changeSkinParticle;

    void OnChanged() { ChangeSkin(true); }

protected:
    /// What the figure wore when it was made, which it wears again without a skin of the catalogue.
    std::string _ownLook;
    SkinType _type;
};

class ManagerSkin final : public RoleSkin {
public:
    ManagerSkin() : RoleSkin(SkinType::Manager) {}

private:
    void OnEnabled() override;
    void OnFirstFrame() override { ChangeSkin(false); }
};

class HelperSkin final : public RoleSkin {
public:
    HelperSkin() : RoleSkin(SkinType::Helper) {}

private:
    void OnEnabled() override;
};

/// On the joy room's waiter and maid.
class WaiterSkin final : public RoleSkin {
public:
    WaiterSkin() : RoleSkin(SkinType::Waiter) {}

private:
    void OnEnabled() override;
};

class MaideSkin final : public RoleSkin {
public:
    MaideSkin() : RoleSkin(SkinType::Maide) {}

private:
    void OnEnabled() override;
};

} // namespace Quillmont
