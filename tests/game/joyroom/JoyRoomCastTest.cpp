/*
 * Puts the joy room's characters into a bare world one at a time and checks what they do over many
 * frames. The JoyRoomCast fixture supplies the ground, the sounds and a helper for placing
 * objects. The maid and the speech bubble are watched frame by frame, while the waiter, held by
 * WaiterRig, is moved by hand between trigger places so that the tests decide where he has been.
 * The masseuse answers to scheduled messages, and the door to bodies that enter and leave its
 * trigger. Most checks read an animator's integer parameter or whether an object is active.
 */
#include <gtest/gtest.h>

#include "content/templates/SoundTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/core/Utf8.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/joyroom/JoyRoomCast.h"
#include "game/joyroom/JoyRoomTutorial.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/localization/LocalizationManager.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

struct JoyRoomCast : testing::Test {
    JoyRoomCast() {
        AddGround(run.Spawn([](Object&) {}), {80, 80});
        AddSound(run.Spawn([](Object&) {}), "office1");
    }
    /// Runs the frames, and the messages due in them, as an office does.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            run.Frames();
            Simulation::Tick();
        }
    }

    Object& At(const Vec3& position, std::string name = "object") {
        Object& object = run.Spawn([](Object&) {}).SetPosition(position);
        object.name = std::move(name);
        return object;
    }

    TestRuntime run;
};

/// The maid's doings, one entry each time that they change.
struct Stop {
    MaideState state;
    int point;
    bool broom;
    double from;

    // The time is left out on purpose: a new entry is made when state, point or broom changes, not
    // on each frame. It also lets the expected stops omit their time.
    bool operator==(const Stop& other) const {
        return state == other.state && point == other.point && broom == other.broom;
    }
};

TEST_F(JoyRoomCast, TheMaidIdlesAtEachPointButCleansAtTheSecondAndSweepsAtTheFourthOnEveryLap) {
    Object& ring = At(kZero);
    // The points lie 6 apart, so at speed 6 a leg takes about a second, and the way back from the
    // last to the first about four.
    for (int i = 0; i < 5; ++i) ring.AddChild("point", {float(i) * 6, 0, 0});
    auto& maid = At(kZero).Add<Maide>();
    maid.Self().Add<NavAgent>().speed = 6;
    maid.anim = maid.Self().Add<Animator>("maid");
    maid.sweep = maid.Self().AddChild("broom").Hide();
    maid.Initialized(ring);

    std::vector<Stop> stops;
    // Seventy seconds cover the expected run: up to the end of the second sweep she stands for 41
    // seconds and walks 66 units, about 11 seconds more.
    for (int frame = 0; frame < 60 * 70; ++frame) {
        const Stop now{maid.currentState, maid.currentPointIndex, maid.sweep->IsActive(), frame / 60.0};
        if (stops.empty() || !(stops.back() == now)) stops.push_back(now);
        EXPECT_EQ(maid.anim->GetInteger("State"), int(maid.currentState));
        run.Frames();
    }
    using enum MaideState;
    // Each stop comes with its length in seconds. Zero marks a walk, whose length is not checked.
    // The index moves on as a walk begins, so a walk carries the point it leads to, and after 4 it
    // returns to 0.
    const std::vector<std::pair<Stop, double>> expected = {
        {{Idle, 0, false}, 3},  {{Walk, 1, false}, 0}, {{Clean, 1, false}, 3}, {{Walk, 2, false}, 0},
        {{Idle, 2, false}, 3},  {{Walk, 3, false}, 0}, {{Sweep, 3, true}, 10}, {{Walk, 4, false}, 0},
        {{Idle, 4, false}, 3},  {{Walk, 0, false}, 0}, {{Idle, 0, false}, 3},  {{Walk, 1, false}, 0},
        {{Clean, 1, false}, 3}, {{Walk, 2, false}, 0}, {{Idle, 2, false}, 3},  {{Walk, 3, false}, 0},
        {{Sweep, 3, true}, 10},
    };
    ASSERT_GE(stops.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stops[i], expected[i].first);
        if (expected[i].second > 0) EXPECT_NEAR(stops[i + 1].from - stops[i].from, expected[i].second, 0.05);
    }
}

