// The two programs as a shell sees them.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/ProgramFolder.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test gets a fresh temporary folder, which serves both as the program's data folder and as
// the place of its in, out and err files. Run() overwrites these files, so Lines() and Answers()
// tell of the last run, while whatever the program saved stays for the next run in the same test.
class Program : public testing::Test {
protected:
    /// Runs with no display, and returns the exit status.
    int Run(const std::string& program, const std::string& flags = "", const std::string& input = "") {
        // The unnamed stream is destroyed at the end of this statement. That flushes and closes
        // the file before the shell opens it as standard input.
        std::ofstream(Path("in")) << input;
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{0}/{1}' --data-dir '{2}' {3} <'{2}/in' >'{2}/out' "
            "2>'{2}/err'",
            ProgramFolder(), program, folder.Path(), flags);
        // std::system returns a wait status, not an exit code, so the code has to be unpacked. A
        // shell that did not exit normally gives -1, which no test expects.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A file that is missing or empty gives no lines. A closing newline adds no empty last line,
    // but a blank line within the text is kept as an empty string.
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::ifstream file(Path(name));
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // json::parse throws on a line that is not JSON, so stray text on standard output fails the
    // test.
    std::vector<json> Answers() const {
        std::vector<json> answers;
        for (const std::string& line : Lines("out")) answers.push_back(json::parse(line));
        return answers;
    }

    std::string Path(const std::string& name) const { return folder.Path() + "/" + name; }

    TemporaryFolder folder;
};

TEST_F(Program, SaysInOneLineThatThereIsNoDisplay) {
    EXPECT_EQ(Run("quillmont"), 1);
    EXPECT_THAT(Lines("err"), ElementsAre(HasSubstr("no display")));
}

TEST_F(Program, RefusesADataFolderThatIsInUse) {
    {
        // The driver holds the folder until the block closes. The run after the block then shows
        // that the folder is free again.
        const Driver first({.runtime = {.dataFolder = folder.Path()}});
        EXPECT_EQ(Run("quillmont-play"), 1);
        EXPECT_THAT(Lines("err"), ElementsAre(HasSubstr("in use by another process")));
    }
    EXPECT_EQ(Run("quillmont-play"), 0);
}

TEST_F(Program, NamesABadSettingOrFlagAndExitsWithTwo) {
    // Each row holds the text of settings.json, the flags, and what the one line on standard error
    // must contain. In the row with the stray bracket, the third line is two spaces, "ads" in
    // columns 3 to 7, a colon, a space, { in column 10 and ] in column 11.
    const struct {
        const char *settings, *flags, *named;
    } cases[] = {
        {R"({"size": true})", "", "size"},
        {"{", "", "settings.json"},
        {R"({"language": "Elvish"})", "", "language"},
        {R"({"store": {"scheme": 5}})", "", "\"store.scheme\""},
        {R"({"store": {"scheme": "file"}})", "", "\"store.scheme\""},
        {R"({"store": {"scheme": "JavaScript"}})", "", "\"store.scheme\""},
        {R"({"store": {"scheme": "data"}})", "", "\"store.scheme\""},
        {R"({"store": {"scheme": "my-store:"}})", "", "\"store.scheme\""},
        {R"({"store": {"update": "soon"}})", "", "\"store.update\""},
        {R"({"update": {"url": 7}})", "", "\"update.url\""},
        {R"({"ads": {"key": false}})", "", "\"ads.key\""},
        {R"({"ads": {"qualityKey": []}})", "", "\"ads.qualityKey\""},
        {R"({"analytics": {"startFails": "no"}})", "", "\"analytics.startFails\""},
        {"{\n  \"size\": \"540x960\",\n  \"ads\": {]\n}", "", "line 3, column 11"},
        {"{}", "--size 12", "size"},
        {"{}", "--clock noon", "--clock"},
        {"{}", "--unheard-of", "--unheard-of"},
    };
    for (const auto& [settings, flags, named] : cases) {
        std::ofstream(Path("settings.json")) << settings;
        for (const char* program : {"quillmont", "quillmont-play"}) {
            EXPECT_EQ(Run(program, flags, "state\n"), 2) << program << ' ' << named;
            EXPECT_THAT(Lines("err"), ElementsAre(HasSubstr(named)));
        }
    }
}

TEST_F(Program, KnowsEverySettingAndNamesAnyOtherKeyButStartsAnyway) {
    const char* every = R"({"language": "English", "size": "540x960", "antiAliasing": true,
        "ads": {"length": 3, "bannerRefresh": 30, "initFails": false, "noFill": false, "displayFails": false,
                "earlyClose": false, "rewardedRevenue": 0.01, "interstitialRevenue": 0.01, "bannerRevenue": 0.0005,
                "key": "", "qualityKey": "", "rewardedUnit": "", "bannerUnit": "", "interstitialUnit": ""},
        "analytics": {"key": "", "startFails": false}, "network": {"reachable": true}, "update": {"url": ""},
        "store": {"scheme": "store", "update": "none"}})";
    std::ofstream(Path("settings.json")) << every;
    EXPECT_EQ(Run("quillmont-play", "", "state\n"), 0);
    EXPECT_THAT(Lines("err"), testing::IsEmpty());

    // The notices are expected in alphabetical order of the full key, not in the order of the
    // file, where "lenght" comes first. The rightly spelled "ads.length" beside them must give no
    // line.
    std::ofstream(Path("settings.json")) << R"({"lenght": 3, "ads": {"lenght": 3, "length": 2}, "netwrok": {}})";
    EXPECT_EQ(Run("quillmont-play", "", "state\n"), 0);
    EXPECT_THAT(Lines("err"),
                ElementsAre(HasSubstr("\"ads.lenght\""), HasSubstr("\"lenght\""), HasSubstr("\"netwrok\"")));
}

TEST_F(Program, TheDriverAnswersEveryLineSavesAtTheEndAndFailsIfOneCommandDid) {
    // Four lines go in but three answers come out: the blank one is skipped without an answer.
    EXPECT_EQ(Run("quillmont-play", "--scene Office1", "set moneycurrency 70\nwait 0.5\n\nstate\n"), 0);
    ASSERT_EQ(Answers().size(), 3u);
    EXPECT_EQ(Answers().back()["scene"], "Office1");

    // The unknown command still gets an answer and does not stop the next one; it only turns the
    // exit status to 1.
    EXPECT_EQ(Run("quillmont-play", "--scene Office1", "dance\nstate\n"), 1);
    ASSERT_EQ(Answers().size(), 2u);
    // This run never sets the cash, so the 70 can only come from what the first run saved in the
    // folder.
    EXPECT_EQ(Answers().back()["cash"], 70);
}

} // namespace
} // namespace Quillmont
