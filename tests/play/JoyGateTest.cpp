/*
 * Plays a small office whose owned packs are chosen per test and checks the gates before the joy
 * room's corners, then the cells that offer its packs. GatePlay turns a list of owned ids into a
 * started office; gates are then found by their object path and the joy room through the current
 * model, so each test makes its GatePlay first. The cell tests hang a hand-built cell under the
 * room's own object and fill it from altered copies of a pack.
 */
#include <gmock/gmock.h>

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyroomtItem.h"
#include "game/joyroom/LockZoneView.h"
#include "game/kernel/Office1Model.h"
#include "game/zones/Unlockzone.h"
#include "packages/windows/UIExtension.h"
#include "play/Walker.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Where a drag begins. The pushes end 90 away from it, so they stay between x 180 and 360 and
// between y 610 and 790.
constexpr Vec2 kThumb{270, 700};

// Asks for the model at each call instead of keeping a reference, so it fits whichever office is
// running.
JoyRoomManager& Room() {
    return *Simulation::GetModel<Office1Model>().joyRoomManager;
}

/// An office whose joy room has the bar and the given further packs.
struct GatePlay : Play {
    explicit GatePlay(std::vector<std::string> packs = {})
        : Play({.cash = 0,
                .owned = Owned(std::move(packs)),
                .store = {{"CurrentBarListID", std::string("bar")},
                          {"UnlockJoyRoomPartOne", 1},
                          {"MoodUI", 1},
                          {"JoyRoomTutorialChangeCamera", 1}}}) {
        Wait(1);
    }

    // Static, because it runs while the base's arguments are built, before any GatePlay exists.
    // The bar is added for every test: {"joypack3"} becomes joypack3, printer_100, desk1, desk2,
    // bar.
    static std::vector<std::string> Owned(std::vector<std::string> packs) {
        packs.insert(packs.end(), {"printer_100", "desk1", "desk2", "bar"});
        return packs;
    }

    // The plot "arcade" is looked up as "joyRoom/arcadeGate". After a restart the gate has to be
    // looked up again.
    LockZoneView& Gate(std::string_view plot) { return Find(fmt::format("joyRoom/{}Gate", plot)).Get<LockZoneView>(); }

    // True only with both parts on. A false answer may therefore still leave one of them on.
    static bool Locked(const LockZoneView& gate) {
        return gate.lockZone->IsActive() && gate.lockZoneCollider->IsEnabled();
    }

    static Vec3 PlayerAt() { return Walker::FindPlayer()->Position(); }
};

TEST(JoyGate, AGateIsClosedExactlyWhileItsPackIsNotOwned) {
    GatePlay play{{"joypack3"}};
    // The bar is open through the fixture and the dance floor through joypack3; nothing owned
    // opens the other two.
    const std::vector<std::pair<const char*, bool>> plots{
        {"bar", false}, {"arcade", true}, {"dance", false}, {"spa", true}};
    for (const auto& [plot, locked] : plots) {
        LockZoneView& gate = play.Gate(plot);
        EXPECT_EQ(gate.IsUnlocked(), !locked) << plot;
        EXPECT_EQ(GatePlay::Locked(gate), locked) << plot;
        // Checked apart from Locked(), which would also be false for a gate that dropped its
        // collider but still showed its lock.
        EXPECT_EQ(gate.lockZone->IsActive(), locked) << plot;
        EXPECT_EQ(gate.lockZoneCollider->IsEnabled(), locked) << plot;
    }
}

TEST(JoyGate, BuyingAPackOpensItsOwnGateOnly) {
    GatePlay play;
    // Bought by a direct call to the manager, in an office that starts without cash.
    Room().BuyJoyroom(JoypackType::Arcade);
    play.Wait(1);
    EXPECT_FALSE(GatePlay::Locked(play.Gate("arcade")));
    EXPECT_TRUE(play.Gate("arcade").IsUnlocked());
    EXPECT_TRUE(GatePlay::Locked(play.Gate("dance")));
    EXPECT_TRUE(GatePlay::Locked(play.Gate("spa")));
    // Restarted, the gate starts open.
    play.Restart();
    // The wait in the constructor does not cover a restart, so it is repeated here.
    play.Wait(1);
    EXPECT_FALSE(GatePlay::Locked(play.Gate("arcade")));
}

TEST(JoyGate, ThePlayerReachesTheSaleZoneButNotTheCrateAndIsToldWhatOpensTheCorner) {
    GatePlay play;
    LockZoneView& gate = play.Gate("arcade");
    const Vec3 sale = Room().arcadeZone->Self().Position();
    // The collider's face toward lower z, taking its box as centred on the gate: a gate at z 10
    // with a half size of 0.5 would give 9.5.
    const float rope = gate.Self().Position().z - gate.lockZoneCollider->WorldBox().halfSize.z;

    play.WalkTo(sale);
    EXPECT_LT(glm::distance(Flat(GatePlay::PlayerAt()), Flat(sale)), 1.0f);
    EXPECT_FALSE(gate.tooltip->IsActive());

    // Before the rope the sign shows; pushed every way from there, the player never gets past it.
    const Vec3 before{sale.x, 0, rope - 0.8f};
    float farthest = before.z;
    // Four directions are tried, so the test need not know which drag on the screen leads toward
    // the rope.
    for (const Vec2& drag : {Vec2{0, -90}, Vec2{90, 0}, Vec2{-90, 0}, Vec2{0, 90}}) {
        // Back to the same spot before each push, so that pushes do not add up and the sign is
        // checked anew.
        play.WalkTo(before);
        EXPECT_TRUE(gate.tooltip->IsActive());
        play.Press(kThumb);
        play.Move(kThumb + drag);
        play.Wait(1.5);
        play.Release();
        farthest = std::max(farthest, GatePlay::PlayerAt().z);
    }
    // Without this bound the test would pass if the player never moved. The pushes start 0.8
    // before the rope, so the farthest must end less than 0.6 from it, yet short of it.
    EXPECT_GT(farthest, before.z + 0.2f) << "no push went toward the rope";
    EXPECT_LT(farthest, rope);

    play.WalkTo(sale);
    EXPECT_FALSE(gate.tooltip->IsActive());
}

