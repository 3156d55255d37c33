// The driver's commands, on a small scene of its own.
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "play/Command.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using testing::HasSubstr;

namespace Yard {

// Empty on purpose: it gives Player a base class, by whose name the find command has to reach it.
class Walking : public Component {};

/// Walks through walls, and tells whether it did.
class Player final : public Walking {
public:
    Ref<Joystick> stick;
    bool crossedTheWall = false;

private:
    void OnUpdate() override {
        // A full stick moves 12 units a second. The position is set directly, so the wall does not
        // stop the player, and a walk that goes round it owes that to the chosen route.
        const Vec3 position =
            Self().Position() + Vec3{stick->Horizontal(), 0, stick->Vertical()} * 12.0f * Time::Delta();
        Self().SetPosition(position);
        // Stays true once set, so a crossing in the middle of a walk is still known at its end.
        // The limits are half the wall's size of 12 by 1: x 5, z 0.3 counts as inside, x 7, z 0.3
        // does not.
        crossedTheWall |= std::abs(position.x) < 6 && std::abs(position.z) < 0.5f;
    }
};

void AddCountingButton(Object& canvas, const std::string& name, const Place& place) {
    Text& label = AddText(canvas, name, place, "Tap " + name, {});
    // The count is stored under the button's own name, so a name missing from the store means that
    // the button was never tapped.
    label.Self().Add<Button>().onClick.Add(label, [name] { Store::SetInt(name, Store::GetInt(name) + 1); });
}

void Build(Object& root) {
    AddGround(root.AddChild("floor"), {30, 30});
    // Stands between the player's start at z -8 and the first mark at z 8, so the straight way is
    // blocked.
    AddSolid(root.AddChild("wall", {0, 1, 0}), {12, 2, 1});
    root.AddChild("mark", {0, 0, 8});
    // Shares its name with the mark before it, so that a path needs an index to tell them apart.
    root.AddChild("mark", {-10, 0, -10}).AddChild("flag");

    Object& canvas = root.AddChild("hud");
    AddScreenCanvas(canvas);
    // Fills the whole canvas and comes before the buttons, which therefore lie over it. In the
    // same way "cover" lies over "covered", which has the same place.
    auto& stick = AddShape(canvas, "stick", Place::Fill(), {}).Self().Add<Joystick>();
    AddCountingButton(canvas, "covered", Place::Top(0, 100, 200, 60));
    AddCountingButton(canvas, "cover", Place::Top(0, 100, 200, 60));
    AddCountingButton(canvas, "under the thumb", Place::Top(0, 660, 200, 60));
    root.AddChild("player", {0, 0, -8}).Add<Player>().stick = stick;
}

} // namespace Yard

class DriverCommands : public testing::Test {
protected:
    // Members are built before this body runs, so the driver already holds the name "Yard" when
    // the scene is registered. The commands come after both.
    DriverCommands() { Scenes::Register("Yard", Yard::Build); }
    // The driver still exists here, as members are destroyed after this body. Commands refused for
    // a mistake must not count as errors, or the test of mistakes would fail here.
    ~DriverCommands() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    Answer Do(const std::string& line) {
        const Answer answer = RunCommand(driver, line);
        EXPECT_TRUE(answer["ok"]) << line << ": " << answer;
        return answer;
    }

    // Declared before the driver, which needs its path; members go in reverse order, so the folder
    // also outlives the driver.
    TemporaryFolder folder;
    Driver driver{{.scene = "Yard", .runtime = {.dataFolder = folder.Path()}}};
};

TEST_F(DriverCommands, SetStoresAValueByItsLook) {
    // Bare -5 and 2.5 become numbers, quotes keep a space within one word, and "nan" stays text
    // although number parsers commonly accept it.
    for (const char* line : {"set a -5", "set b 2.5", R"(set "c d" "2027 01")", "set e nan"}) Do(line);
    EXPECT_EQ(Do("get a")["value"].dump(), "-5");
    EXPECT_EQ(Do("get b")["value"], 2.5);
    EXPECT_EQ(Do(R"(get "c d")")["value"], "2027 01");
    EXPECT_EQ(Do("get e")["value"], "nan");
    EXPECT_EQ(Do("get f")["value"], nullptr);
}

TEST_F(DriverCommands, AMistakeIsAnsweredAndTheGameGoesOn) {
    // Gets the game going, without which "set a 1" would be a valid command and not a mistake.
    Do("wait 0.1");
    const std::pair<const char*, const char*> cases[] = {
        {"walk 90 90", "walkable"},
        {"dance", "no command"},
        {"set a 1", "before the game starts"},
        {"tap 1 2 3", "usage"},
        {"wait soon", "not a number"},
        {"wait -1", "not from 0"},
        {"get \"a", "quote"},
        {"tap nobody", "no object"},
        {"type hello", "no text field"},
        {"profile 0", "one frame"},
        {"screenshot /dev/null/a.png", "cannot write"},
    };
    for (const auto& [line, error] : cases) {
        const Answer answer = RunCommand(driver, line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error));
    }
    Do("state");
}

TEST_F(DriverCommands, FindsByBaseClassAndByPartOfAPath) {
    const Answer found = Do("find Walking")["objects"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["path"], "player");
    EXPECT_EQ(found[0]["position"], Coordinates({0, 0, -8}));
    // Part of a class name is not enough, whereas paths may be given in part.
    EXPECT_THAT(Do("find Walk")["objects"], testing::IsEmpty());
    // Compares addresses: both paths must lead to the very same object. The index counts from one,
    // as the flag hangs on the second mark.
    EXPECT_EQ(&driver.Find("flag"), &driver.Find("mark[2]/flag"));
}

TEST_F(DriverCommands, ATapByPathGoesToWhateverCoversTheObject) {
    Do("tap covered");
    EXPECT_EQ(Do("get covered")["value"], nullptr);
    EXPECT_EQ(Do("get cover")["value"], 1);
    // An offset of 0 centres the button: 170 plus half of its width of 200 is 270, the middle of a
    // screen 540 wide.
    const Answer listed = {{"path", "hud/cover"},
                           {"rect", {170, 100, 200, 60}},
                           {"text", "Tap cover"},
                           {"button", true},
                           {"clipped", false}};
    EXPECT_THAT(Do("ui")["items"], testing::Contains(listed));
}

TEST_F(DriverCommands, WalksRoundAWallWithoutTouchingAButtonAndLetsGo) {
    Do("walk mark");
    Do("wait 1");
    const auto& player = *Scenes::Find<Yard::Player>();
    EXPECT_LT(Distance(player.Self().Position(), {0, 0, 8}), 0.4f);
    EXPECT_FALSE(player.crossedTheWall);
    // That button lies over the stick, so a thumb put down on it would have counted a tap and
    // created this key.
    EXPECT_FALSE(Store::Has("under the thumb"));

    // Walking works through the stick, so with the stick hidden the command has to fail. It is
    // sent without Do, which expects success.
    driver.Find("stick").Hide();
    EXPECT_FALSE(RunCommand(driver, "walk 0 -8")["ok"]);
}

TEST_F(DriverCommands, TheMonkeyTapsAndWalks) {
    Do("monkey 20");
    EXPECT_GT(Store::GetInt("cover"), 0);
    EXPECT_GT(Distance(driver.Find("player").Position(), {0, 0, -8}), 1);
    EXPECT_NEAR(Time::Now(), 20, 1.5);
}

} // namespace
} // namespace Quillmont
