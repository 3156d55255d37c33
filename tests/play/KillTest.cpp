// The offices killed at random moments, also on a disk that fills: what a restart finds is always what a run
// that was not killed held at the end of one of its frames.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "game/bookstore/OutdoorPackingSystem.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/custom/CustomePopup.h"
#include "game/day/DayController.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/minigame/BarMinigame.h"
#include "game/minigame/FindItems.h"
#include "game/minigame/MinigameBar.h"
#include "game/quests/QuestManager.h"
#include "game/shop/ShopPopup.h"
#include "game/skins/LockerroomPopup.h"
#include "game/stacks/TokenHolder.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManagerOffice2.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Bot.h"
#include "support/CityMap.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kLifeOver = INT32_MIN;
constexpr int32_t kRefused = 1 << 30; ///< Marks a commit after the disk refused a write.

/// What a restart finds on the disk: every entry of the store and the save file.
std::string Persisted() {
    std::string text;
    for (const auto& [key, value] : Store::All()) {
        text += fmt::format("{}={} ({})\n", key,
                            std::visit([](const auto& held) { return fmt::format("{}", held); }, value), value.index());
    }
    return text + "Data=" + Files::Read("Data").value_or("absent");
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.insert(line);
    return lines;
}

/// A few of the lines that only one of two such texts holds.
std::string Difference(const std::string& expected, const std::string& found) {
    std::string difference;
    const auto show = [&](const char* heading, const std::set<std::string>& lines, const std::set<std::string>& other) {
        int shown = 0;
        for (const std::string& line : lines) {
            if (!other.contains(line) && shown++ < 4) difference += fmt::format("\n  {} {:.200}", heading, line);
        }
    };
    show("expected", Lines(expected), Lines(found));
    show("found", Lines(found), Lines(expected));
    return difference;
}

/// Calls back after each commit to the disk: at the end of every frame, and when the game is put away.
class Witness final : public System {
public:
    explicit Witness(std::function<void()> committed) : _committed(std::move(committed)) {}

private:
    void Run(Phase phase) override {
        if (phase == Phase::Commit) _committed();
    }
    void OnSave() override { _committed(); }

    std::function<void()> _committed;
};

void LiveInTheStore(Driver& play, const std::function<void()>& marked);
void LiveOnTheStreet(Driver& play, const std::function<void()>& marked);

using Life = void (*)(Driver&, const std::function<void()>&);

PlayOptions LifeOptions(const std::string& folder, Life life) {
    // The book store is played from its first mission on the balances that the first office left.
    if (life == LiveInTheStore) {
        return {.cash = 9'000, .mission = "GetStartRewardOff2", .scene = "Office2", .runtime = {.dataFolder = folder}};
    }
    if (life == LiveOnTheStreet) {
        return {.cash = 0, .everythingBought = true, .scene = "Office2", .runtime = {.dataFolder = folder}};
    }
    return {.cash = 90'000,
            .tickets = 3,
            .owned = {"hr", "printer_100", "desk1", "cashierCounterOff2", "scienceShelves", "storageHelperOff2"},
            .store = {{"QuestXpAmount", 100}},
            .runtime = {.dataFolder = folder}};
}

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

/// One life: three helper upgrades, a to-do quest claimed by the service, a desk bought in its unlock zone, an ad
/// break's reward claimed, a to-do quest and a chest claimed in the to-do list, and a spin of the prize wheel for a
/// ticket. `marked` is called as each tap on a price, a claim or a spin begins, so that a kill soon after it may strike
/// the frame that pays, and once the desk is bought.
void Live(Driver& play, const std::function<void()>& marked) {
    play.Wait(1);
    play.WalkTo("hr_ring");
    Require(play.RunUntil([] { return WindowController::IsDialogShowing(); }, 3), "the helpers' window did not open");
    play.Wait(0.6);
    for (const char* upgrade : {"hire/actions/cash", "speed/actions/cash", "capacity/actions/cash"}) {
        marked();
        play.Tap(upgrade);
        play.Wait(0.5);
    }
    play.Tap("panel/close");
    // A to-do quest skipped and claimed, as its row claims it: owed, marked and saved at once.
    QuestManager& quests = *QuestManager::Instance();
    marked();
    QuestDeffination& quest = *QuestManager::FindQuestByTitle("hireHelper3", *quests.GetQuestList(0));
    quests.CollectQuestReward(quest);
    Require(quest.rewardCollected, "the quest was not claimed");
    play.Wait(0.6);
    play.StandIn("zones/desk2", 4);
    marked();
    play.Pause();
    play.Wait(301);
    play.Resume();
    Require(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup); }, 10),
            "no ad break came");
    play.Wait(0.6);
    marked();
    play.Tap("claim");
    play.Wait(2);

    QuestDeffination& finished = *quests.GetQuestList(0)->quests.front();
    finished.CurrentAmount = finished.RequiredAmount - 1;
    finished.UpdateStatus();
    play.Wait(0.3);
    play.Tap("buttons/todo/button");
    play.Wait(0.6);
    marked();
    play.Tap("questRow/face/buttons/claim");
    play.Wait(2);
    play.Tap("chest/open/chestIcon");
    play.Wait(1.2);
    marked();
    play.Tap("QuestChestReward/claim");
    play.Wait(2.5);
    play.WalkTo("prizeWheel/ring");
    Require(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::SpinWheelPopup); }, 3),
            "the prize wheel did not open");
    play.Wait(0.6);
    marked();
    play.Tap("SpinWheelPopup/panel/body/ticket");
    play.Wait(11);
}

