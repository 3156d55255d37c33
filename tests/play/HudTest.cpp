/*
 * Starts a game in each test, brings the HUD into some state by options, events or taps, and reads
 * back what is on the screen. Positions on the screen are in pixels, so sizes in interface units
 * are multiplied by UiSystem::Scale(), or pixels divided by it, before the two are compared.
 * Scheduled events take effect as frames run, which is why a wait or a few frames stand between
 * scheduling one and checking its result.
 */
#include "content/windows/PopupFrame.h"
#include "engine/render/Camera.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/hud/FeedBackManager.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/offers/OfferPopupSo.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/DeskBubbles.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/ads/AdMediation.h"
#include "packages/windows/WindowController.h"
#include "support/Ink.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

TEST(Hud, EdgeMarkersKeepOffEachOtherAndOffTheSignsInTheWorld) {
    Play play{{.cash = 1240, .owned = {"printer_100", "printer_1500", "desk1", "desk2", "cashMachine"}}};
    play.Wait(3);
    play.WalkTo(Vec3(-3, 0, 0));
    play.Wait(2);
    std::vector<std::pair<Vec2, float>> markers; // Their middles and reaches, in pixels.
    for (const Ref<EdgeMarker>& marker : Scenes::FindAll<EdgeMarker>()) {
        // A marker component may have nothing to show at the moment; such a one has no place to
        // compare.
        if (marker->Marker()) {
            markers.emplace_back(UiSystem::ScreenRectOf(*marker->Marker())->Center(),
                                 marker->radius * UiSystem::Scale());
        }
    }
    // With fewer than two, the loop over pairs would check nothing and still pass.
    ASSERT_GE(markers.size(), 2u);
    constexpr float kTolerance = 2;
    for (size_t i = 0; i < markers.size(); ++i) {
        for (size_t j = i + 1; j < markers.size(); ++j) {
            const Vec2 apart = glm::abs(markers[i].first - markers[j].first);
            // Markers count as squares, so being clear along one axis is enough. With reaches of
            // 40 and 40 the limit is 78: 79 apart in x and 0 in y passes, while 60 apart in both
            // fails, although the diagonal is about 85.
            EXPECT_GT(std::max(apart.x, apart.y), markers[i].second + markers[j].second - kTolerance) << i << ", " << j;
        }
    }
    // The prices and rings on the floor, and what the desks call for.
    std::vector<Ref<Object>> signs;
    for (const Ref<UnlockZoneView>& view : Scenes::FindAll<UnlockZoneView>())
        signs.push_back(view->Self().FindChild("canvas"));
    for (const Ref<TableUI>& desk : Scenes::FindAll<TableUI>()) signs.push_back(desk->paperUi->FindChild("canvas"));
    for (const Ref<WorkerUI>& desk : Scenes::FindAll<WorkerUI>()) signs.push_back(desk->paperUi->FindChild("canvas"));
    for (const Ref<Object>& sign : signs) {
        // A sign that was not found or is hidden has no rectangle, and nothing needs to keep off
        // it.
        const std::optional<Area> rect =
            sign && sign->IsActiveInHierarchy() ? UiSystem::ScreenRectOf(*sign) : std::nullopt;
        for (const auto& [middle, reach] : markers) {
            // Growing the sign by the marker's reach lets a single point stand for the whole
            // marker: if the middle is outside the grown area, the marker is clear of the sign,
            // within the tolerance.
            EXPECT_FALSE(rect && rect->Grown(reach - kTolerance).Contains(middle)) << sign->Parent()->Parent()->name;
        }
    }
}

TEST(Hud, EdgeMarkersKeepOffThePadsWherePaperIsDroppedAtTheDesks) {
    Play play{{.owned = {"desk1", "papertomoney4worker_2500"}}};
    play.Frames();
    const std::vector<Ref<PaperToMoneyTable>> desks = Scenes::FindAll<PaperToMoneyTable>();
    ASSERT_EQ(desks.size(), 2u);
    for (const Ref<PaperToMoneyTable>& desk : desks) {
        // The box is given relative to the desk, so it is brought into the world, where the pad's
        // position is measured.
        const Bounds kept = desk->Self().Get<MarkerObstacle>().box.Transformed(desk->Self().WorldMatrix());
        const Vec3 pad = desk->recieveZone->Self().Position();
        // The pad has to be within the box on all three axes, its height included; touching the
        // border counts as inside.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(kept.min, pad)) && glm::all(glm::lessThanEqual(pad, kept.max)))
            << desk->Self().Path();
    }
}