/// Characters, by code point, outside colour tags; and the tags, which are written a whole one a frame.
std::pair<int, int> Parts(std::string_view line) {
    // A line made of an opening tag, two letters and a closing tag gives 2 characters and 2 tags,
    // so a bubble needs 4 frames to write it.
    int characters = 0, tags = 0;
    while (!line.empty()) {
        if (line.front() == '<') {
            // Relies on each opening bracket having its closing one later in the line, as whole
            // tags do.
            line.remove_prefix(line.find('>') + 1);
            ++tags;
        } else {
            TakeUtf8Character(line);
            ++characters;
        }
    }
    return {characters, tags};
}

TEST_F(JoyRoomCast, ABubbleWritesACharacterOrAWholeTagAFrameAndTheNextLineTwoSecondsLater) {
    // Persian letters take more than one byte each, so this language shows whether writing goes by
    // characters or by bytes.
    for (const char* language : {"English", "Persian"}) {
        SCOPED_TRACE(language);
        Store::SetString("Language", language);
        LocalizationManager::LoadLanguage();
        auto& bubble = At(kZero).Hide().Add<Dialoge>();
        bubble.text = bubble.Self().Add<Text>();
        bubble.happyText = {"WaiterHappy1", "WaiterHappy2"};
        const std::string first = LocalizationManager::GetTranslatedText("WaiterHappy1");
        const std::string second = LocalizationManager::GetTranslatedText("WaiterHappy2");
        const auto [characters, tags] = Parts(first);
        // Without a tag in the line, the frame count below would say nothing of how tags are
        // written.
        ASSERT_GT(tags, 0) << "the line tests the tags";

        bubble.ShowDialog(true);
        EXPECT_TRUE(bubble.Self().IsActive());
        // Starts at 1 because ShowDialog writes the first part itself, before any frame runs.
        int frames = 1;
        std::vector<std::string> written{bubble.text->GetText()};
        // The limit of 400 frames ends the loop if the line is never completed; the count below
        // then fails.
        while (bubble.text->GetText() != first && frames < 400) {
            run.Frames();
            ++frames;
            written.push_back(bubble.text->GetText());
        }
        EXPECT_EQ(frames, characters + tags);
        // No text shown on the way may end inside a character, so each one has to decode
        // completely.
        for (const std::string& part : written) {
            std::string_view rest = part;
            while (!rest.empty()) EXPECT_TRUE(TakeUtf8Character(rest).wellFormed) << part;
        }
        // The two waits bracket the two-second pause: at 1.9 seconds the first line still stands,
        // and at 2.1 the bubble holds a beginning of the second.
        run.Wait(1.9);
        EXPECT_EQ(bubble.text->GetText(), first);
        run.Wait(0.2);
        EXPECT_TRUE(second.starts_with(bubble.text->GetText()) && bubble.text->GetText() != first);
        run.Wait(3);
        EXPECT_EQ(bubble.text->GetText(), second);
        bubble.HideDialog();
        EXPECT_FALSE(bubble.Self().IsActive());
    }
}

