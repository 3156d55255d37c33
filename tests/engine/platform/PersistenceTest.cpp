/*
 * Stores values and files, then harms their surroundings with damaged bytes, foreign SQL, full
 * disks and kills, and checks what the next start finds. Values go through Store and whole files
 * through Files, and a frame commits both together, so the tests set, run a frame, start again and
 * compare. What cannot be used is set aside under another name or in a table, and is reported by a
 * notice. The kill tests fork a child that writes numbered frames; the parent kills it and then
 * opens the same folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// Reads the bytes past the engine, in binary; a file that does not exist gives an empty string.
std::string OnDisk(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// No file can grow for as long as this lives.
class FullDisk {
public:
    // Exceeding the size limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error that the caller can handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Just the soft limit drops to 0. The hard one stays, or an ordinary process could not
        // raise the limit again afterwards.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first: if the signal's handling were restored before it, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST(Store, KeepsEveryKindOfValueAcrossARestart) {
    TestRuntime runtime;
    // A key that holds a quote and SQL must be kept as plain data.
    const std::string oddKey = "x'); DROP TABLE entries; --";
    Store::SetInt("lowest", INT_MIN);
    Store::SetFloat("third", 1.0f / 3);
    Store::SetFloat("whole", 2);
    Store::SetString(oddKey, "سلام");
    Store::SetString("digits", "12");
    Store::SetInt("deleted", 1);
    runtime.Frames();
    // The frame above has committed this value, so its removal must reach the disk too, though no
    // frame runs between here and the restart.
    Store::Delete("deleted");
    runtime.Restart();

    EXPECT_EQ(Store::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(Store::GetFloat("third"), 1.0f / 3);
    // A whole number set as a float comes back as a float, not as an int.
    EXPECT_EQ(*Store::Find("whole"), Store::Value(2.0f));
    EXPECT_EQ(Store::GetString(oddKey), "سلام");
    EXPECT_EQ(Store::GetString("digits"), "12");
    // A text of digits is not converted: asking for an int yields the fallback.
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_FALSE(Store::Has("deleted"));
}

TEST(Store, SetsGarbageAsideAndNeverOverwritesIt) {
    const TemporaryFolder folder;
    const fs::path path = fs::path(folder.Path()) / "store.db";
    // The second round finds the first name taken and has to move on to the one with "-2".
    for (const std::string suffix : {".unreadable", ".unreadable-2"}) {
        const std::string garbage = std::string(5000, 'g') + suffix;
        std::ofstream(path) << garbage;
        TestRuntime runtime({.dataFolder = folder.Path()});
        EXPECT_FALSE(Store::Has("cash"));
        EXPECT_EQ(Log::NoticeCount(), 1);
        Store::SetInt("cash", 5);
        runtime.Restart();
        EXPECT_EQ(Store::GetInt("cash"), 5);
        EXPECT_EQ(OnDisk(path.string() + suffix), garbage);
    }
    // The first garbage ends with its own suffix, so this fails if the second round wrote over it.
    EXPECT_THAT(OnDisk(path.string() + ".unreadable"), testing::EndsWith(".unreadable"));
}

TEST(Store, WorksAgainAfterDamageAnywhereInItsFile) {
    constexpr int kPageBytes = 4096;
    constexpr int kPages = 3; // The schema, the table and its index.
    // Steps of 1,024 bytes give 12 places over the three pages, with a fresh folder for each.
    for (int offset = 0; offset < kPages * kPageBytes; offset += kPageBytes / 4) {
        SCOPED_TRACE(offset);
        const TemporaryFolder folder;
        {
            const TestRuntime runtime({.dataFolder = folder.Path()});
            Store::SetInt("cash", 1);
        }
        // The stream opens for reading and writing, so the rest of the file stays as it was. The
        // runtime above has left its scope, so the store is closed by now.
        std::fstream(folder.Path() + "/store.db").seekp(offset) << std::string(kPageBytes / 4, '\x7f');
        TestRuntime runtime({.dataFolder = folder.Path()});
        // Whether the old value survives is not asked; what counts is that a new one can be set
        // and is kept.
        Store::SetInt("cash", 2);
        runtime.Restart();
        EXPECT_EQ(Store::GetInt("cash"), 2);
    }
}

// SQLite's database, its write-ahead log and the shared index of that log.
constexpr const char* kStoreFiles[] = {"store.db", "store.db-wal", "store.db-shm"};

/// Leaves in `folder` a store as a kill leaves it: of its two newest transactions, only the log holds a trace.
void StoreWithALog(const fs::path& folder) {
    // The store gets a folder of its own because its files are copied while it is open: on a clean
    // close, SQLite folds the log into the database and deletes it.
    TemporaryFolder live;
    TestRuntime runtime({.dataFolder = live.Path()});
    Store::SetInt("cash", 1);
    Store::Save();
    runtime.Frames();
    Store::SetInt("cash", 2);
    runtime.Frames();
    Store::SetInt("gems", 3);
    runtime.Frames();
    // The runtime is still alive here, so the log is caught with both later frames in it. The
    // target folder must not hold these names yet, or the copy throws.
    for (const fs::path name : kStoreFiles) fs::copy_file(fs::path(live.Path()) / name, folder / name);
}

TEST(Store, ReadsWhatItsLogHolds) {
    const TemporaryFolder folder;
    StoreWithALog(folder.Path());
    TestRuntime runtime({.dataFolder = folder.Path()});
    // Both values come from frames that only the log holds, so the database file alone could not
    // give them.
    EXPECT_EQ(Store::GetInt("cash"), 2);
    EXPECT_EQ(Store::GetInt("gems"), 3);
    EXPECT_EQ(Log::NoticeCount(), 0);
}

TEST(Store, SetsADamagedStoreAsideWithItsLogsAsTheyWereFound) {
    const auto spoil = [](std::string_view file, size_t at) {
        // Overwrites 64 bytes in place. The returned function copies the name and the position, so
        // it can run after this call has ended.
        return [=](const fs::path& folder) { std::fstream(folder / file).seekp(at) << std::string(64, '\x7f'); };
    };
    // Offset 56. With 1,000 added, the damage falls into the first frame's page of 4,096 bytes,
    // and intact frames follow it.
    constexpr size_t kFirstPage = 32 + 24; // Behind the log's header and its first frame's.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a damaged store", spoil("store.db", 4096 - 200)}, // Where its schema lies.
        {"a damaged header of the log", spoil("store.db-wal", 8)},
        {"a damaged frame before a committed one", spoil("store.db-wal", kFirstPage + 1000)},
        {"an empty store", [](const fs::path& folder) { fs::resize_file(folder / "store.db", 0); }},
        {"no store beside the log", [](const fs::path& folder) { fs::remove(folder / "store.db"); }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        const TemporaryFolder temporary;
        const fs::path folder = temporary.Path();
        StoreWithALog(folder);
        apply(folder);
        // Taken after the damage and before the runtime starts, since the files set aside must
        // match what was found, damage included; absent files are left out.
        std::map<std::string, std::string> found;
        for (const std::string name : kStoreFiles) {
            if (fs::exists(folder / name)) found[name] = OnDisk(folder / name);
        }

        TestRuntime runtime({.dataFolder = temporary.Path()});
        // This value was in the log alone, so finding it would mean that part of a damaged store
        // had been used.
        EXPECT_FALSE(Store::Has("gems"));
        EXPECT_EQ(Log::NoticeCount(), 1);
        for (const auto& [name, bytes] : found) {
            // Each file keeps its own name in front of the suffix, as in store.db-wal.unreadable.
            // Comparing inside EXPECT_TRUE keeps a failure from printing whole pages of bytes.
            EXPECT_TRUE(OnDisk(folder / (name + ".unreadable")) == bytes) << name << " was changed";
        }
        Store::SetInt("gems", 4);
        runtime.Restart();
        EXPECT_EQ(Store::GetInt("gems"), 4);
        EXPECT_EQ(Log::NoticeCount(), 0);
    }
}

/// Runs SQL on the store in the folder, as another program would, and returns the first column of its rows.
std::vector<std::string> Sql(const fs::path& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open((folder / "store.db").c_str(), &database), SQLITE_OK);
    std::vector<std::string> rows;
    // It captures nothing, so it converts to SQLite's C callback; the list comes in through the
    // untyped pointer. Returning 0 lets the query go on to the next row.
    const auto collect = [](void* rows, int, char** columns, char**) {
        static_cast<std::vector<std::string>*>(rows)->push_back(columns[0] ? columns[0] : "NULL");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
}

TEST(Store, SetsAsideValuesThatItCannotUseAndReadsTheNearestItCan) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    {
        const TestRuntime runtime({.dataFolder = temporary.Path()});
        Store::SetInt("sound", 7);
    }
    // The first three have no usable value: NULL, raw bytes, and a number beyond the range of a
    // float. The other two are plus and minus 2^40, which can be brought to the nearest int.
    Sql(folder,
        "INSERT INTO entries VALUES ('empty', NULL), ('blob', x'00ff'), ('huge', 1e308), "
        "('whole', 1099511627776), ('negative', -1099511627776)");
    TestRuntime runtime({.dataFolder = temporary.Path()});
    EXPECT_EQ(Store::GetInt("sound"), 7);
    EXPECT_EQ(Log::NoticeCount(), 1) << "all of them at once";
    for (const char* key : {"empty", "blob", "huge"}) EXPECT_FALSE(Store::Has(key)) << key;
    EXPECT_EQ(Store::GetInt("whole"), INT_MAX);
    EXPECT_EQ(Store::GetInt("negative"), INT_MIN);

    // The store held 2^40 under this key. Even when a value read as its nearest int is
    // overwritten, the exact number must be found among those set aside.
    Store::SetInt("whole", 1);
    Store::SetString("empty", "now a text");
    // The wrong kind shows when the value is read, and the 7 is then set aside as well.
    EXPECT_EQ(Store::GetString("sound", "?"), "?");
    EXPECT_EQ(Log::NoticeCount(), 2) << "a value of the wrong kind";
    runtime.Restart();
    EXPECT_EQ(Store::GetInt("whole"), 1);
    EXPECT_EQ(Store::GetInt("negative"), INT_MIN);
    EXPECT_EQ(Log::NoticeCount(), 0) << "what was set aside is not reported again";
    EXPECT_THAT(Sql(folder, "SELECT key || '=' || quote(value) FROM aside ORDER BY key"),
                testing::ElementsAre("blob=X'00FF'", "empty=NULL", "huge=1.0e+308", "negative=-1099511627776",
                                     "sound=7", "whole=1099511627776"));
}

TEST(Store, SetsAsideAStoreWithoutItsTable) {
    const TemporaryFolder temporary;
    {
        const TestRuntime runtime({.dataFolder = temporary.Path()});
        Store::SetInt("cash", 7);
    }
    // The file remains a readable database, merely without the table, yet it must be moved aside
    // like a damaged one.
    Sql(temporary.Path(), "DROP TABLE entries");
    TestRuntime runtime({.dataFolder = temporary.Path()});
    EXPECT_FALSE(Store::Has("cash"));
    EXPECT_EQ(Log::NoticeCount(), 1);
    EXPECT_TRUE(fs::exists(fs::path(temporary.Path()) / "store.db.unreadable"));
    Store::SetInt("cash", 8);
    runtime.Restart();
    EXPECT_EQ(Store::GetInt("cash"), 8);
}

TEST(Store, PutsInPlaceOnlyFilesOfItsFolderWithWholeContents) {
    const TemporaryFolder temporary;
    // One level down, so that a name with "../" would land where the test can look for it.
    const fs::path folder = fs::path(temporary.Path()) / "data";
    fs::create_directories(folder);
    {
        const TestRuntime runtime({.dataFolder = folder.string()});
        Files::Write("Data", "1");
        Runtime::Current().Frame(kFrame);
    }
    // Rows of this table hold contents that are to be put in the folder. Names that leave it,
    // start at the root or take a detour are refused, even 'a/../Data', which would end up inside;
    // so are a NULL name and NULL contents.
    Sql(folder,
        "INSERT INTO files VALUES ('../escaped', x'41'), ('/absolute', x'41'), ('a/../Data', x'41'), "
        "('Data', NULL), (NULL, x'41'), ('Other', x'42')");
    TestRuntime runtime({.dataFolder = folder.string()});
    // Neither the row with NULL contents nor the detour may replace the file that is there.
    EXPECT_EQ(Files::Read("Data"), "1");
    EXPECT_EQ(Files::Read("Other"), "B");
    EXPECT_EQ(Log::NoticeCount(), 1) << "all of them at once";
    // A second of frames gives the store time to put the accepted contents in the folder.
    for (int i = 0; i < 60; ++i) Runtime::Current().Frame(kFrame);
    EXPECT_FALSE(fs::exists(fs::path(temporary.Path()) / "escaped"));
    EXPECT_EQ(OnDisk(folder / "Data"), "1");
    EXPECT_EQ(OnDisk(folder / "Other"), "B");
    runtime.Restart();
    EXPECT_EQ(Log::NoticeCount(), 0) << "what was set aside is not reported again";
    // Refused files share the table with refused values, told apart by "file " in front of the
    // quoted name.
    EXPECT_THAT(Sql(folder, "SELECT key || '=' || quote(value) FROM aside ORDER BY key"),
                testing::ElementsAre("file '../escaped'=X'41'", "file '/absolute'=X'41'", "file 'Data'=NULL",
                                     "file 'a/../Data'=X'41'", "file NULL=X'41'"));
}

TEST(Store, OpensAStoreFromBeforeItKeptFilesOnAFullDisk) {
    const TemporaryFolder temporary;
    std::optional<Runtime> runtime;
    const auto killAndStart = [&] {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = temporary.Path()});
    };
    killAndStart();
    Store::SetInt("cash", 7);
    runtime->Frame(kFrame);
    runtime.reset();
    Sql(temporary.Path(), "DROP TABLE files; DROP TABLE aside");
    {
        const FullDisk full;
        // The absent tables cannot be made while nothing can be written. The store must still open
        // and give its value, and must not be taken for a damaged one.
        killAndStart();
        EXPECT_EQ(Store::GetInt("cash"), 7);
        EXPECT_FALSE(fs::exists(fs::path(temporary.Path()) / "store.db.unreadable"));
        Store::SetInt("cash", 8);
        Files::Write("Data", "8");
        runtime->Frame(kFrame);
        EXPECT_EQ(Log::NoticeCount(), 1) << "the disk refuses the frame";
    }
    // The refused frame stays pending in memory; 200 frames make more than three seconds, in which
    // it is tried again now that the disk has room.
    for (int i = 0; i < 200; ++i) runtime->Frame(kFrame);
    killAndStart();
    EXPECT_EQ(Store::GetInt("cash"), 8);
    EXPECT_EQ(Files::Read("Data"), "8");
    EXPECT_EQ(Log::NoticeCount(), 0);
}

TEST(Files, SetsAsideWhatCannotBeReadOrUnderstood) {
    TestRuntime runtime;
    EXPECT_EQ(Files::Read("/Absent"), std::nullopt);
    EXPECT_EQ(Log::NoticeCount(), 0);

    // A folder where a file is asked for cannot be read, so it is moved aside whole. Names with
    // and without a leading slash mean the same place.
    fs::create_directory(DataFolder::PathOf("Folder"));
    EXPECT_EQ(Files::Read("/Folder"), std::nullopt);
    Files::Write("/Data", "{garbage");
    EXPECT_EQ(Files::Read("/Data"), "{garbage");
    Files::SetAside("/Data", "not JSON");
    EXPECT_FALSE(Files::Exists("/Data"));
    EXPECT_EQ(Log::NoticeCount(), 2);

    Files::Write("/Data", "{}");
    runtime.Restart();
    // Setting aside has freed the name, so the new contents and the old garbage exist side by
    // side.
    EXPECT_EQ(Files::Read("/Data"), "{}");
    EXPECT_EQ(Files::Read("/Data.unreadable"), "{garbage");
    EXPECT_TRUE(fs::is_directory(DataFolder::PathOf("Folder.unreadable")));
}

TEST(Persistence, AFullDiskKeepsTheOldDataAndIsReportedOnceAndTriedAgain) {
    const TemporaryFolder folder;
    // Puts the same number into the store and into a file, so that a mix of two frames shows as a
    // difference.
    const auto playOn = [](int cash) {
        Store::SetInt("cash", cash);
        Files::Write("Data", std::to_string(cash));
        for (int i = 0; i < 200; ++i) Runtime::Current().Frame(kFrame);
    };
    const auto expectStored = [](int cash) {
        EXPECT_EQ(Store::GetInt("cash"), cash);
        EXPECT_EQ(Files::Read("Data"), std::to_string(cash));
    };
    std::optional<Runtime> runtime;
    const auto killAndStart = [&] { runtime.emplace(RuntimeOptions{.dataFolder = folder.Path()}); };

    killAndStart();
    playOn(1);
    {
        const FullDisk full;
        // The disk refuses throughout these 200 frames, yet just one notice may come of it, and
        // reads go on giving the new values.
        playOn(2);
        expectStored(2);
        EXPECT_EQ(Log::NoticeCount(), 1) << "the store's transaction holds the file back too";
        // A new runtime knows just what the disk holds: the state from before it filled up, the
        // same for store and file.
        killAndStart();
        expectStored(1);
        playOn(3);
    }
    for (int i = 0; i < 200; ++i) runtime->Frame(kFrame);
    EXPECT_EQ(Errors::Count(), 0);
    killAndStart();
    expectStored(3);
}

TEST(Persistence, AFrameStaysWholeWhenItsFileCannotBeReplaced) {
    const TemporaryFolder folder;
    std::optional<Runtime> runtime;
    const auto killAndStart = [&] {
        runtime.reset();
        runtime.emplace(RuntimeOptions{.dataFolder = folder.Path()});
    };
    const auto expectStored = [](int cash) {
        EXPECT_EQ(Store::GetInt("cash"), cash);
        EXPECT_EQ(Files::Read("Data"), std::to_string(cash));
    };
    killAndStart();
    Store::SetInt("cash", 1);
    Files::Write("Data", "1");
    runtime->Frame(kFrame);

    // The store can commit, yet the file beside which the new content is written cannot be made.
    const fs::path blocker = fs::path(folder.Path()) / "Data.new";
    // A folder that is not empty now has the name, so it can neither be opened as a file nor be
    // removed by a plain delete.
    fs::create_directories(blocker / "in the way");
    Store::SetInt("cash", 2);
    Files::Write("Data", "2");
    runtime->Frame(kFrame);
    // The frame is committed although the file still has its old contents. Until it can be
    // replaced, the store keeps the new ones, and a read after the restart has to find them there.
    EXPECT_EQ(OnDisk(fs::path(folder.Path()) / "Data"), "1");
    killAndStart();
    expectStored(2);
    runtime->Frame(kFrame);
    EXPECT_EQ(Log::NoticeCount(), 1) << "the file cannot be replaced";

    fs::remove_all(blocker);
    // With the way free, the replacement is tried again within a second of frames.
    for (int i = 0; i < 60; ++i) runtime->Frame(kFrame);
    EXPECT_EQ(OnDisk(fs::path(folder.Path()) / "Data"), "2");
    killAndStart();
    expectStored(2);
    EXPECT_EQ(Log::NoticeCount(), 0);
}

constexpr int kKeysPerFrame = 20;

// The number is padded to 30,000 characters and closed by "end", so the contents fill several
// pages, and a file that is cut or mixed does not compare equal.
std::string FileOfFrame(int frame) {
    return fmt::format("{:<30000}end", frame);
}

[[noreturn]] void WriteUntilKilled(const std::string& folder, int readyPipe) {
    Runtime runtime({.dataFolder = folder});
    // Goes on from the frame that the previous writer left; an empty store gives 0 and so starts
    // at frame 1.
    for (int frame = Store::GetInt("0") + 1;; ++frame) {
        // This text must not be found after a kill, nor half of the keys: neither the first write
        // nor the Save in the middle may commit an unfinished frame.
        Files::Write("Data", "half a frame");
        for (int key = 0; key < kKeysPerFrame; ++key) {
            Store::SetInt(std::to_string(key), frame);
            if (key == kKeysPerFrame / 2) Store::Save();
        }
        Files::Write("Data", FileOfFrame(frame));
        runtime.Frame(kFrame);
        // Closing the pipe tells the parent that a frame is finished; the exchange makes it happen
        // once.
        if (readyPipe >= 0) close(std::exchange(readyPipe, -1));
    }
}

TEST(Persistence, AKillAtAnyMomentLeavesWholeFrames) {
    const TemporaryFolder folder;
    RandomSource random(7);
    int lastFrame = 0;
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The last round's reader has ended, so the parent has no store open here. An SQLite
        // connection must not be carried across a fork.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(folder.Path(), ready[1]);
        // As long as the parent held this end open, the read below would not see the pipe close.
        close(ready[1]);
        // Every other kill comes after a finished frame; the rest may strike while the store is being opened.
        const bool afterAFrame = round % 2 == 0;
        char nothing = 0;
        // Blocks until the child closes its end after its first frame, which reads as 0 bytes.
        if (afterAFrame) ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Runtime reader({.dataFolder = folder.Path()});
        const int frame = Store::GetInt("0");
        // The flag counts as 1: after a finished frame the number must have grown, otherwise it
        // may stay the same.
        ASSERT_GE(frame, lastFrame + afterAFrame);
        for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
        const std::string file = Files::Read("Data").value();
        ASSERT_EQ(file, FileOfFrame(frame)) << "the file and the store are of one frame";
        // A kill is no damage, so the next start has nothing to report.
        ASSERT_EQ(Log::NoticeCount(), 0);
        lastFrame = frame;
    }
}

TEST(Store, FoldsItsLogWhileTheGameCommitsFrames) {
    TestRuntime runtime;
    constexpr int kFrames = 300;
    const auto contents = [](int frame) { return fmt::format("{:<30000}", frame); };
    size_t longest = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Eight pages a frame make 2,400 over 300 frames, so a log that is not folded meanwhile
        // would exceed the bound of 1,600.
        Store::SetString("pages", contents(frame));
        runtime.Frames();
        std::this_thread::sleep_for(std::chrono::microseconds(16'700)); // As the game's frames come.
        longest = std::max(longest, size_t(fs::file_size(fs::path(runtime.DataFolder()) / "store.db-wal")));
    }
    // Unfolded, the log would hold every frame's eight pages, until the frame folds it at 4,000.
    EXPECT_LT(longest / 4096, 1600);
    runtime.Restart();
    EXPECT_EQ(Store::GetString("pages"), contents(kFrames));
}

constexpr int32_t kRefused = 1 << 30; ///< Marks a frame committed after the disk refused a write.
constexpr int kFramesPerFile = 10;

/// Commits frames as fast as it can, which keeps its log being folded, and tells the parent of each. With `mostBytes`,
/// no file may grow beyond that, as on a disk that fills, and each frame grows the store until it does; otherwise it
/// keeps the last few frames' pages.
[[noreturn]] void FoldUntilKilled(const std::string& folder, int parent, size_t mostBytes) {
    if (mostBytes > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The child lowers its own limit; the parent, which opens the store afterwards, keeps the
        // full one.
        limit.rlim_cur = mostBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Runtime runtime({.dataFolder = folder});
    for (int frame = Store::GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < kKeysPerFrame; ++key) Store::SetInt(std::to_string(key), frame);
        Store::SetString(fmt::format("page {}", frame), std::string(3000, 'p'));
        // Keeps the pages of the last ten frames: frame 25 deletes page 15.
        if (mostBytes == 0) Store::Delete(fmt::format("page {}", frame - kFramesPerFile));
        if (frame % kFramesPerFile == 0) Files::Write("Data", FileOfFrame(frame));
        runtime.Frame(kFrame);
        // The mark lets the parent tell frames that may be lost from those that must still be
        // there. Its bit lies far above the frame numbers reached here.
        const int32_t word = frame | (Log::NoticeCount() > 0 ? kRefused : 0);
        // Sent after the frame has returned, so a word stands for a commit that has run to its
        // end. If the parent cannot be told, the child leaves at once without running destructors.
        if (write(parent, &word, sizeof word) != sizeof word) _exit(3);
    }
}

/// Whether a fold of the store's log is under way: it holds the log index's checkpoint lock.
bool Folding(const fs::path& folder) {
    // F_GETLK takes no lock but asks whether a write lock would meet one of another process. The
    // caller must not have the store open itself: its own locks are not reported, and closing this
    // descriptor would drop them.
    const int index = open((folder / "store.db-shm").c_str(), O_RDWR);
    if (index < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 121; // The checkpoint lock, behind the index's header.
    lock.l_len = 1;
    const bool held = fcntl(index, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(index);
    return held;
}

// Adds up over several calls, so that a test can go on until enough kills have struck a fold or a
// full disk.
struct FoldTrial {
    int kills = 0;
    int duringAFold = 0;
    int onAFullDisk = 0;
};

/// Kills a writer of frames, every other time as a fold begins and otherwise at any moment, and judges what a restart
/// finds: one whole frame, no older than the last committed, or with `diskFills` the last committed before the disk
/// refused a write, and no newer than the one being committed. Each life goes on from what the last left, unless the
/// disk fills, which starts each on an empty one of its own size.
void KillWhileFolding(int lives, uint64_t seed, bool diskFills, FoldTrial& trial) {
    const TemporaryFolder temporary;
    RandomSource random(seed);
    int lastFrame = 0;
    for (int life = 0; life < lives; ++life) {
        const fs::path folder =
            diskFills ? fs::path(temporary.Path()) / std::to_string(life) : fs::path(temporary.Path());
        fs::create_directories(folder);
        // The limit varies from 4,600 to 9,000 KB, so that the disk fills at a different point
        // from one life to the next.
        const size_t mostBytes = diskFills ? size_t(random.Range(4'600, 9'000)) * 1024 : 0;
        int words[2];
        ASSERT_EQ(pipe(words), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(words[0]);
            FoldUntilKilled(folder, words[1], mostBytes);
        }
        close(words[1]);
        // Lets the parent empty the pipe and go on, instead of waiting for the next word.
        fcntl(words[0], F_SETFL, O_NONBLOCK);
        int32_t committed = 0, kept = 0;
        // Takes in what has arrived: committed is the newest frame told, kept the newest told
        // without the mark of a refusal. Called in each turn of the wait, it also keeps the pipe
        // from filling up and stalling the writer.
        const auto hear = [&] {
            int32_t word = 0;
            while (read(words[0], &word, sizeof word) == sizeof word) {
                committed = std::max(committed, word & ~kRefused);
                if (!(word & kRefused)) kept = std::max(kept, word);
            }
        };
        const bool atAFold = life % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        // A disk of its own fills within a second or so, after which nothing more is folded.
        const auto moment = std::chrono::microseconds(random.Range(0, diskFills && !atAFold ? 1'500'000 : 600'000));
        for (;;) {
            hear();
            const auto now = std::chrono::steady_clock::now() - start;
            // A kill aimed at a fold waits until one is seen, but gives up a second after the
            // chosen moment.
            if (now >= moment && (!atAFold || Folding(folder) || now > moment + std::chrono::seconds(1))) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Shifts the kill by up to 4 ms, so that it can strike later parts of a fold and not just
        // its beginning.
        if (atAFold) std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 4'000)));
        // Stopping the writer, and waiting until it has stopped, freezes its locks, so the count
        // tells whether the kill really strikes during a fold.
        kill(writer, SIGSTOP);
        waitpid(writer, nullptr, WUNTRACED);
        trial.duringAFold += Folding(folder);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Words sent before the kill outlive the writer in the pipe, and the bounds below need the
        // last of them.
        hear();
        close(words[0]);
        ++trial.kills;
        // Once a frame is told after a refusal, kept falls behind committed.
        trial.onAFullDisk += kept < committed;

        const Runtime reader({.dataFolder = folder});
        const int frame = Store::GetInt("0");
        SCOPED_TRACE(fmt::format("life {}: frame {} found, {} committed, {} before the disk refused one", life, frame,
                                 committed, kept));
        // A life killed before its first commit has told nothing, and leaves what the last one did.
        const int32_t newest = diskFills ? committed : std::max(committed, lastFrame);
        // On a disk that fills, frames told after a refusal may be lost, but those told before it
        // must be there.
        ASSERT_GE(frame, diskFills ? kept : newest);
        // One more than was told is allowed: the writer can die after committing frame 42 and
        // before sending that number, with 41 the last one heard.
        ASSERT_LE(frame, newest + 1);
        for (int key = 0; key < kKeysPerFrame; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), frame);
        ASSERT_TRUE(Store::Has(fmt::format("page {}", frame)) || frame == 0);
        // Nothing of the next frame may show, not even its page alone.
        ASSERT_FALSE(Store::Has(fmt::format("page {}", frame + 1)));
        // Integer division finds the last frame that wrote the file: 37 gives 30, while 7 gives 0,
        // for which no file is expected.
        const int filed = frame / kFramesPerFile * kFramesPerFile;
        ASSERT_EQ(Files::Read("Data"), filed > 0 ? std::optional(FileOfFrame(filed)) : std::nullopt);
        ASSERT_EQ(Log::NoticeCount(), 0);
        lastFrame = frame;
    }
}

TEST(Persistence, AKillWhileTheLogIsFoldedLeavesWholeFrames) {
    FoldTrial trial;
    // On a busy machine a fold can be missed by every kill aimed at one: then more lives are tried.
    for (uint64_t seed = 5; trial.duringAFold < 3 && trial.kills < 96 && !HasFatalFailure(); seed += 100) {
        // Each call that runs through adds 24 kills, so four calls are the limit. A fatal failure
        // just returns from the helper, which is why the loop has to ask for it.
        KillWhileFolding(24, seed, false, trial);
    }
    std::cout << fmt::format("{} kills, {} of them during a fold\n", trial.kills, trial.duringAFold);
    EXPECT_GE(trial.duringAFold, 3) << "the kills should strike folds";
}

TEST(Persistence, AKillOnADiskThatFillsWhileTheLogIsFoldedLeavesWholeFrames) {
    FoldTrial trial;
    // Both counts are needed, since kills can strike folds before the disk has filled, or a full
    // disk on which nothing is folded.
    const auto struckEnough = [&trial] { return trial.duringAFold >= 3 && trial.onAFullDisk >= 3; };
    for (uint64_t seed = 6; !struckEnough() && trial.kills < 96 && !HasFatalFailure(); seed += 100) {
        KillWhileFolding(24, seed, true, trial);
    }
    std::cout << fmt::format("{} kills, {} of them during a fold, {} on a full disk\n", trial.kills, trial.duringAFold,
                             trial.onAFullDisk);
    EXPECT_GE(trial.duringAFold, 3) << "the kills should strike folds";
    EXPECT_GE(trial.onAFullDisk, 3) << "the disk should fill before some kills";
}

} // namespace
} // namespace Engine