TEST(Hud, WhileTheBannerShowsThePlayerStandsInTheMiddleOfWhatItLeavesInView) {
    Play play{{.store = {{"first_interaction_of_the_game", 1}}}};
    const auto feet = [] { return Camera::Main()->WorldToScreen(CurrentOffice().player->Self().Position()).y; };
    play.Wait(2);
    // Measured before the banner comes, as the place to compare with.
    const float alone = feet();
    ASSERT_TRUE(play.RunUntil([] { return AdMediation::Current().IsBannerShown(); }, 90));
    play.Wait(1);
    const float banner = 57 * UiSystem::Scale(); // From the bottom of the screen to the top of its strip.
    // With a strip gone from the bottom, the middle of the rest lies half a strip higher, and y
    // grows downwards: a banner of 57 units lifts the feet by 28.5, give or take 2.
    EXPECT_NEAR(feet(), alone - banner / 2, 2 * UiSystem::Scale());
}

TEST(Hud, EachBarFollowsItsOwnBalance) {
    Play play{{.cash = 1240, .gems = 85, .tickets = 12}};
    play.Frames();
    // No frame passes before the checks, so the gem bar has to show 85 - 5 = 80 at once, while the
    // other two stay as they were.
    Balance::DecreamentGem(5, "test");
    EXPECT_EQ(play.TextOf("cashBar"), "1.24K");
    EXPECT_EQ(play.TextOf("gemBar"), "80");
    EXPECT_EQ(play.TextOf("ticketBar"), "12");
}

