/*
 * Checks the queue behind Simulation: the order of messages, their timing in game time, their
 * reuse, and what is left after a failure. Letters are scheduled with a delay, and the fixture's
 * handler adds each one that runs to heard. Tick returns how many messages are still waiting.
 */
#include "packages/events/Simulation.h"

#include "engine/core/Time.h"
#include "support/TestRuntime.h"

namespace Corvex {
namespace {

struct Letter final : Simulation::Event<Letter> {
    char letter = '?';
};

struct Faulty final : Simulation::Event<Faulty> {
    void Execute() override { Raise("faulty"); }
};

class Bus : public testing::Test, public Referable {
protected:
    Bus() {
        Letter::OnExecute().Add(*this, [this](const Letter& message) { heard += message.letter; });
    }
    // Schedule returns the queued message, and its payload is filled in afterwards.
    static void Send(char letter, float delay = 0) { Simulation::Schedule<Letter>(delay).letter = letter; }

    TestRuntime runtime;
    std::string heard;
};

TEST_F(Bus, RunsEqualDueTimesInTheHeapsOwnOrder) {
    // Messages due at the same time do not run first in, first out: A to E come out as ACEBD.
    for (const std::string expected : {"AB", "ABC", "ACBD", "ACEBD"}) {
        heard.clear();
        for (size_t i = 0; i < expected.size(); ++i) Send(char('A' + i));
        EXPECT_EQ(Simulation::Tick(), 0);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Bus, RunsWhatIsDueInGameTimeEarliestFirst) {
    Send('c', 0.2f);
    Send('b', 0.1f);
    Send('a', 0.05f);
    // Six frames are enough for the delays of 0.05 and 0.1 but not for 0.2, so one message stays
    // behind.
    runtime.Frames(6);
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(heard, "ab");

    // With time stopped the waiting 'c' does not come due, while a message without delay still
    // runs.
    Time::SetScale(0);
    runtime.Wait(1);
    Send('!');
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(heard, "ab!");
}

TEST_F(Bus, AHandlersMessageRunsInTheSameTickUnlessDelayed) {
    Letter::OnExecute().Add(*this, [](const Letter& message) {
        if (message.letter != 'a') return;
        Send('c', 0.01f);
        Send('b');
        // Were the running message free for reuse already, Send('b') would have overwritten its
        // letter.
        EXPECT_EQ(message.letter, 'a') << "a running message was handed out again";
    });
    Send('a');
    EXPECT_EQ(Simulation::Tick(), 1);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Bus, ReusesAMessageWithItsOldPayload) {
    Send('a');
    Simulation::Tick();
    // The first call gets the used message back, the second finds none free and gets a new one. A
    // sender therefore has to set every field.
    EXPECT_EQ(Simulation::Schedule<Letter>().letter, 'a');
    EXPECT_EQ(Simulation::Schedule<Letter>().letter, '?');
}

TEST_F(Bus, AFailingMessageLeavesTheRestForTheNextTick) {
    // The negative delay puts the failing message ahead of 'a'.
    Simulation::Schedule<Faulty>(-1);
    Send('a');
    EXPECT_THROW(Simulation::Tick(), Error);
    EXPECT_EQ(Simulation::Tick(), 0);
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace Corvex
