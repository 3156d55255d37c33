/*
 * Checks that faulty JSON is refused with a message that leads to the fault, and that dates are
 * read strictly. Both tests run a table of bad inputs beside a good one.
 */
#include <gmock/gmock.h>

#include "engine/core/Data.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

TEST(Data, NamesTheFileAndKeyOfWhatIsWrong) {
    TestRuntime run;
    const Data data = Data::Parse(R"({"parts": [{"at": [1, 2], "sides": 1.5, "big": 3000000000}]})", "desk.json");
    const Data part = data["parts"][0];
    // Only the start of a message is compared, as the parser's own words may follow the file name.
    // 3000000000 is above the int limit of 2147483647, and the 100000 open brackets must end in an
    // error, not in an exhausted stack.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { part.Get<Vec3>("at"); }, "desk.json: parts[0].at: expected 3 numbers"},
        {[&] { part.Get("sides", 8); }, "desk.json: parts[0].sides: expected a whole number"},
        {[&] { part.Get<int>("big"); }, "desk.json: parts[0].big: the number is too large"},
        {[&] { part.Get<Color>("colour"); }, "desk.json: parts[0]: \"colour\" is missing"},
        {[] { Data::Parse("{\"a\":", "cut.json"); }, "cut.json: "},
        {[] { Data::Parse(std::string(100000, '['), "deep.json"); }, "deep.json: "},
        {[] { Data::Load("models/none.json"); }, "models/none.json: "},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::StartsWith(message)));
    }
    // Two numbers are too few for a Vec3 but make a valid list.
    EXPECT_EQ(part.Get<std::vector<int>>("at"), (std::vector{1, 2}));
}

TEST(DateTime, ReadsBackWhatItWritesAndRefusesTheRest) {
    constexpr std::string_view kPattern = "yyyy/MM/dd/HH/mm/ss";
    const auto leapDay = DateTime::Parse("2028/02/29/23/59/59", kPattern);
    ASSERT_TRUE(leapDay);
    // Adding 1 adds a second, which here carries through to the month, as 2028 is a leap year.
    EXPECT_EQ((*leapDay + 1).Format(kPattern), "2028/03/01/00/00/00");
    for (const char* bad :
         {"", "2027/02/29/10/00/00", "2027/13/01/10/00/00", "2027-01-05-10-00-00", "2027/01/05/1x/00/00"}) {
        EXPECT_FALSE(DateTime::Parse(bad, kPattern)) << bad;
    }
}

} // namespace
} // namespace Engine