// Also the longest amounts, of seven characters, keep a clear gap before the "+".
TEST(Hud, ABarsAmountStaysClearOfItsPlusInEitherLanguage) {
    const PlayOptions balances[]{{.cash = 188'000, .gems = 1'040, .tickets = 12},
                                 {.cash = 549'700, .gems = 119'700, .tickets = 999'990}};
    for (const char* language : {"English", "Persian"}) {
        // A copy, since the language is written into it below; the balances serve again for the
        // next language.
        for (PlayOptions options : balances) {
            SCOPED_TRACE(fmt::format("{} {}", language, *options.cash));
            options.settings["language"] = language;
            Play play{options};
            MainPanel::ActiveShopBtn()(true);
            play.Frames(2);
            for (const std::string bar : {"cashBar", "gemBar", "ticketBar"}) {
                const Area ink = InkOf(play.Find(bar + "/amount").Get<Text>());
                const Area plus = *UiSystem::ScreenRectOf(play.Find(bar + "/plus"));
                EXPECT_FALSE(ink.Overlaps(plus)) << bar;
                // Measured from the right edge of the amount to the left edge of the plus, so the
                // plus has to stand on the right in Persian too. The distance grows with the scale
                // of the interface.
                EXPECT_GE(plus.min.x - ink.max.x, 4 * UiSystem::Scale()) << bar;
            }
        }
    }
}

TEST(Hud, ButtonsAreRevealedAndGiveWayToTheBossAndTheHomePage) {
    Play play;
    play.Wait(1);
    const Object& leaderBoard = *CurrentOffice().mainPanel->leaderBoardBtn;
    // The test adds a home page of its own with an empty page, enough to see it shown and hidden.
    auto& home = Scenes::Root().AddChild("home").Add<HomepageController>();
    home.homePageObject = home.Self().AddChild("page").Hide();
    // Runs two frames before it looks, so that whatever was just scheduled or revealed has taken
    // effect.
    const auto shown = [&] {
        play.Frames(2);
        return leaderBoard.IsActiveInHierarchy();
    };
    // Hidden first and revealed second, which leaves the buttons shown for the steps with the
    // boss.
    for (const bool reveal : {false, true}) {
        MainPanel::ActiveLeaderBoardBtn()(reveal);
        MainPanel::ActiveShopBtn()(reveal);
        EXPECT_EQ(shown(), reveal);
    }
    Simulation::Schedule<ComingBossEvent>();
    EXPECT_FALSE(shown());
    Simulation::Schedule<ComeBackBossEvent>();
    EXPECT_TRUE(shown());
    for (const bool atHome : {true, false}) {
        // Schedule gives back the waiting event, so its field can still be filled in before
        // shown() runs the frames that deliver it.
        Simulation::Schedule<HomePageButtonClickEvent>().active = atHome;
        EXPECT_EQ(shown(), !atHome);
        EXPECT_EQ(home.homePageObject->IsActive(), atHome);
    }
}

// Each button is measured with what stands out of it: the calendar's day and "Ready" pills, the offer's words.
TEST(Hud, ItsButtonsAndWhatTheyCarryStandOneBelowTheOtherWithEvenGapsOnEveryScreen) {
    // Listed from top to bottom as on the screen, because gaps are measured between neighbours in
    // this list. The first name of a row is the button itself, the others are what stands out of
    // it.
    const std::vector<std::vector<const char*>> column = {
        {"buttons/settings"},    {"todo/button"},
        {"buttons/leaderboard"}, {"buttons/shop"},
        {"buttons/map"},         {"buttons/daily", "daily/dayPill", "daily/ready"},
        {"more/custom"},         {"offer/tile", "offer/text"}};
    for (const char* size : {"540x960", "720x1600", "1080x2400"}) {
        SCOPED_TRACE(size);
        Play play{{.settings = {{"size", std::string(size)}}}};
        play.Wait(1);
        // All the buttons have to be shown, as a hidden one has no fair place in a column measured
        // for even gaps.
        MainPanel::ActiveInitBtns()(true);
        MainPanel::ActiveLeaderBoardBtn()(true);
        MainPanel::ActiveShopBtn()(true);
        MainPanel::ActiveCustomBtn()(true);
        MainPanel::ActiveMapBtns()(true);
        Scenes::Find<OfferPopupBtnObject>()->ShowBtn(
            "offer", Sprite(), [] {}, 0);
        play.Find("daily/ready").Show();
        play.Wait(1);
        std::vector<float> gaps;
        std::optional<Area> above;
        for (const auto& parts : column) {
            // Starts as the button's rectangle and grows around each part until it holds the whole
            // row.
            Area extent = *UiSystem::ScreenRectOf(play.Find(parts.front()));
            for (const char* part : parts) {
                const Area rect = *UiSystem::ScreenRectOf(play.Find(part));
                extent = {glm::min(extent.min, rect.min), glm::max(extent.max, rect.max)};
            }
            // The first row has nothing above it, so eight rows give seven gaps. Dividing by the
            // scale makes the limits below mean the same on all three screens.
            if (above) gaps.push_back((extent.min.y - above->max.y) / UiSystem::Scale());
            above = extent;
        }
        // Compared with the first gap rather than a fixed number, so the spacing may differ from
        // screen to screen but not within one column.
        EXPECT_THAT(gaps, testing::Each(testing::FloatNear(gaps.front(), 1))) << "no button leaves an empty place";
        EXPECT_GE(gaps.front(), 4) << "none touches the next";
        // The far edges of the pills, clear of the buttons that they stand out of.
        const Area words = *UiSystem::ScreenRectOf(play.Find("offer/text"));
        EXPECT_TRUE(CoversAMarkerObstacle({{words.min.x, words.max.y - 2}, words.max}))
            << "an edge marker keeps off the offer's words";
        const Area day = *UiSystem::ScreenRectOf(play.Find("daily/dayPill"));
        EXPECT_TRUE(CoversAMarkerObstacle({day.min, {day.max.x, day.min.y + 2}}));
    }
}

TEST(Hud, AShortfallFlashesOnceHoweverOftenItIsTapped) {
    Play play;
    MyButton& button = AddGemButton(CurrentOffice().mainPanel, "buy", Place::Sized(104, 80));
    auto& highlighter = button.Self().Add<ButtonHighlighter>();
    // A reference, so that later reads see the flash, whereas the colour below is copied and keeps
    // its value from before.
    const ShapeStyle& shape = button.Self().Get<Image>().shape;
    const Color normal = shape.face;
    const Text& gems = play.Find("gemBar/amount").Get<Text>();
    int requests = 0;
    RequierGemEvent::OnExecute().Add(button, [&] { ++requests; });
    // The taps are 0.1 seconds apart, so the second and third arrive while the first flash is
    // still running, as the colours right after the loop show.
    for (int tap = 0; tap < 3; ++tap) {
        highlighter.buttonClicked("Gem");
        play.Wait(0.1);
    }
    EXPECT_NE(shape.face, normal);
    EXPECT_NE(gems.color, Color{});
    play.Wait(1);
    // Three taps, one request: those made during a flash are ignored.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(shape.face, normal);
    EXPECT_EQ(gems.color, Color{});
    // Colour and size are both back where they began, so the repeated taps have not left the
    // button half flashed or enlarged.
    EXPECT_EQ(button.Self().LocalScale(), kOne);
}

TEST(Hud, CollectLabelsRiseAreFreeAgainAfterTheirFadeAndNeverQueue) {
    Play play;
    play.Frames();
    FeedBackManager& labels = *CurrentOffice().feedBackManager;
    const TokenCollectFeedback& first = *labels.listCashTokenCollect.front();
    // The second round needs the same labels again, which works only if the first round has set
    // them free.
    for (int round = 0; round < 2; ++round) {
        // Takes as many labels as there are, so the +7 that follows finds none free and must be
        // dropped, not shown later. The gem label still appears, so it does not depend on these.
        for (size_t i = 0; i < labels.listCashTokenCollect.size(); ++i) labels.PlayTokenCollectFeedback(1500 + round);
        labels.PlayTokenCollectFeedback(7);
        labels.PlayTokenCollectFeedbackGem(3);
        // Read before a frame passes. In the second round this shows that a label starts from the
        // bottom again after having risen in the first.
        EXPECT_EQ(first._tokenText->Rect().AnchoredPosition().y, 0);
        play.Wait(0.4);
        EXPECT_TRUE(play.Sees(fmt::format("+{}", 1500 + round)));
        EXPECT_TRUE(play.Sees("+3"));
        EXPECT_FALSE(play.Sees("+7"));
        EXPECT_GT(first._tokenText->Rect().AnchoredPosition().y, 0);
        play.Wait(0.9);
        EXPECT_FALSE(first.Self().IsActive());
    }
}

TEST(Hud, SceneButtonsOpenAndCloseAWindowAndLoadAScene) {
    Play play;
    const auto addButton = [](const char* name, float y, int order) -> Object& {
        // The order decides what lies on top: the closer gets 5 and the others 0, so that it can
        // be tapped while the window is open.
        const Canvas& canvas = AddScreenCanvas(Scenes::Root().AddChild("extra"), order);
        return AddShape(canvas, name, Place::Bottom(0, y, 80, 50), Theme::Get().row).Self();
    };
    addButton("opener", 60, 0).Add<ButtonShowWindow>().UIToShow = WindowType::SettingPopup;
    addButton("closer", 120, 5).Add<ButtonCloseWindow>();
    Object& door = addButton("exit", 180, 0);
    door.Add<GotoScene>().sceneName = "Office1";
    door.Add<GotoSceneButton>();
    // Turns false when the object is destroyed, which proves that the scene was replaced even if
    // the new one looks just the same.
    const Ref<Object> oldScene = door;
    for (const std::string button : {"opener", "closer", "exit"}) {
        play.Wait(0.1);
        EXPECT_TRUE(oldScene);
        play.Tap(button);
        play.Wait(1);
        // True after the opener alone: the closer has to take the window away, and the exit must
        // not bring it back.
        EXPECT_EQ(WindowController::IsDialogShowing(WindowType::SettingPopup), button == "opener");
    }
    EXPECT_FALSE(oldScene);
}

TEST(Hud, RewardIconsFlyToTheirBarAndVanish) {
    Play play{{.settings = {{"language", "Persian"}}}};
    const Object& bar = *CurrentOffice().cashPos;
    CurrencyAnim& anim = AddCurrencyAnim(CurrentOffice().mainPanel);
    anim.ShowCurrencyAnim(5, anim.Self(), CurrentOffice().cashPos);
    // Just before the end of the flight: the icons still exist but are less than 20 from the bar.
    // At 1.18 seconds they must be gone.
    play.Wait(0.98);
    // An assertion that stops the test, since with no icons the loop below would have nothing to
    // check.
    ASSERT_EQ(anim.parent->Children().size(), 5);
    for (const Object* icon : anim.parent->Children()) EXPECT_LT(glm::distance(icon->Position(), bar.Position()), 20);
    play.Wait(0.2);
    EXPECT_TRUE(anim.parent->Children().empty());
}

} // namespace
} // namespace Quillmont