/// A life in the shop: a gem pack bought with cash, a ticket pack with those gems, and a prize of the road claimed.
void LiveInTheShop(Driver& play, const std::function<void()>& marked) {
    play.Wait(1);
    Revenue::SetTotalRevenue(10'000);
    for (const auto& [part, card] :
         {std::pair{1, "gems2/buy"}, std::pair{2, "tickets1/buy"}, std::pair{0, "road/prize1"}}) {
        WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, part);
        play.Wait(0.6);
        marked();
        play.Tap(card);
        play.Wait(part == 0 ? 5 : 0.5);
        play.Back();
        play.Wait(0.5);
    }
}

/// A life in the decor window: a cash pack bought, the free pack taken, and the first put back in use.
void LiveInTheDecor(Driver& play, const std::function<void()>& marked) {
    play.Wait(1);
    for (const auto& [pack, button] :
         {std::pair{"pack2", "environment/buy"}, std::pair{"pack1", "environment/buy"}, std::pair{"pack2", "use"}}) {
        WindowHelper::ShowCustomPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
        play.Wait(0.6);
        play.Tap(pack);
        play.Wait(0.2);
        marked();
        play.Tap(button);
        play.Wait(1.5);
    }
}

/// A life on the map: tokyo opened and left to earn, its idle income collected from its button, its level raised for
/// gems in its window, and what it earned since collected in the idle income window.
void LiveOnTheMap(Driver& play, const std::function<void()>& marked) {
    Store::SetInt("bookPart", 1);
    Store::SetInt("FullStorage", 4);
    Store::SetInt("gemcurrency", 40);
    OpenTokyo(play);
    play.Wait(21);
    Scenes::Load("OfficeMap");
    play.Wait(1);
    LookAtTokyo(play);
    marked();
    play.Tap("offices/tokyo/idle/collect");
    play.Wait(1.5);
    play.Tap("offices/tokyo");
    play.Wait(0.6);
    marked();
    play.Tap("OfficePropertiesPopUp/panel/body/card/actions/gems");
    play.Wait(0.5);
    play.Back();
    play.Wait(10);
    play.Tap("hud/idleIncome");
    play.Wait(0.6);
    marked();
    play.Tap("office1/purse/collect");
    play.Wait(1.5);
}

