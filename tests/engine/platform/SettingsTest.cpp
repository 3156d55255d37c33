/*
 * Checks how a setting gets its value: an override beats settings.json, and the file beats the
 * fallback given by the caller. A bad value does not throw where it is read. The read returns its
 * fallback, and Settings::Check throws a BadSetting that names the key or the file.
 */
#include "engine/platform/Settings.h"

#include <gmock/gmock.h>

#include "engine/platform/Display.h"
#include "engine/platform/Files.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, FlagsWinOverTheFileAndTheFileOverTheFallback) {
    const TestRuntime runtime;
    Files::Write("settings.json", R"({"language": "Persian", "size": "300x500", "ads": {"length": 3, "fill": false}})");
    Settings::Override("size", "400x800");

    EXPECT_EQ(Display::Size(), glm::ivec2(400, 800));
    EXPECT_EQ(Settings::Choice("language", {"English", "Persian"}), "Persian");
    EXPECT_EQ(Settings::Get("ads.length", 5.0f, 0.0f, 60.0f), 3);
    EXPECT_FALSE(Settings::Get("ads.fill", true));
    EXPECT_EQ(Settings::Get("ads.absent", 7), 7);
    EXPECT_NO_THROW(Settings::Check());
}

TEST(Settings, ABadValueIsNamedByItsKeyAndNeverShown) {
    // The rows cover wrong types, malformed sizes, range errors and files that are not a JSON
    // object. 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass the range 0 to 10,
    // so the range must hold for the unwrapped number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"language": "secret"})", "\"language\""},
        {R"({"size": "540"})", "\"size\""},
        {R"({"size": "540x960x2"})", "\"size\""},
        {R"({"size": "0x99999999999"})", "\"size\""},
        {R"({"antiAliasing": 1})", "\"antiAliasing\""},
        {R"({"ads": "secret"})", "\"ads\""},
        {R"({"ads": {"count": 1.5}})", "\"ads.count\""},
        {R"({"ads": {"count": 11}})", "\"ads.count\""},
        {R"({"ads": {"count": 4294967297}})", "\"ads.count\""},
        {R"({"key": "secret)", "settings.json"},
        {"[]", "settings.json"},
    };
    for (const auto& [file, named] : cases) {
        SCOPED_TRACE(file);
        // A new runtime per row keeps one row's file and complaint out of the next.
        const TestRuntime runtime;
        Files::Write("settings.json", file);
        EXPECT_EQ(Settings::Choice("language", {"English", "Persian"}), "English");
        EXPECT_EQ(Display::Size(), glm::ivec2(540, 960));
        EXPECT_EQ(Settings::Get("ads.count", 2, 0, 10), 2);
        EXPECT_THAT(Settings::Check, ThrowsMessage<BadSetting>(AllOf(HasSubstr(named), Not(HasSubstr("secret")))));
    }
}

} // namespace
} // namespace Engine