struct WaiterRig {
    explicit WaiterRig(JoyRoomCast& test) : fixture(test) {
        // He sets off as soon as he is shown, so he is shown last.
        Object& root = fixture.At({0, 0, 10}).Hide();
        AddWalkerBody(root);
        // With no speed he stays where he is put, so only Visit brings him to a place.
        root.Add<NavAgent>().speed = 0;
        waiter = root.Add<Waiter>();
        waiter->anim = root.Add<Animator>("waiter");
        waiter->beer.push_back(root.AddChild("beer").Hide());
        auto& bubble = root.AddChild("speech").Hide().Add<Dialoge>();
        bubble.text = bubble.Self().Add<Text>();
        bubble.happyText = {"WaiterHappy1"};
        bubble.angryText = {"WaiterAngry1"};
        waiter->speekObj = bubble;
        // The places lie along z = 0, ten or more apart, while he rests at z = 10, outside all of
        // their triggers.
        waiter->beerPoint = Place({10, 0, 0}, WaiterPointType::GetBeer);
        waiter->massagePoint = Place({20, 0, 0}, WaiterPointType::Massage);
        waiter->happyPoints = {Place({30, 0, 0}, WaiterPointType::HappySpeek)};
        waiter->angryPoints = {Place({-10, 0, 0}, WaiterPointType::AngrySpeek)};
        waiter->pointActionList = {{WaiterPointType::GetBeer, 2},
                                   {WaiterPointType::HappySpeek, 3},
                                   {WaiterPointType::AngrySpeek, 3},
                                   {WaiterPointType::Massage, 2}};
        root.Show();
    }

    Ref<Object> Place(const Vec3& at, WaiterPointType action) const {
        Object& place = fixture.At(at);
        AddTrigger(place, {1.6f, 2, 1.6f});
        place.Add<WaiterPoint>().action = action;
        return place;
    }
    /// Puts him on a place, as his walk would.
    void Visit(const Ref<Object>& place) const {
        // Three frames on the place let the trigger notice him. Going back afterwards ends the
        // contact, so that a later visit to the same place counts as a new arrival.
        waiter->Self().SetPosition(place->Position());
        fixture.run.Frames(3);
        waiter->Self().SetPosition({0, 0, 10});
        fixture.run.Frames(3);
    }

    // Being a reference, it lets the const methods above still add objects and run frames.
    JoyRoomCast& fixture;
    Ref<Waiter> waiter;
};

TEST_F(JoyRoomCast, TheWaiterSpeaksToAGuestOnceForEachBeerThatHeFetches) {
    const WaiterRig rig(*this);
    Waiter& waiter = *rig.waiter;
    Object& bubble = waiter.speekObj->Self();
    // Looks at the bubble one second after the visit, then waits four more so that his speech is
    // over before the next visit starts.
    const auto spokenAfterVisiting = [&](const Ref<Object>& place) {
        rig.Visit(place);
        run.Wait(1);
        const bool spoke = bubble.IsActive();
        run.Wait(4);
        return spoke;
    };
    EXPECT_EQ(waiter.anim->GetInteger("State"), int(WaiterAnimationType::Walk));
    EXPECT_FALSE(spokenAfterVisiting(waiter.happyPoints[0])) << "no beer fetched yet";

    rig.Visit(waiter.beerPoint);
    EXPECT_EQ(waiter.anim->GetInteger("State"), int(WaiterAnimationType::Idle));
    EXPECT_TRUE(spokenAfterVisiting(waiter.happyPoints[0]));
    EXPECT_FALSE(bubble.IsActive()) << "he says his piece and goes for the next beer";
    // The one beer was used up by the first speech, so neither kind of guest gets another until he
    // fetches again.
    EXPECT_FALSE(spokenAfterVisiting(waiter.happyPoints[0]));
    EXPECT_FALSE(spokenAfterVisiting(waiter.angryPoints[0]));

    rig.Visit(waiter.beerPoint);
    EXPECT_TRUE(spokenAfterVisiting(waiter.angryPoints[0]));
    rig.Visit(waiter.massagePoint);
    EXPECT_TRUE(spokenAfterVisiting(waiter.happyPoints[0])) << "the spa hands him a beer too";
}