/// A life in the locker window: a helper suit bought for cash, another for tickets, and the first worn again.
void LiveInTheLockers(Driver& play, const std::function<void()>& marked) {
    play.Wait(1);
    for (const auto& [cell, button] :
         {std::pair{"skin1", "buyCash"}, std::pair{"skin4", "buyTicket"}, std::pair{"skin1", "wear"}}) {
        WindowHelper::ShowLockerRoomPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
        play.Wait(0.6);
        play.Tap("tabHelper");
        play.Wait(0.2);
        play.Tap(std::string("pageHelper/") + cell);
        play.Wait(0.2);
        marked();
        play.Tap(button);
        play.Wait(1.5);
    }
}

/// A life in the day: its play time runs out, its reward is claimed, the rest is skipped by an advert, and the next
/// day is taken early for a ticket.
void LiveInTheDay(Driver& play, const std::function<void()>& marked) {
    PlayerprefManager::SetFirstTimeDailyTut("false");
    DayController& day = *DayController::instance();
    day._dayTimeData->PlayTimeCurrentDec = day.PlayTimeAllowed - 1;
    Require(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::DailyRewardsPopup); }, 5),
            "the day's play time did not run out");
    play.Wait(0.6);
    marked();
    play.Tap("claim");
    play.Wait(3);
    play.Tap("rest/card/skip");
    play.Wait(5);
    play.Tap("buttons/daily");
    play.Wait(0.6);
    marked();
    play.Tap("early/next/ticket");
    play.Wait(3);
}