/// A cell with all its parts, as a list would build it.
JoyroomtItem& AddCell(Object& root) {
    const Canvas& canvas = AddScreenCanvas(root.AddChild("cells"));
    Image& face = AddShape(canvas, "cell", Place::TopLeft(0, 0, 200, 200), Theme::Get().row);
    auto& cell = face.Self().Add<JoyroomtItem>();
    cell.bg = face;
    // Three different colours, so a check can tell which index was used: 0 for an owned pack, 1
    // for one on sale, 2 for the chosen one.
    cell.bgColours = {Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333)};
    cell.selectBtn = Kit::MakeButton(face);
    cell.selectBtn->onClickAuthored.Add(cell, &JoyroomtItem::ClickPack);
    cell.icon = AddImage(face, "icon", Place::Top(0, 8, 92, 92));
    cell.title = AddLocalizedText(face, "title", Place::TopBand(98, 30, 8), {}, Theme::Get().name);
    cell.description = AddLocalizedText(face, "description", Place::TopBand(126, 40, 10), {}, Theme::Get().note);
    Image& price = AddShape(face, "price", Place::Bottom(0, 10, 140, 40), Theme::Get().counter);
    cell.amountBack = price;
    cell.amountIcon = AddImage(price, "icon", Place::Left(0, 0, 40, 40));
    cell.amountTxt = AddText(price, "amount", Place::Fill(34, 2, 8, 2), "", Theme::Get().price);
    cell.soldImg = AddRect(face, "sold").Self();
    cell.lockImg = AddRect(face, "lock").Self();
    cell.reachImg = AddRect(face, "reach").Self();
    return cell;
}

TEST(JoyGate, APackCellShowsAnOwnedPackAsSoldAndOneForSaleWithItsPriceEvenAtNoCost) {
    GatePlay play;
    JoyroomtItem& cell = AddCell(*Room().room);
    struct Case {
        Ref<PlayerInventoryItem> item;
        int price;
        bool owned;
    };
    // The spa at price 0 shows that costing nothing is not taken for being owned. One cell serves
    // the three cases in turn, so the arcade must also undo the sold look that the bar left.
    for (const Case& c : {Case{Room().bar, 300, true}, Case{Room().arcade, 250, false}, Case{Room().spa, 0, false}}) {
        // A copy, so the fields set below do not change the room's own pack.
        EnvironmentPack pack = Room().joyRoomSO->arcade;
        pack.inventoryItem = c.item;
        pack.ActivePackIcon = "mood_3";
        pack.DeactivePackIcon = "mood_0";
        pack.purchaseData = {PurchaseType::Gem, float(c.price)};
        cell.Initialized(pack, false);
        const std::string name = c.item->Id;
        EXPECT_EQ(cell.soldImg->IsActive(), c.owned) << name;
        EXPECT_EQ(cell.amountBack->Self().IsActive(), !c.owned) << name;
        EXPECT_EQ(cell.selectBtn->interactable, !c.owned) << name;
        EXPECT_EQ(cell.bg->shape.face, cell.bgColours[c.owned ? 0 : 1]) << name;
        EXPECT_EQ(cell.icon->sprite, Sprite(c.owned ? "mood_0" : "mood_3")) << name;
        EXPECT_EQ(cell.amountIcon->sprite, Sprite("gem")) << name;
        EXPECT_EQ(cell.amountTxt->GetText(), UIExtension::GetNumber(float(c.price))) << name;
        // Short of the revenue it needs, a pack for sale says so.
        EXPECT_EQ(cell.reachImg->IsActive(), !c.owned) << name;
        EXPECT_FALSE(cell.lockImg->IsActive()) << name;
    }
}

TEST(JoyGate, AChosenPackCellIsKeptByTheJoyRoomAndColouredAsChosen) {
    GatePlay play;
    JoyroomtItem& cell = AddCell(*Room().room);
    EnvironmentPack pack = Room().joyRoomSO->arcade;
    pack.ActivePackIcon = pack.DeactivePackIcon = "mood_3";
    cell.Initialized(pack, true);
    // Initialized with true, the cell hides the revenue notice that the same pack shows with
    // false.
    EXPECT_FALSE(cell.reachImg->IsActive());
    cell.ClickPack();
    play.Frames(2);
    EXPECT_EQ(Room().selectedItem.Get(), &cell);
    // Called directly, as this check is about the colour and not about who selects the cell.
    cell.SelectPack();
    EXPECT_EQ(cell.bg->shape.face, cell.bgColours[2]);
}

} // namespace
} // namespace Quillmont
