/*
 * Plays the settings window through taps on scene paths and checks the result outside it: the
 * audio buses, the device log, the store and the player's control. The helper Tap() paces the
 * taps, and each test starts its own Play. The name and logo tests go through the profile editor,
 * which keeps its changes on save and drops them on cancel. The last test puts a counting guide
 * into the scene to see in which order the tutorial accepts the controls.
 */
#include "content/windows/Kit.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/player/PlayerMovementController.h"
#include "game/settings/SettingMenu.h"
#include "game/sound/AudioManager.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Waits half a second before each tap and after the last, so that a window opened or closed by one
// tap is ready for the next, and the caller can check at once.
void Tap(Play& play, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        play.Wait(0.5);
        play.Tap(path);
    }
    play.Wait(0.5);
}

TEST(SettingsMenu, TheSwitchesTakeEffectAndShowAgainOnTheNextOpening) {
    Play play{{.cash = 0, .owned = {"cashMachine"}}};
    Tap(play, {"hud/settings", "main/music/toggle", "main/vibration/toggle", "SettingPopup/close"});
    EXPECT_FALSE(WindowController::IsDialogShowing());
    // A bus that is switched off reads kSilent, while one that is on reads 0. Zero here means
    // unchanged volume, not silence.
    EXPECT_EQ(Audio::Volume(AudioBus::Music), Audio::kSilent);
    EXPECT_EQ(Audio::Volume(AudioBus::Effects), 0);
    EXPECT_FALSE(AudioManager::IsVibrationOn());
    const int vibrations = Device::Log().vibrations;
    play.StandIn("cashMachine/cash");
    // Proves that cash was collected; without it the vibration check below could pass because
    // nothing had happened.
    EXPECT_GT(play.Cash(), 0);
    EXPECT_EQ(Device::Log().vibrations, vibrations) << "collecting cash would shake the phone";
    // Opens the window a second time. One tap has to turn the music on again, which works only if
    // its switch came back showing off.
    Tap(play, {"hud/settings", "main/music/toggle", "main/sound/toggle"});
    EXPECT_EQ(Audio::Volume(AudioBus::Music), 0);
    EXPECT_EQ(Audio::Volume(AudioBus::Effects), Audio::kSilent);
}

TEST(SettingsMenu, EveryTenthTapOnTheVersionShowsTheCreditForASecond) {
    Play play;
    Tap(play, {"hud/settings"});
    for (int tap = 1; tap <= 20; ++tap) {
        play.Tap("main/version");
        // Taps 1 to 9 leave the version in view and tap 10 replaces it with the credit. The wait
        // of 1.1 seconds outlasts that credit, so tap 11 sees the version again and tap 20 the
        // next credit.
        EXPECT_EQ(play.Sees(VersionLabel()), tap % 10 != 0) << tap;
        if (tap == 10) play.Wait(1.1);
    }
}