/// A life at the joy room's bar: the bar bought, the staff sent there, and a game of its shooting game played to the
/// big gift, which is claimed. Each shot is fired as the aim passes the next glass.
void LiveAtTheBar(Driver& play, const std::function<void()>& marked) {
    play.Wait(1);
    Revenue::SetTotalRevenue(20'000);
    marked();
    play.StandIn("bar/offer/zone", 4);
    const auto game = [] { return Scenes::Find<BarMinigameManager>(Hidden::Include); };
    Require(play.RunUntil([&] { return game()->stage->IsActive(); }, 10), "the bar did not stand");
    play.StandIn("joyVisit/ready/zone", 4);
    Require(play.RunUntil([&] { return game()->zone->IsOpen(); }, 5), "the bar game's spot did not open");
    marked();
    play.WalkTo("joyRoom/minigame/stage/spot");
    Require(game()->Playing(), "the bar game did not start");
    for (const Object* glass : game()->bottleParent->Children()) {
        const float x = glass->Position().x;
        Require(play.RunUntil([&] { return game()->canTap && std::abs(game()->aim->Position().x - x) < 0.08f; }, 10),
                "the aim never came to a glass");
        marked();
        play.Tap(Vec2(270, 640));
        play.Wait(0.2);
    }
    Require(play.RunUntil([&] { return game()->minigameBar->RewardShown(); }, 10), "no gift was shown");
    marked();
    play.Tap("joyRoom/minigame/screen/reward/card/claim");
    play.Wait(2);
}

/// A life in the joy room: the bar bought in its zone, a visit, and the next one called early for a ticket.
void LiveInTheJoyRoom(Driver& play, const std::function<void()>& marked) {
    constexpr Vec3 kBar{-30, 0, -32};
    constexpr Vec3 kAway{-16, 0, -20};
    play.Wait(1);
    marked();
    play.WalkTo(kBar);
    Require(play.RunUntil([] { return Economy::HasItemInInventory("bar"); }, 10), "the bar was not bought");
    play.Wait(2);
    play.StandIn("joyVisit/ready/zone", 4.5);
    play.WalkTo(kAway);
    const JoyRoomManager& room = *Simulation::GetModel<Office1Model>().joyRoomManager;
    const auto coolingDown = [&] {
        return room.activeTimer && !room.activeGoJoyroomEvent && !room.activeFeverAfterJoy;
    };
    Require(play.RunUntil(coolingDown, 120), "no cool-down");
    play.StandIn("joyVisit/ready/zone", 2.5);
    marked();
    play.Tap("JoyroomShowADPopup/panel/body/ticket");
    play.WalkTo(kAway);
    Require(play.RunUntil([&] { return room.activeGoJoyroomEvent; }, 2), "the ticket called no visit");
    play.Wait(3);
}

/// A life in the book store: books carried from the truck into their rack, a shelf helper and the counter's cashier
/// hired in their zones, and the counter's cash collected once customers have paid.
void LiveInTheBookStore(Driver& play, const std::function<void()>& marked) {
    Scenes::Load("Office2");
    play.Wait(1.5);
    while (WindowController::IsDialogShowing()) play.Back();
    const auto parked = [] { return Simulation::GetModel<Office2Model>().storageManager->truck->canTransport; };
    Require(play.RunUntil(parked, 20), "the truck did not come");
    play.StandIn("storageManager/truckSend", 4);
    play.StandIn("storageManager/storage_science/receive", 4);
    marked();
    play.StandIn("book_storage_to_shelf_helper_science/offer/zone", 4);
    marked();
    play.StandIn("cashierHelperOff2/offer/zone", 4);
    play.Wait(40);
    marked();
    play.StandIn("cashierCounterOff2/cash", 3);
}

/// A life in the book store from its first mission, played by the bot: the welcome's gift claimed, the counter, the
/// first area and the truck's helper bought, and the first books shelved. The end of each mission is marked.
void LiveInTheStore(Driver& play, const std::function<void()>& marked) {
    using enum MissionID;
    Bot bot(play);
    for (const MissionID next : {UnlockCashierOff2, UnlockScienceShelfAreaOff2, HireStorageHelperOff2,
                                 DeliverBookToScienceShelfOff2, FreeXIncom}) {
        Require(bot.PlayUntil(next, 180), "the bot stuck in the store");
        marked();
    }
}

/// A life in the built store: the search game played to its last item and its points claimed; books from the truck
/// carried to the packing table, packed into the vehicle at its order point and the cash of the order collected.
void LiveOnTheStreet(Driver& play, const std::function<void()>& marked) {
    play.Wait(1.5);
    while (WindowController::IsDialogShowing()) play.Back();
    play.WalkTo("searchGame/spot");
    const auto game = [] { return Scenes::Find<Office2Minigame::MiniGameManager>(); };
    Require(play.RunUntil([&] { return bool(game()); }, 3), "the search game did not open");
    std::vector<std::string> items;
    for (const auto& item : game()->inGameItems) items.push_back(item->Self().Path());
    for (const std::string& item : items) {
        play.Wait(0.4);
        marked();
        play.Tap(item);
    }
    Require(play.RunUntil([&] { return game()->rewardPopup->IsActiveInHierarchy(); }, 2), "no points were shown");
    play.Wait(0.5);
    marked();
    play.Tap("Office2MinigamePopup/panel/body/reward/card/claim");
    Require(play.RunUntil([&] { return !game(); }, 3), "the search game stayed open");

    const OutdoorPackingSystem& table = *Scenes::Find<OutdoorPackingSystem>();
    const auto parked = [] { return Simulation::GetModel<Office2Model>().storageManager->truck->canTransport; };
    const auto paid = [&] { return table.tokenHolder->TokensAmount > 0; };
    Require(play.RunUntil([&] { return bool(table.vehicle); }, 10), "no vehicle waits at the table");
    marked();
    for (int armful = 0; armful < 8 && !paid(); ++armful) {
        Require(play.RunUntil(parked, 60), "the truck did not come");
        play.StandIn("storageManager/truckSend", 4);
        play.StandIn("outdoorOrders/receive_science", 3);
    }
    Require(play.RunUntil(paid, 60), "no order was paid");
    play.Wait(2);
    marked();
    play.StandIn("outdoorOrders/cash", 3);
}

/// The run that is not killed: what the disk holds after each of its commits, the first being none.
struct Reference {
    std::vector<std::string> states;
    int marks = 0;
    Clock::duration length{};
};

Reference RunUnkilled(Life life) {
    const TemporaryFolder folder;
    Reference reference;
    {
        const Runtime reader({.dataFolder = folder.Path()});
        reference.states.push_back(Persisted());
    }
    const Clock::time_point start = Clock::now();
    bool living = true; // Outlives the driver, which quits as it goes.
    Driver play(LifeOptions(folder.Path(), life));
    Runtime::Get<Files>();
    Runtime::Make<Witness>([&] {
        if (living) reference.states.push_back(Persisted());
    });
    play.Start();
    life(play, [&] { ++reference.marks; });
    living = false;
    reference.length = Clock::now() - start;
    EXPECT_EQ(play.ErrorCount(), 0);
    return reference;
}

/// Tells the parent of each commit by its number, and of each purchase or claim by its number below zero.
[[noreturn]] void LiveUntilKilled(const std::string& folder, int parent, Life life) {
    const auto say = [parent](int32_t word) {
        if (write(parent, &word, sizeof word) != sizeof word) _exit(3);
    };
    try {
        Driver play(LifeOptions(folder, life));
        int32_t commits = 0;
        int32_t marks = 0;
        Runtime::Get<Files>();
        Runtime::Make<Witness>([&] { say(++commits | (Log::NoticeCount() > 0 ? kRefused : 0)); });
        play.Start();
        life(play, [&] { say(-++marks); });
        say(kLifeOver);
        for (;;) pause(); // Never quits, which would commit once more.
    } catch (const std::exception&) {
        _exit(2);
    }
}

struct Trial {
    int kills = 0;
    int afterAPurchase = 0;
    int earlierFrames = 0; ///< Restarts that found an older frame than the last one committed, as a full disk leaves.
    int fullDisks = 0;     ///< Kills that found the disk with less than a page free.
    std::vector<std::string> faults;
    Clock::duration took{};

    std::string Figures() const {
        return fmt::format(
            "{} kills, {} of them within 20 ms after a purchase or a claim; {} on a full disk; {} found "
            "an older frame; {} faults; {:.1f} s",
            kills, afterAPurchase, fullDisks, earlierFrames, faults.size(),
            std::chrono::duration<double>(took).count());
    }
};

/// Kills lives in `folder`, each on an empty data folder, and judges what each leaves. With `diskFills`, the newest
/// frames may be missing, but never part of one.
void KillLives(const Reference& reference, int lives, uint64_t seed, const std::string& folder, bool diskFills,
               const std::function<void()>& beforeEachLife, Trial& trial, Life live = Live) {
    RandomSource dice(seed);
    const Clock::time_point start = Clock::now();
    const int lifeMicros = int(std::chrono::duration_cast<std::chrono::microseconds>(reference.length).count());
    for (int life = 0; life < lives; ++life) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        beforeEachLife();
        int words[2];
        if (pipe(words) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no fork");
        if (child == 0) {
            close(words[0]);
            LiveUntilKilled(folder, words[1], live);
        }
        close(words[1]);
        int32_t committed = 0;
        int32_t kept = 0; ///< The last commit before the disk refused anything.
        const auto hear = [&](int32_t& word) {
            if (read(words[0], &word, sizeof word) != sizeof word) return false;
            if (word > 0 && !(word & kRefused)) kept = std::max(kept, word);
            if (word > 0) committed = std::max(committed, word & ~kRefused);
            return true;
        };
        const bool afterAPurchase = life % 3 == 0;
        if (afterAPurchase) {
            const int32_t wanted = -dice.Range(1, reference.marks + 1);
            for (int32_t word = 0; word != wanted && hear(word);) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 20'000)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, lifeMicros + lifeMicros / 10)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        bool over = false;
        for (int32_t word = 0; hear(word);) over = over || word == kLifeOver;
        close(words[0]);
        ++trial.kills;
        trial.afterAPurchase += afterAPurchase;
        struct statvfs space {};
        trial.fullDisks += statvfs(folder.c_str(), &space) == 0 && space.f_bavail * space.f_bsize < 4096;
        if (!over && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            trial.faults.push_back(fmt::format("life {} ended by itself with status {}", life, status));
            continue;
        }

        const Runtime reader({.dataFolder = folder});
        const std::string found = Persisted();
        const int last = std::min<int>(committed + 1, int(reference.states.size()) - 1);
        int frame = last;
        const int earliest = diskFills ? kept : committed;
        while (frame >= earliest && reference.states[size_t(frame)] != found) --frame;
        if (frame < earliest) {
            const auto anywhere = std::ranges::find(reference.states, found);
            trial.faults.push_back(fmt::format("life {}, killed after commit {} of {}: a restart finds what {}:{}",
                                               life, committed, reference.states.size() - 1,
                                               anywhere == reference.states.end()
                                                   ? "no frame held"
                                                   : fmt::format("frame {} held", anywhere - reference.states.begin()),
                                               Difference(reference.states[size_t(last)], found)));
        } else if (frame < committed) {
            ++trial.earlierFrames;
        }
        if (Log::NoticeCount() > 0 && !diskFills) {
            trial.faults.push_back(fmt::format("life {}: the restart reported {} notices", life, Log::NoticeCount()));
        }
    }
    trial.took += Clock::now() - start;
}

void ExpectNothingGainedOrLost(const Trial& trial) {
    std::cout << trial.Figures() << '\n';
    for (const std::string& fault : trial.faults) ADD_FAILURE() << fault;
}

void KillAtRandomMoments(int lives, uint64_t seed, Life life = Live, int marks = 9) {
    const Reference reference = RunUnkilled(life);
    ASSERT_EQ(reference.marks, marks);
    const TemporaryFolder folder;
    Trial trial;
    KillLives(
        reference, lives, seed, folder.Path() + "/life", false, [] {}, trial, life);
    ExpectNothingGainedOrLost(trial);
}

/// Gives this process a mount namespace of its own, so that what it mounts is seen by nobody else.
std::string OwnMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("no namespace: ") + strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return std::string("/: ") + strerror(errno);
    return {};
}

/// Kills lives whose data folder lies on a small file system of its own, of a random size that the game fills within
/// a life. The work is done in a child process, which alone sees those file systems.
void KillOnAFillingDisk(int lives, uint64_t seed) {
    const Reference reference = RunUnkilled(Live);
    ASSERT_EQ(reference.marks, 9);
    const TemporaryFolder folder;
    const std::string disk = folder.Path() + "/disk";
    std::filesystem::create_directories(disk);
    int words[2];
    ASSERT_EQ(pipe(words), 0);
    const pid_t runner = fork();
    ASSERT_GE(runner, 0);
    if (runner == 0) {
        close(words[0]);
        // Where no file system of its own can be mounted, a limit on the size of each file stands in for it.
        std::string cannotMount = OwnMounts();
        if (cannotMount.empty() && mount("quillmont-trial", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
            cannotMount = std::string("cannot mount a small disk: ") + strerror(errno);
        }
        const bool ownDisk = cannotMount.empty();
        if (ownDisk) umount2(disk.c_str(), MNT_DETACH);
        if (!ownDisk) std::signal(SIGXFSZ, SIG_IGN);
        RandomSource sizes(seed + 1);
        bool mounted = false;
        const auto newDisk = [&] {
            const int kibibytes = sizes.Range(56, 400);
            if (!ownDisk) {
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = rlim_t(kibibytes) * 1024;
                setrlimit(RLIMIT_FSIZE, &limit);
                return;
            }
            if (std::exchange(mounted, false)) umount2(disk.c_str(), MNT_DETACH);
            const std::string size = fmt::format("size={}k", kibibytes);
            if (mount("quillmont-trial", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
                throw std::runtime_error(std::string("cannot mount a small disk: ") + strerror(errno));
            }
            mounted = true;
        };
        std::string report = ownDisk ? "on a disk of 56 to 400 KiB of its own: "
                                     : "with no file above 56 to 400 KiB (" + cannotMount + "): ";
        try {
            Trial trial;
            KillLives(reference, lives, seed, disk + "/life", true, newDisk, trial);
            report += trial.Figures();
            for (const std::string& fault : trial.faults) report += "\nfault: " + fault;
        } catch (const std::exception& error) {
            report += error.what();
        }
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
        (void)!write(words[1], report.data(), report.size());
        _exit(0);
    }
    close(words[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(words[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(got));
    close(words[0]);
    waitpid(runner, nullptr, 0);
    std::cout << report << '\n';
    EXPECT_THAT(report, testing::HasSubstr(" 0 faults")) << report;
}

TEST(KillTrial, AFewKillsGainAndLoseNothing) {
    KillAtRandomMoments(9, 11);
}

TEST(KillTrial, AFewKillsInTheShopGainAndLoseNothing) {
    KillAtRandomMoments(9, 13, LiveInTheShop, 3);
}

TEST(KillTrial, AFewKillsInTheDecorWindowGainAndLoseNothing) {
    KillAtRandomMoments(9, 17, LiveInTheDecor, 3);
}

TEST(KillTrial, AFewKillsOnTheMapGainAndLoseNothing) {
    KillAtRandomMoments(9, 19, LiveOnTheMap, 3);
}

TEST(KillTrial, AFewKillsInTheLockerWindowGainAndLoseNothing) {
    KillAtRandomMoments(9, 23, LiveInTheLockers, 3);
}

TEST(KillTrial, AFewKillsInTheDayGainAndLoseNothing) {
    KillAtRandomMoments(9, 19, LiveInTheDay, 2);
}

TEST(KillTrial, AFewKillsAtTheBarGameGainAndLoseNothing) {
    KillAtRandomMoments(9, 19, LiveAtTheBar, 9);
}

TEST(KillTrial, AFewKillsInTheJoyRoomGainAndLoseNothing) {
    KillAtRandomMoments(9, 23, LiveInTheJoyRoom, 2);
}

TEST(KillTrial, AFewKillsInTheBookStoreGainAndLoseNothing) {
    KillAtRandomMoments(9, 29, LiveInTheBookStore, 3);
}

TEST(KillTrial, AFewKillsOnAFillingDiskLeaveWholeFrames) {
    KillOnAFillingDisk(30, 12);
}

TEST(LongKillTrial, FiveHundredKillsGainAndLoseNothing) {
    KillAtRandomMoments(500, 21);
}

TEST(LongKillTrial, TwoHundredKillsInTheShopGainAndLoseNothing) {
    KillAtRandomMoments(200, 23, LiveInTheShop, 3);
}

TEST(LongKillTrial, TwoHundredKillsOnTheMapGainAndLoseNothing) {
    KillAtRandomMoments(200, 29, LiveOnTheMap, 3);
}

TEST(LongKillTrial, TwoHundredKillsInTheDayGainAndLoseNothing) {
    KillAtRandomMoments(200, 29, LiveInTheDay, 2);
}

TEST(LongKillTrial, TwoHundredKillsAtTheBarGameGainAndLoseNothing) {
    KillAtRandomMoments(200, 31, LiveAtTheBar, 9);
}

TEST(KillTrial, AFewKillsWhileTheBotPlaysTheStoreGainAndLoseNothing) {
    KillAtRandomMoments(6, 37, LiveInTheStore, 5);
}

TEST(LongKillTrial, TwoHundredKillsWhileTheBotPlaysTheStoreGainAndLoseNothing) {
    KillAtRandomMoments(200, 41, LiveInTheStore, 5);
}

TEST(LongKillTrial, AHundredKillsInTheJoyRoomGainAndLoseNothing) {
    KillAtRandomMoments(100, 29, LiveInTheJoyRoom, 2);
}

TEST(KillTrial, AFewKillsOnTheStreetAndAtTheSearchGameGainAndLoseNothing) {
    KillAtRandomMoments(6, 43, LiveOnTheStreet, 9);
}

TEST(LongKillTrial, TwoHundredKillsOnTheStreetAndAtTheSearchGameGainAndLoseNothing) {
    KillAtRandomMoments(200, 47, LiveOnTheStreet, 9);
}

TEST(LongKillTrial, TwoHundredKillsInTheBookStoreGainAndLoseNothing) {
    KillAtRandomMoments(200, 31, LiveInTheBookStore, 3);
}

TEST(LongKillTrial, FiveHundredKillsOnAFillingDiskLeaveWholeFrames) {
    KillOnAFillingDisk(500, 22);
}

} // namespace
} // namespace Quillmont
