/*
 * Plays the locker room through whole games: each test starts one from a few options, walks the
 * player into the ring, picks a tab and a cell, presses a button and compares what changed.
 * Results are read from the window's objects and from game-wide state such as the economy, the
 * store, the missions and the current office. A missing precondition ends a test at once by
 * ASSERT, since the steps after it would have no window to act on. One test builds its cells by
 * hand without the window, and one lets a random player loose in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "content/windows/Kit.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/ShopRecords.h"
#include "game/missions/MissionCreator.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/PlayerMovementController.h"
#include "game/shop/ShopPopup.h"
#include "game/skins/LockerroomPopup.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "play/Walker.h"
#include "support/Heard.h"
#include "support/Payments.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// A ceiling on the wait for the window to close after a purchase; a ticket purchase, which shows
// no advert, waits under the same limit.
constexpr double kAdvertSeconds = 40;

// A game that has already run for half a second when a test gets it. Restart does not pass through
// this constructor, so tests that restart wait again themselves. The static accessors look their
// object up at each call, so they hold nothing that a restart could leave stale.
struct Lockers : Play {
    explicit Lockers(PlayOptions options) : Play(std::move(options)) { Wait(0.5); }

    static Ref<LockerroomPopup> Window() { return Scenes::Find<LockerroomPopup>(); }
    static bool Open() { return WindowController::IsDialogShowing(WindowType::LockerRoomPopUp); }
    static PlayerMovementController& Player() { return *CurrentOffice().player; }

    /// Walks into the ring, which takes the player over on the way; from outside it, if he stands in it.
    void Enter(double wait = 1.5) {
        // The ring has to be entered from outside. A player closer than 2.5 is first sent to an
        // offset of (3, 0, 2), about 3.6 away, and then walks back in. The walk ends when the
        // player loses his controls, which is earlier than the window opens; the default wait of
        // 1.5 s covers that gap, and Enter(0) stops inside it.
        const Vec3 ring = Find("lockerRoom/zone").Position();
        if (Distance(Flat(Find("player").Position()), ring) < 2.5f) WalkTo(ring + Vec3(3, 0, 2));
        Walker(*this).WalkTo(ring, 60, [] { return !Player().canControllByUser; });
        Wait(wait);
    }
    // The tab comes first because a cell can be tapped only while its page is up; Pick("Helper",
    // "skin2") taps tabHelper and then pageHelper/skin2. The pauses let the window answer each tap
    // before the next step.
    void Pick(const std::string& tab, const std::string& cell) {
        Tap("tab" + tab);
        Wait(0.2);
        Tap("page" + tab + "/" + cell);
        Wait(0.2);
    }
    // True only if the object and all its parents are active, so a cell on a page that is put away
    // counts as not shown.
    bool Shows(std::string_view path) const { return Find(path).IsActiveInHierarchy(); }
    // Reads the model worn in the office, not the portrait in the window. The key is bare, without
    // the "model:" that the stage's sprite keys begin with. With no ManagerSkin in the scene,
    // at(0) throws.
    static std::string ManagerLook() { return Scenes::FindAll<ManagerSkin>().at(0)->mesh->ModelKey(); }
};

// Two games, one after the other: the inner block ends the first before the second starts at the
// next mission.
TEST(LockerRoom, IsShutUntilItsMissionWhoseIntroductionBuysTheFirstSuitThatStaysOnAfterARestart) {
    {
        Lockers play{{.cash = 6'000, .mission = "EarnCashForSkin"}};
        EXPECT_FALSE(play.Shows("lockerRoom/zone"));
        // The ring must be out of reach as well as hidden. A search for a blocked goal may give no
        // path or one that stops short, so either passes, as long as the end is more than 1 from
        // the ring.
        std::vector<Vec3> path;
        NavMesh::Current().FindPath(play.Find("player").Position(), play.Find("lockerRoom/zone").Position(), path);
        EXPECT_TRUE(path.empty() || Distance(Flat(path.back()), play.Find("lockerRoom/zone").Position()) > 1);
    }
    Lockers play{{.cash = 6'000, .mission = "GetSkin"}};
    play.Enter();
    ASSERT_TRUE(Lockers::Open());
    EXPECT_FALSE(Lockers::Player().canControllByUser);
    EXPECT_TRUE(CurrentOffice().skinRoomCam->IsActiveInHierarchy());
    EXPECT_FALSE(CurrentOffice().mainPanel->allBtns->IsActiveInHierarchy());
    for (const char* tab : {"tabManager", "tabHelper", "tabWaiter"}) EXPECT_TRUE(play.Shows(tab)) << tab;
    EXPECT_TRUE(play.Shows("tabManager/spot/hand"));
    EXPECT_FALSE(play.Find("tabHelper").Get<Button>().interactable);
    // During the introduction neither the back key nor the close button may shut the window, as
    // the mission still needs its purchase.
    play.Back();
    play.Tap("LockerRoomPopUp/panel/close");
    play.Wait(0.5);
    ASSERT_TRUE(Lockers::Open());

    play.Tap("tabManager");
    play.Wait(0.2);
    EXPECT_TRUE(play.Shows("pageManager/skin1/icon/tutPoint/hand"));
    // Only the first suit can be chosen here, so the introduction cannot be spent on another skin.
    EXPECT_FALSE(play.Find("pageManager/skin2").Get<Button>().interactable);
    play.Tap("pageManager/skin1");
    play.Wait(0.2);
    EXPECT_EQ(play.TextOf("stage/name/text"), "Sharp Suit");
    // The label shortens 1'500 to "1.50K"; the 6'000 at the start less that price leaves the 4'500
    // checked below.
    EXPECT_EQ(play.TextOf("buyCash/label"), "1.50K");
    EXPECT_TRUE(play.Shows("buyCash/spot/hand"));
    play.Tap("buyCash");
    play.Wait(1);
    // The purchase itself closes the window, and with it come back the controls, the office camera
    // and the HUD buttons that were taken away on entering.
    EXPECT_FALSE(Lockers::Open());
    EXPECT_EQ(play.Cash(), 4'500);
    EXPECT_TRUE(Economy::HasItemInInventory("skinmanager01"));
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::GetSkin));
    EXPECT_EQ(Lockers::ManagerLook(), "people/skins/manager01");
    EXPECT_TRUE(Lockers::Player().canControllByUser);
    EXPECT_FALSE(CurrentOffice().skinRoomCam->IsActiveInHierarchy());
    EXPECT_TRUE(CurrentOffice().mainPanel->allBtns->IsActiveInHierarchy());
    // After the restart the suit must come from what was saved, and the ring must stay open
    // although its mission is over.
    play.Restart();
    play.Wait(0.5);
    EXPECT_EQ(Lockers::ManagerLook(), "people/skins/manager01");
    EXPECT_TRUE(play.Shows("lockerRoom/zone"));
    EXPECT_NE(MissionCreator::Instance()->GetCurrentMission()->ID, MissionID::GetSkin);
}

// Nothing has been bought when the game restarts, so the mission must still be current and the
// ring must work again. The loss of controls belongs to the open window and must not outlive it.
TEST(LockerRoom, ARestartWithTheWindowOpenKeepsTheMissionAndGivesThePlayerBack) {
    Lockers play{{.cash = 6'000, .mission = "GetSkin"}};
    play.Enter();
    ASSERT_TRUE(Lockers::Open());
    play.Restart();
    play.Wait(1);
    EXPECT_TRUE(Lockers::Player().canControllByUser);
    EXPECT_EQ(MissionCreator::Instance()->GetCurrentMission()->ID, MissionID::GetSkin);
    play.Enter();
    EXPECT_TRUE(Lockers::Open());
}

// The controls are taken on the way into the ring, before any window is up. Giving them back
// therefore cannot depend on the locker window closing, because here it never opens.
TEST(LockerRoom, AWindowThatCannotOpenLeavesThePlayerHisControlsHudAndView) {
    Lockers play{{.owned = {"skinmanager01"}}};
    play.Enter(0);
    ASSERT_FALSE(Lockers::Player().canControllByUser);
    // Another window comes in the second before the locker window would open.
    WindowHelper::ShowShopPopup(WindowShowType::REPLACE_CURRENT, 0);
    play.Wait(1.5);
    EXPECT_FALSE(Lockers::Open());
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ShopPopup));
    EXPECT_TRUE(Lockers::Player().canControllByUser);
    EXPECT_FALSE(CurrentOffice().skinRoomCam->IsActiveInHierarchy());
    EXPECT_TRUE(CurrentOffice().mainPanel->allBtns->IsActiveInHierarchy());
}

TEST(LockerRoom, EachChestClaimedOpensOneMoreOfTheMiddleManagerSkins) {
    Lockers play{{.owned = {"skinmanager01"}, .store = {{"QuestGetChestAmount", 1}}}};
    play.Enter();
    ASSERT_TRUE(Lockers::Open());
    // One entry for each manager cell, in page order. With one chest claimed, the third skin is
    // open and the fourth and fifth still wait for theirs; the first two and the sixth need none.
    // A failure prints the index, which is one less than the cell's number.
    const bool locked[] = {false, false, false, true, true, false};
    for (size_t i = 0; i < std::size(locked); ++i) {
        EXPECT_EQ(play.Shows(fmt::format("pageManager/skin{}/lock", i + 1)), locked[i]) << i;
    }
    AnalyticsRecords::Take();
    play.Tap("pageManager/skin4");
    play.Wait(0.2);
    // The window opened on no name, and the cover kept the tap from picking the skin.
    EXPECT_FALSE(play.Shows("stage/name"));
    for (const char* button : {"buyCash", "buyGem", "buyTicket", "buyAdvert", "wear"}) EXPECT_FALSE(play.Shows(button));
}

/// The figures that the stage shows, by role, and the model that each is a portrait of.
std::map<std::string, std::string> Stage(const Play& play) {
    std::map<std::string, std::string> shown;
    for (const char* role : {"Manager", "Helper", "Waiter", "Maide"}) {
        const Object& figure = play.Find(fmt::format("stage/figure{}", role));
        const std::string& key = figure.Get<Image>().sprite.Key();
        // The key holds the model's name, then a space and further details, so the cut at the
        // first space leaves for example "model:people/skins/helper1". Hidden figures get no
        // entry, so comparing the whole map also proves that nobody else stands on the stage.
        if (figure.IsActiveInHierarchy()) shown[role] = key.substr(0, key.find(' '));
    }
    return shown;
}

// A texture with fewer pixels than its rectangle on the screen would be stretched and look
// blurred. The larger screen asks for more pixels from the same figure, so both sizes are tried.
TEST(LockerRoom, TheStagesFiguresArePaintedAtLeastAsFineAsTheScreenShowsThem) {
    for (const char* size : {"540x960", "1080x2400"}) {
        SCOPED_TRACE(size);
        Lockers play{{.settings = {{"size", size}}}};
        play.Enter();
        ASSERT_TRUE(Lockers::Open());
        for (const char* tab : {"Manager", "Helper", "Waiter"}) {
            play.Pick(tab, "skin1");
            for (const auto& [role, model] : Stage(play)) {
                SCOPED_TRACE(role);
                const Image& figure = play.Find("stage/figure" + role).Get<Image>();
                const std::optional<Area> shown = UiSystem::ScreenRectOf(figure.Self());
                ASSERT_TRUE(shown);
                const glm::ivec2 painted = figure.sprite.GetTexture().Size();
                EXPECT_GE(float(painted.x), shown->Size().x);
                EXPECT_GE(float(painted.y), shown->Size().y);
            }
        }
    }
}

TEST(LockerRoom, TheStageShowsOnlyThePickedRolesFigureInTheSkinLookedAtOrInWhatItWears) {
    // Owning a skin does not put it on: the two store keys say what is worn, and the stage must
    // show exactly that before anything is picked.
    Lockers play{{.owned = {"skinmanager01", "helperSkin1"},
                  .store = {{"CurrentManagerSkin", std::string("skinmanager01")},
                            {"CurrentHelperSkin", std::string("helperSkin1")}}}};
    play.Enter();
    ASSERT_TRUE(Lockers::Open());
    using Shown = std::map<std::string, std::string>;
    // It opens on no name, with the manager of the page that it opens on, in what he wears.
    EXPECT_FALSE(play.Shows("stage/name"));
    EXPECT_EQ(Stage(play), (Shown{{"Manager", "model:people/skins/manager01"}}));

    play.Pick("Manager", "skin2");
    EXPECT_EQ(Stage(play), (Shown{{"Manager", "model:people/skins/manager02"}}));
    play.Tap("tabHelper");
    play.Wait(0.2);
    // The tab shows what the helpers wear, until one of their skins is picked.
    EXPECT_EQ(Stage(play), (Shown{{"Helper", "model:people/skins/helper1"}}));
    play.Pick("Helper", "skin3");
    EXPECT_EQ(Stage(play), (Shown{{"Helper", "model:people/skins/helper3"}}));
    // The waiter and the maid share a page, and the pick says which of them stands there.
    play.Pick("Waiter", "skin3");
    // Cells are numbered through the whole shared page, so skin3 is already one of the maid's and
    // shows her second model, not a third waiter.
    EXPECT_EQ(Stage(play), (Shown{{"Maide", "model:people/skins/maid2"}}));
    play.Tap("pageWaiter/skin1");
    play.Wait(0.2);
    EXPECT_EQ(Stage(play), (Shown{{"Waiter", "model:people/skins/waiter1"}}));

    play.Tap("LockerRoomPopUp/panel/close");
    play.Wait(1);
    EXPECT_FALSE(Lockers::Open());
    // The manager's link to the stage must be empty once the window is gone, or later picks would
    // reach for figures that no longer exist.
    EXPECT_FALSE(CurrentOffice().lockerRoomManager->skinObjects);
}

// One row is one whole game: what the player holds, the cell he picks, the button he must be
// offered and the tickets left at the end.
struct PriceCase {
    const char* tab;
    const char* cell;
    const char* item;
    // Held at the start of the game; this is not the price.
    int tickets;
    const char* button;
    const char* label; ///< Of the button, or empty when it keeps its own.
    // Equal to the starting number when an advert pays.
    int ticketsAfter;
    bool saysFree = false; ///< The cell's price reads Free: an advert pays, as tickets fall short.
};

TEST(LockerRoom, ATicketOrAdvertSkinTakesTicketsWhenTheyCoverItAndOtherwiseAnAdvert) {
    // skinmanager03 costs 1 ticket, so 3 become 2, and with 0 an advert pays. helperSkin4 costs 2,
    // so 2 become 0, while 1 is too few: the advert pays in full and that ticket is kept. In this
    // last row the cell still shows its amount rather than Free.
    const PriceCase cases[] = {
        {"Manager", "skin3", "skinmanager03", 3, "buyTicket", "1", 2},
        {"Manager", "skin3", "skinmanager03", 0, "buyAdvert", "", 0, true},
        {"Helper", "skin4", "helperSkin4", 2, "buyTicket", "2", 0},
        {"Helper", "skin4", "helperSkin4", 1, "buyAdvert", "", 1},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} tickets", c.item, c.tickets));
        // The claimed chest is there for the manager's skin3, which is one of those that chests
        // open.
        Lockers play{{.tickets = c.tickets, .owned = {"skinmanager01"}, .store = {{"QuestGetChestAmount", 1}}}};
        play.Enter();
        ASSERT_TRUE(Lockers::Open());
        play.Pick(c.tab, c.cell);
        EXPECT_EQ(play.Shows(fmt::format("page{}/{}/price/free", c.tab, c.cell)), c.saysFree);
        EXPECT_NE(play.Shows(fmt::format("page{}/{}/price/amount", c.tab, c.cell)), c.saysFree);
        ASSERT_TRUE(play.Shows(c.button));
        if (*c.label) EXPECT_EQ(play.TextOf(std::string(c.button) + "/label"), c.label);
        // Pressed twice in a row on purpose: the second press must not take a second payment,
        // which ticketsAfter would reveal in the first row as 1 instead of 2.
        play.Tap(c.button);
        play.Tap(c.button);
        ASSERT_TRUE(play.RunUntil([] { return !Lockers::Open(); }, kAdvertSeconds));
        play.Wait(1);
        EXPECT_TRUE(Economy::HasItemInInventory(c.item));
        EXPECT_EQ(play.Tickets(), c.ticketsAfter);
    }
}

// The skin costs 6'000, as the next test shows, so 2'000 falls short; the press must leave window,
// inventory and cash as they were.
TEST(LockerRoom, ACashSkinThatCannotBePaidOnlyFlashesItsButton) {
    Lockers play{{.cash = 2'000, .owned = {"skinmanager01"}}};
    play.Enter();
    play.Pick("Helper", "skin2");
    play.Tap("buyCash");
    play.Wait(1);
    EXPECT_TRUE(Lockers::Open());
    EXPECT_FALSE(Economy::HasItemInInventory("helperSkin2"));
    EXPECT_EQ(play.Cash(), 2'000);
}

TEST(LockerRoom, APressOnAWindowThatIsClosingChargesNothingMore) {
    Lockers play{{.cash = 20'000, .owned = {"skinmanager01"}}};
    play.Enter();
    play.Pick("Helper", "skin2");
    // The handlers are called directly and with no frame between them, so no button or cover can
    // swallow the later presses and the window itself must refuse them. One purchase of 6'000 from
    // 20'000 leaves 14'000; a second would leave 8'000.
    Lockers::Window()->BuySkinBtnClick();
    Lockers::Window()->BuySkinBtnClick();
    Lockers::Window()->ChangeSkin();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 14'000);
}

TEST(LockerRoom, OwnedSkinsOfEveryRoleAreWornForNothing) {
    // Tab, cell, inventory item, and the store key that must name the item once it is worn. The
    // waiter's and the maid's skins share a tab but are kept under separate keys.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"Helper", "skin2", "helperSkin2", "CurrentHelperSkin"},
        {"Waiter", "skin1", "waiterSkin1", "CurrentWaiterSkin"},
        {"Waiter", "skin3", "maidSkin2", "CurrentMadeSkin"},
    };
    for (const auto& [tab, cell, item, key] : cases) {
        SCOPED_TRACE(item);
        Lockers play{{.cash = 100, .owned = {"skinmanager01", item}}};
        play.Enter();
        // The page has to be up before its owned mark can count as shown, so the tab is tapped
        // here ahead of Pick.
        play.Tap(std::string("tab") + tab);
        play.Wait(0.2);
        EXPECT_TRUE(play.Shows(fmt::format("page{}/{}/owned", tab, cell)));
        play.Pick(tab, cell);
        play.Tap("wear");
        play.Wait(1);
        EXPECT_EQ(Store::GetString(key), item);
        EXPECT_EQ(play.Cash(), 100);
        EXPECT_TRUE(Lockers::Player().canControllByUser);
    }
}

TEST(LockerRoom, TheWaiterAndMaidTabNamesTheWaitersLookOrItsDefault) {
    // waiterSkin1 is stored as worn but not listed as owned, so the name is expected to follow the
    // stored look and not the inventory.
    for (const auto& [stored, name] : {std::pair{"", "Classic Waiter"}, std::pair{"waiterSkin1", "Captain"}}) {
        Lockers play{{.owned = {"skinmanager01"}, .store = {{"CurrentWaiterSkin", std::string(stored)}}}};
        play.Enter();
        play.Tap("tabWaiter");
        play.Wait(0.2);
        EXPECT_EQ(play.TextOf("stage/name/text"), name);
    }
}

TEST(LockerRoom, AnotherTabPutsAwayTheButtonOfTheSkinPickedOnTheLastOne) {
    Lockers play{{.cash = 20'000, .owned = {"skinmanager01", "helperSkin1"}}};
    play.Enter();
    // The unowned skin2 brings up a price button and the owned skin1 the wear button, so both
    // kinds are seen to go away. A button left behind would act on a skin that is no longer in
    // view.
    for (const auto& [cell, button] : {std::pair{"skin2", "buyCash"}, std::pair{"skin1", "wear"}}) {
        play.Pick("Helper", cell);
        ASSERT_TRUE(play.Shows(button));
        play.Tap("tabWaiter");
        play.Wait(0.2);
        for (const char* any : {"buyCash", "buyGem", "buyTicket", "buyAdvert", "wear"}) EXPECT_FALSE(play.Shows(any));
    }
    EXPECT_EQ(play.Cash(), 20'000);
    EXPECT_TRUE(Lockers::Open());
}

TEST(LockerRoom, ItsMissionsEndLetsGoOfTheAdvertsHeldForIt) {
    Lockers play{{.cash = 100, .mission = "GetSkin"}};
    // Starts the tutorial by hand so that both flags are known to be set; without the two ASSERTs,
    // finding them cleared at the end would prove nothing.
    MissionHandlerOffice1::Instance()->SkinTut();
    ASSERT_TRUE(CurrentOffice()._DontShowInterstatial);
    ASSERT_TRUE(Simulation::GetModel<Office1Model>()._IsSkinTutorial);
    play.Enter();
    play.Tap("tabManager");
    play.Wait(0.2);
    play.Tap("pageManager/skin1");
    play.Wait(0.2);
    // The press ends the mission even though the cash falls short.
    play.Tap("buyCash");
    play.Wait(1);
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::GetSkin));
    EXPECT_FALSE(Economy::HasItemInInventory("skinmanager01"));
    EXPECT_FALSE(CurrentOffice()._DontShowInterstatial);
    EXPECT_FALSE(Simulation::GetModel<Office1Model>()._IsSkinTutorial);
    // The window stays open, and the player may look about and leave it.
    ASSERT_TRUE(Lockers::Open());
    // The helper's tab was shut during the introduction; that it answers now shows that the window
    // has gone back to its ordinary rules.
    play.Pick("Helper", "skin2");
    EXPECT_TRUE(play.Shows("buyCash"));
    play.Tap("LockerRoomPopUp/panel/close");
    play.Wait(1);
    EXPECT_FALSE(Lockers::Open());
    EXPECT_TRUE(Lockers::Player().canControllByUser);
}

// Uses a plain Play, as no window is opened: the cells and stages are put together here, so what
// is seen comes from SkinItem and SkinObjectController without the popup's help.
TEST(LockerRoom, AWindowlessCellShowsItsSkinsStateAndTellsBothListenersWhenPicked) {
    Play play{
        {.owned = {"skinmanager01", "helperSkin1"}, .store = {{"CurrentHelperSkin", std::string("helperSkin1")}}}};
    // Three different colours, so that a cell's face tells its state: index 1 is expected on the
    // picked cell and index 2 on the worn one.
    const std::array<Color, 3> colours{Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333)};
    const Canvas& canvas = AddScreenCanvas(Scenes::Root().AddChild("cells"));
    const auto addCell = [&](const char* name, float y, size_t skin, bool locked) -> SkinItem& {
        Image& face = AddShape(canvas, name, Place::Top(0, y, 120, 120), Theme::Get().row);
        auto& cell = face.Self().Add<SkinItem>();
        cell.type = SkinType::Helper;
        cell.backIcon = face;
        cell.backColours = colours;
        cell.icon = AddImage(face, "icon", Place::Fill(4));
        cell.btn = Kit::MakeButton(face);
        cell.btn->onClickAuthored.Add(cell, &SkinItem::ClickPack);
        cell.selectedImage = face.Self().AddChild("worn");
        cell.lockObj = face.Self().AddChild("lock");
        // Initialize comes last because it shows the skin's state through the parts wired above:
        // the worn mark, the lock, the button and the face colour.
        cell.Initialize(CurrentOffice().lockerRoomManager->lockerRoomSo->List(SkinType::Helper).at(skin), locked);
        return cell;
    };
    // Two stages, the second with two helpers: each shows every figure of the role picked, and only those.
    const auto addStage = [&](const char* name, std::initializer_list<SkinType> roles) {
        auto& stage = AddRect(canvas, name, Place::TopLeft(0, 0, 400, 200)).Self().Add<SkinObjectController>();
        for (const SkinType role : roles) {
            // The name uses the list's size before this figure is added, giving figure0, figure1
            // and so on, so two figures of one role on a stage still have different names.
            Image& figure = AddImage(stage, fmt::format("figure{}", stage.skinObjectList.size()), Place::Fill());
            figure.Self().Add<SkinObj>().type = role;
            figure.Self().Add<HelperSkinSelected>().mesh = figure;
            stage.skinObjectList.emplace_back(figure.Self());
        }
        stage.Reset();
        return Ref<SkinObjectController>(stage);
    };
    const std::array stages{addStage("stage", {SkinType::Manager, SkinType::Helper}),
                            addStage("second", {SkinType::Helper, SkinType::Maide, SkinType::Helper})};
    // Both stages are hooked up before the tap, since a pick is shown on whatever the manager
    // holds at that moment.
    CurrentOffice().lockerRoomManager->skinObjects = stages[0];
    CurrentOffice().lockerRoomManager->skinObj = stages[1];
    const SkinItem& worn = addCell("worn", 100, 0, false);
    SkinItem& other = addCell("other", 300, 1, false);
    const SkinItem& locked = addCell("locked", 500, 2, true);
    EXPECT_TRUE(worn.selectedImage->IsActiveInHierarchy());
    EXPECT_FALSE(worn.btn->interactable);
    EXPECT_EQ(worn.backIcon->shape.face, colours[2]);
    EXPECT_FALSE(other.selectedImage->IsActiveInHierarchy());
    EXPECT_FALSE(other.lockObj->IsActiveInHierarchy());
    EXPECT_TRUE(other.btn->interactable);
    EXPECT_TRUE(locked.lockObj->IsActiveInHierarchy());

    // Must exist before the tap, as it gathers only messages sent while it is alive.
    Heard<SelectedSkinPackEvent> told;
    play.Tap("cells/other");
    play.Wait(0.1);
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0].skinItem.Get(), &other);
    EXPECT_EQ(CurrentOffice().lockerRoomManager->selectedSkinItemLocker, other.Pack());
    EXPECT_EQ(other.backIcon->shape.face, colours[1]);
    // Both stages show the helper, who wears the picked skin on each.
    for (const Ref<SkinObjectController>& stage : stages) {
        for (const Ref<Object>& figure : stage->skinObjectList) {
            const bool helper = figure->Get<SkinObj>().type == SkinType::Helper;
            // Checked both ways: the manager on the first stage and the maid between the two
            // helpers on the second must stay hidden, while every helper shows.
            EXPECT_EQ(figure->IsActiveInHierarchy(), helper) << figure->name;
            if (helper) {
                const std::string& key = figure->Get<Image>().sprite.Key();
                EXPECT_EQ(key.substr(0, key.find(' ')), "model:" + other.Pack()->mesh);
            }
        }
    }
    CurrentOffice().lockerRoomManager->HideSkinObject();
    for (const Ref<Object>& figure : stages[1]->skinObjectList) EXPECT_FALSE(figure->IsActiveInHierarchy());
}

// Whatever the taps and their order, the payments recorded must equal the prices of the skins that
// ended up owned. Each seed is a new game with its own run of taps, and the trace names the seed
// so that a failure can be played again.
TEST(LockerRoom, AMonkeyInTheWindowPaysOnceForEachSkinThatItGets) {
    int bought = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // With no tickets, a ticket or advert skin is paid by an advert.
        Lockers play{{.cash = 12'000, .gems = 40, .tickets = 0, .owned = {"skinmanager01"}, .runtime = {.seed = seed}}};
        // The sums compared at the end are for this seed's play alone, so whatever was recorded
        // before it is taken out first.
        AnalyticsRecords::Take();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        Monkey monkey(play);
        // It shuts the window soon, so it is brought back for each round.
        for (int round = 0; round < 10; ++round) {
            // Asks after any dialog, not just the locker window, so one that the monkey has opened
            // instead is left for it to deal with.
            if (!WindowController::IsDialogShowing())
                WindowHelper::ShowLockerRoomPopup(WindowShowType::REPLACE_CURRENT);
            play.Wait(0.4);
            monkey.PlayFor(2);
        }
        play.Wait(1);
        std::map<std::string, int> owed;
        for (const SkinType type : {SkinType::Manager, SkinType::Helper, SkinType::Waiter, SkinType::Maide}) {
            for (const auto& skin : CurrentOffice().lockerRoomManager->lockerRoomSo->List(type)) {
                // The suit given at the start was never paid for, so it is left out along with
                // everything still unowned.
                if (skin->InventoryItem->Id == "skinmanager01" || !CosmeticPurchase::IsOwned(*skin->InventoryItem))
                    continue;
                ++bought;
                const PurchaseData& price = skin->purchaseData;
                // Skins paid by ticket or advert count as bought but owe no cash or gems.
                if (price.Type != PurchaseType::Cash && price.Type != PurchaseType::Gem) continue;
                // Sums by currency, and a currency that bought nothing gets no entry, so a stray
                // payment in it fails the comparison too. If helperSkin2 were the only skin
                // bought, 6'000 of cash would be owed, and a double charge would show as 12'000.
                owed[Balance::GetCurrencyDefinition(*CurrencyOf(price.Type)).Id] += int(price.price);
            }
        }
        EXPECT_EQ(PaidUnder("Sink", "Purchase "), owed);
    }
    // Counted over all seeds: a single game may end without a purchase, but if all did, the
    // comparisons above would have tested nothing.
    EXPECT_GT(bought, 0) << "the monkey never bought a skin";
}

// The waiter's and the maid's cells share a page: each role's name stands above its own cells, and the buttons that
// come with a pick cover none of them.
TEST(LockerRoom, TheSharedPageNamesAboveItsCellsWhomTheyDress) {
    // Persian is written from right to left and its names differ in width, so the headings have to
    // fit their cells in both directions.
    for (const char* language : {"English", "Persian"}) {
        SCOPED_TRACE(language);
        Lockers play{{.settings = {{"language", language}}}};
        play.Enter();
        ASSERT_TRUE(Lockers::Open());
        // A pick is needed before measuring, because the buttons at the foot appear only with one.
        play.Pick("Waiter", "skin3");
        const LockerroomPopup& window = *Lockers::Window();
        const auto rect = [](const Object& object) { return UiSystem::ScreenRectOf(object).value(); };
        std::vector<Engine::Area> cells;
        std::vector<std::pair<Engine::Area, Engine::Area>> roles; // Each name, and the span of its cells.
        for (const auto& [heading, list] : {std::pair{"pageWaiter/headingWaiter", &window.waitressSkinList},
                                            std::pair{"pageWaiter/headingMaide", &window.maidSkinList}}) {
            ASSERT_TRUE(play.Shows(heading));
            EXPECT_FALSE(play.TextOf(heading).empty());
            const Engine::Area name = rect(play.Find(heading));
            ASSERT_FALSE(list->empty());
            // Starts from the first cell's own rectangle, so the loop only has to widen it until
            // it covers the whole group.
            Engine::Area span = rect(list->front()->Self());
            for (const Ref<LockerItem>& cell : *list) {
                const Engine::Area face = rect(cell->Self());
                // Screen y grows downwards, so a cell below the name has the greater y; one unit
                // of overlap is allowed for rounding.
                EXPECT_GE(face.min.y, name.max.y - 1) << heading;
                span = {glm::min(span.min, face.min), glm::max(span.max, face.max)};
                cells.push_back(face);
            }
            roles.emplace_back(name, span);
        }
        for (size_t role = 0; role < roles.size(); ++role) {
            for (size_t other = 0; other < roles.size(); ++other) {
                // Each name's centre is tested against both groups, four pairs in all: it must lie
                // within the width of its own cells and outside that of the other's. Being above
                // the cells is not enough, since a name could still stand over the wrong group.
                const float x = roles[role].first.Center().x;
                const bool over = x > roles[other].second.min.x && x < roles[other].second.max.x;
                EXPECT_EQ(over, role == other) << "name " << role << " over the cells of " << other;
            }
        }
        int buttons = 0;
        for (const char* foot : {"buyCash", "buyGem", "buyTicket", "buyAdvert", "wear"}) {
            if (!play.Shows(foot)) continue;
            ++buttons;
            for (const Engine::Area& face : cells) EXPECT_FALSE(rect(play.Find(foot)).Overlaps(face)) << foot;
        }
        // Without a visible button the overlap check would pass without having compared anything.
        EXPECT_GT(buttons, 0);
    }
}

} // namespace
} // namespace Quillmont
