/*
 * Connects the office and its staff figures to the skin system. The manager holds the catalogue
 * and is registered with the office model, while each figure gets an applier for its own role that
 * knows the mesh to change and the effect to play.
 */
#include "content/templates/Skins.h"

#include "engine/render/Model.h"

namespace Quillmont {

LockerRoomManager& AddLockerRoomManager(Object& root, OfficeModel& office) {
    auto& manager = root.AddChild("lockerRoomManager").Add<LockerRoomManager>();
    manager.lockerRoomSo = DataAsset<SkinSO>("Skins");
    std::vector<std::string> meshes;
    for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
        for (const auto& pack : manager.lockerRoomSo->List(type)) meshes.push_back(pack->mesh);
    }
    // All four roles' meshes are gathered first and handed over in one call, before the office can
    // reach the manager.
    Model::Prepare(meshes);
    office.lockerRoomManager = manager;
    return manager;
}

template <class Applier>
Applier& AddSkinApplier(Animator& figure) {
    Object& owner = figure.Self();
    auto& applier = owner.Add<Applier>();
    applier.mesh = owner.Get<MeshRenderer>();
    applier.changeSkinParticle = AddEffect(owner.AddChild("skinChange"), "upgrade_burst");
    return applier;
}

// The template's body is visible only here, so a new role's applier needs its own line or its
// callers fail to link.
template ManagerSkin& AddSkinApplier<ManagerSkin>(Animator&);
template HelperSkin& AddSkinApplier<HelperSkin>(Animator&);
template WaiterSkin& AddSkinApplier<WaiterSkin>(Animator&);
template MaideSkin& AddSkinApplier<MaideSkin>(Animator&);

} // namespace Quillmont