TEST(SettingsMenu, ACompanyNameIsStoredAsTypedUpToWhatItsRowShowsAndWithoutHiddenCharacters) {
    // The stored logo number is far above the ones tapped below, and the window has to open with
    // it all the same.
    Play play{{.store = {{"PlayerCompanyIcon", 99}}}};
    Tap(play, {"hud/settings"});
    EXPECT_EQ(play.TextOf("profile/name"), "YOU");
    const size_t longest = PlayerprefManager::kCompanyNameLength;
    // Each pair is what is typed and what must be stored. The last one shows the limit: its first
    // 24 characters end at "_X", and markup and placeholders stay plain text. In the pair before
    // it, a direction override, control characters, a line separator and an invalid byte all drop
    // out and leave "Inkwell".
    const std::pair<std::string, std::string> typedAndStored[]{
        {"", ""},
        {std::string(10'000, 'W'), std::string(longest, 'W')},
        {"🦊📚", "🦊📚"},
        {"شرکت کاغذ", "شرکت کاغذ"},
        {"In\u202Ek\x7F\xC2\x85\u2028well\xFF", "Inkwell"},
        {"<color=#FF0000>{0} %s _XX_</color>", "<color=#FF0000>{0} %s _X"},
    };
    for (const auto& [entered, name] : typedAndStored) {
        Tap(play, {"profile/edit", "editor/field"});
        play.Type(entered);
        const Text& typed = play.Find("field/label").Get<Text>();
        // The tolerance is half the width plus one, so the caret may stand anywhere from one unit
        // left of the field to one unit right of it, even after 10,000 letters.
        EXPECT_NEAR(typed.Layout().caret.x, typed.Rect().Size().x / 2, typed.Rect().Size().x / 2 + 1) << "in the field";
        // The first letter decides the side: the Persian name aligns to the end, the others to the
        // start. An empty name has no letter to decide by and is skipped.
        if (!name.empty()) EXPECT_EQ(typed.Style().align, name.starts_with("ش") ? TextAlign::End : TextAlign::Start);
        Tap(play, {"editor/save"});
        // The default "?" tells a name stored as empty from one that was never stored.
        EXPECT_EQ(Store::GetString("companyName", "?"), name);
        const TextLayout& shown = play.Find("profile/name").Get<Text>().Layout();
        EXPECT_FALSE(shown.clipped);
        // W is a very wide letter, so a row of them need show only 10 characters. Other names must
        // show in full up to 20: "Inkwell" all 7, the 24 characters of the last name at least 20.
        const bool widest = !name.empty() && name.find_first_not_of('W') == std::string::npos;
        EXPECT_GE(shown.characterCount, widest ? 10 : std::min<size_t>(DecodeUtf8(name).size(), 20));
    }
    // Saves logo 3, then picks logo 5 and types a name but cancels. After the restart the store
    // must still hold logo 3 and the last name saved in the loop.
    Tap(play, {"profile/edit", "logos/logo3", "editor/save", "profile/edit", "logos/logo5", "editor/field"});
    play.Type("Dropped");
    Tap(play, {"editor/cancel"});
    play.Restart();
    EXPECT_EQ(Store::GetInt("PlayerCompanyIcon"), 3);
    EXPECT_EQ(Store::GetString("companyName"), std::rbegin(typedAndStored)->second);
}

TEST(SettingsMenu, TheBackKeyAndTheDimmerCloseThemExceptDuringTheWalkthrough) {
    for (const bool walkthrough : {false, true}) {
        for (const bool byBack : {true, false}) {
            SCOPED_TRACE(fmt::format("walkthrough {}, by {}", walkthrough, byBack ? "back key" : "dimmer"));
            Play play;
            play.Wait(0.5);
            CurrentOffice()._IsProfileTutorial = walkthrough;
            Tap(play, {"hud/settings"});
            if (byBack) {
                play.Back();
            } else {
                play.Tap(Vec2{270, 900});
            }
            play.Wait(0.5);
            // The window may remain only during the walkthrough, whichever way the player tried to
            // close it.
            EXPECT_EQ(WindowController::IsDialogShowing(WindowType::SettingPopup), walkthrough);
            EXPECT_TRUE(CurrentOffice().player->canControllByUser);
        }
    }
}

// Takes the place of the real guide and merely counts the steps that the settings controls report
// to it.
struct CountingGuide final : Component, ProfileGuide {
    void NextStep() override { ++steps; }
    int steps = 0;
};

TEST(SettingsMenu, TheTutorialAdvancesOncePerControlInOrderAboveItsBlocker) {
    Play play;
    play.Wait(0.5);
    auto& guide = Scenes::Root().AddChild("guide").Add<CountingGuide>();
    guide.Self().SetSiblingIndex(0);
    CurrentOffice()._IsProfileTutorial = true;
    // Neither the close button nor the back key may end the walkthrough; the steps below go on in
    // the same window.
    Tap(play, {"hud/settings", "SettingPopup/close"});
    play.Back();
    // The blocker lies one order below kTutorialOrder, so a control has to be raised to that order
    // to receive a tap through it.
    AddScreenCanvas(guide.Self(), SettingMenu::kTutorialOrder - 1);
    Kit::AddDimmer(guide);
    EXPECT_EQ(guide.targetBtn.size(), 4);

    // Only the edit button counts here. The logo and the save button come too early, and tapping
    // the field is no step until a name is typed.
    Tap(play, {"profile/edit", "logos/logo2", "editor/save", "editor/field"});
    EXPECT_EQ(guide.steps, 1);
    play.Type("Inkwell");
    Tap(play, {"editor/field", "editor/save"});
    EXPECT_EQ(guide.steps, 2);
    // The logo is the third step and saving the fourth. Logo 4 comes after its turn, and the
    // stored logo 2 confirms that it was ignored.
    Tap(play, {"logos/logo2", "logos/logo4", "editor/save"});
    EXPECT_EQ(guide.steps, 4);
    EXPECT_EQ(Store::GetString("companyName"), "Inkwell");
    EXPECT_EQ(Store::GetInt("PlayerCompanyIcon"), 2);
}

} // namespace
} // namespace Quillmont