TEST_F(JoyRoomCast, AfterTheBarTheWaiterTakesTheBeerToAHappyOrAGrumpyGuestOrToTheSpa) {
    const WaiterRig rig(*this);
    Waiter& waiter = *rig.waiter;
    std::map<std::string, int> choices;
    for (int trip = 0; trip < 60; ++trip) {
        rig.Visit(waiter.beerPoint);
        // Just longer than the 2 listed for the bar, so by now he has chosen where to go next.
        run.Wait(2.1);
        const bool carries = waiter.beer[0]->IsActive();
        const int look = waiter.anim->GetInteger("State");
        // The key joins whether the beer shows and the walking animation, such as "true 2". Any
        // other mix of the two would add a third key.
        ++choices[fmt::format("{} {}", carries, look)];
    }
    // Checked before the lookups below, because indexing a map adds a missing key and would change
    // its size.
    EXPECT_EQ(choices.size(), 2u) << "walking with the beer, or without it to a grumpy guest";
    // An even draw among the three destinations would give about 40 and 20 of the 60 trips; the
    // limits of 25 and 10 leave room for chance.
    EXPECT_GT(choices["true 2"], 25) << "the happy guest and the spa";
    EXPECT_GT(choices["false 1"], 10);
}

TEST_F(JoyRoomCast, TheMasseuseWorksWhileAWorkerIsMassagedAndStopsWhenTheVisitEnds) {
    auto& masseuse = At(kZero).Add<MassaeurGirl>();
    masseuse.anim = masseuse.Self().Add<Animator>("masseuse");
    Simulation::Schedule<StartMassageEvent>();
    // The fixture's own Frames is needed here, since it also ticks the simulation that delivers
    // the message.
    Frames();
    EXPECT_EQ(masseuse.anim->GetInteger("State"), 1);
    Simulation::Schedule<BackToWorkEvent>();
    Frames();
    EXPECT_EQ(masseuse.anim->GetInteger("State"), 0);
}

TEST_F(JoyRoomCast, TheDoorKnowsWhoOpenedItByTheBodyNotByANameThatOthersShare) {
    Object& root = At(kZero);
    AddTrigger(root, {4, 3, 3});
    auto& door = root.Add<SlidingDoor>();
    door.anim = root.Add<Animator>("sliding_door");
    const auto body = [&](const Vec3& away) -> Object& {
        // Both walkers get the same name, so the door can tell them apart only by the object
        // itself.
        Object& walker = At(away, "worker");
        AddWalkerBody(walker);
        return walker;
    };
    Object& first = body({20, 0, 0});
    Object& second = body({20, 0, 4});
    // The door's state and the door sounds of the last few frames.
    const auto after = [&](Object& walker, const Vec3& to) {
        walker.SetPosition(to);
        run.Frames(3);
        std::vector<std::string> sounds;
        // Taking the log also empties it, so each call reports the sounds of its own move and no
        // earlier ones.
        for (const std::string& sound : Audio::TakeLog()) {
            if (sound.ends_with("_door")) sounds.push_back(sound);
        }
        return std::pair{door.anim->GetInteger("Open"), sounds};
    };
    using Sounds = std::vector<std::string>;
    Audio::TakeLog();
    EXPECT_EQ(after(first, kZero), std::pair(1, Sounds{"open_door"}));
    EXPECT_EQ(door.firstPerson.Get(), &first);
    EXPECT_EQ(after(second, {0.5f, 0, 0}), std::pair(1, Sounds{}));
    // The door stays open without a sound, because the one who left is not the firstPerson it
    // remembers.
    EXPECT_EQ(after(second, {20, 0, 4}), std::pair(1, Sounds{})) << "another of the same name left";
    after(second, {0.5f, 0, 0});
    // When the remembered body leaves, the door closes, then opens at once for the other, who
    // becomes firstPerson. The parameter is back at 1 by the time it is read, so only the sounds
    // show the closing.
    EXPECT_EQ(after(first, {20, 0, 0}), std::pair(1, Sounds({"close_door", "open_door"})))
        << "the one still inside opens it again";
    EXPECT_EQ(door.firstPerson.Get(), &second);
    EXPECT_EQ(after(second, {20, 0, 4}), std::pair(2, Sounds{"close_door"}));
    EXPECT_FALSE(door.firstPerson);
}

} // namespace
} // namespace Quillmont
