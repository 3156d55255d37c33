/*
 * Drives the locker room of a running simulated office and checks which meshes the manager and the
 * helpers end up wearing. Tests start a Play with chosen belongings, stored values or balances,
 * change or buy a skin through Lockers(), let simulated time pass and read the model keys back
 * from the scene. The stored choice changes at once but the meshes follow about half a second
 * later, so a look read too early is still the old one. The last test asks the mesh lookups
 * directly and needs no waiting.
 */
#include "game/skins/Skins.h"

#include <gtest/gtest.h>

#include "game/custom/CosmeticPurchase.h"
#include "game/kernel/OfficeModel.h"
#include "game/staff/Helper.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "support/Heard.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

const std::vector<std::string> kSmallOffice{"printer_100", "printer_1500", "desk1", "desk2", "hr"};

LockerRoomManager& Lockers() {
    return *CurrentOffice().lockerRoomManager;
}

std::string ManagerLook() {
    return Scenes::FindAll<ManagerSkin>().at(0)->mesh->ModelKey();
}

/// What every helper that is at work or waiting in line wears.
std::set<std::string> HelperLooks() {
    // Equal looks collapse in the set, so a result with one entry means that all active helpers
    // dress alike; with no active helper it is empty.
    std::set<std::string> looks;
    for (const Ref<HelperSkin>& skin : Scenes::FindAll<HelperSkin>()) {
        if (skin->Self().IsActiveInHierarchy()) looks.insert(skin->mesh->ModelKey());
    }
    return looks;
}

TEST(Skins, AChosenHelperSkinDressesEveryHelperHalfASecondLaterAndStaysOn) {
    Play play{{.owned = kSmallOffice}};
    CurrentOffice().upgradeSystem->Buy(OfficeDataName::HelperHireLevel, UpgradeSystem::Payment::Ad);
    play.Wait(1.5);
    const std::set<std::string> own = HelperLooks();
    // If the helpers wore this mesh already, the checks below would pass without any change of
    // skin.
    ASSERT_FALSE(own.contains("people/skins/helper2"));

    Heard<ChangeHelperSkinEvent> changes;
    Lockers().ChangeSkin(SkinType::Helper, *Lockers().Find(SkinType::Helper, "helperSkin2"));
    EXPECT_EQ(CosmeticChoice::Get(CosmeticSlot::HelperSkin), "helperSkin2");
    // 0.4 seconds falls short of the delay, so the old look must still show; the next 0.2 bring it
    // to 0.6, just past it.
    play.Wait(0.4);
    EXPECT_EQ(HelperLooks(), own);
    play.Wait(0.2);
    EXPECT_EQ(HelperLooks(), std::set<std::string>{"people/skins/helper2"});
    EXPECT_EQ(changes.messages.size(), 1u);
    EXPECT_EQ(ManagerLook(), "people/manager");

    // One hired afterwards, and all of them after a restart.
    CurrentOffice().upgradeSystem->Buy(OfficeDataName::HelperHireLevel, UpgradeSystem::Payment::Ad);
    play.Wait(1.5);
    EXPECT_EQ(HelperLooks(), std::set<std::string>{"people/skins/helper2"});
    play.Restart();
    play.Wait(1);
    EXPECT_EQ(HelperLooks(), std::set<std::string>{"people/skins/helper2"});
    EXPECT_EQ(ManagerLook(), "people/manager");
}

TEST(Skins, TheManagerWearsHisStoredSkinOrHisOwnLook) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "people/manager"}, {"helperSkin2", "people/manager"}, {"skinmanager04", "people/skins/manager04"}};
    for (const auto& [stored, look] : cases) {
        Play play{{.store = {{"CurrentManagerSkin", std::string(stored)}}}};
        play.Wait(1);
        EXPECT_EQ(ManagerLook(), look) << stored;
        EXPECT_EQ(Lockers().GetManagerMesh(stored), look) << stored;
    }
}

TEST(Skins, AWonSkinDressesTheManagerByItsItem) {
    Play play;
    play.Wait(1);
    Lockers().ChangeSkin(SkinType::Manager, *Configuration::Load().GetPlayerInventoryItem("skinmanager01"));
    play.Wait(0.6);
    EXPECT_EQ(ManagerLook(), "people/skins/manager01");
    // With the type None neither the worn mesh nor the stored choice may move, so both stay at
    // skinmanager01.
    Lockers().ChangeSkin(SkinType::None, *Configuration::Load().GetPlayerInventoryItem("skinmanager02"));
    play.Wait(0.6);
    EXPECT_EQ(ManagerLook(), "people/skins/manager01");
    EXPECT_EQ(CosmeticChoice::Get(CosmeticSlot::ManagerSkin), "skinmanager01");
}

TEST(Skins, ABoughtSkinIsChargedByItsTypeOwnedAndWorn) {
    struct Case {
        const char* skin;
        int tickets, cashLeft, ticketsLeft;
    };
    // skinmanager01 costs 1500 cash; skinmanager03 is an advert, which a ticket may stand in for.
    for (const Case& c :
         {Case{"skinmanager01", 3, 4500, 3}, Case{"skinmanager03", 3, 6000, 2}, Case{"skinmanager03", 0, 6000, 0}}) {
        Play play{{.cash = 6000, .tickets = c.tickets}};
        Heard<PurchasedSkinEvent> bought;
        Lockers().BuySkin(*Lockers().Find(SkinType::Manager, c.skin));
        // Nothing here calls ChangeSkin: the purchase itself must dress the manager, after the
        // same delay.
        play.Wait(0.6);
        EXPECT_EQ(play.Cash(), c.cashLeft) << c.skin;
        EXPECT_EQ(play.Tickets(), c.ticketsLeft) << c.skin;
        EXPECT_TRUE(Economy::HasItemInInventory(c.skin));
        ASSERT_EQ(bought.messages.size(), 1u);
        EXPECT_EQ(bought.messages[0].inventoryItem->Id, c.skin);
        EXPECT_EQ(ManagerLook(), Lockers().GetManagerMesh(c.skin));
    }
}

TEST(Skins, EveryRoleFallsBackToItsDefaultMesh) {
    Play play;
    const std::pair<SkinType, const char*> defaults[] = {{SkinType::Manager, "people/manager"},
                                                         {SkinType::Helper, "people/paper_helper"},
                                                         {SkinType::Waiter, "people/waiter"},
                                                         {SkinType::Maide, "people/maid"}};
    for (const auto& [type, mesh] : defaults) {
        EXPECT_EQ(Lockers().MeshOf(type, ""), mesh) << NameOf(type);
        // A manager's skin id counts for the manager's role alone; the other three roles treat it
        // as unknown and give their default mesh.
        EXPECT_EQ(Lockers().MeshOf(type, "skinmanager01"), type == SkinType::Manager ? "people/skins/manager01" : mesh);
    }
    EXPECT_EQ(Lockers().GetMaideMesh("maidSkin2"), "people/skins/maid2");
    EXPECT_EQ(Lockers().GetWaiterMesh("waiterSkin1"), "people/skins/waiter1");
}

} // namespace
} // namespace Quillmont
