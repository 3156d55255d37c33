/*
 * Checks when a state machine enters, runs, leaves and cuts short its states. A Graph owns three
 * traced states, two trigger events and the machine; tests link the states, run the machine and
 * compare the trace. In it "a.Ab" reads as: a entered, finished its second and exited, then b
 * entered.
 */
#include "packages/state_machine/StateMachine.h"

#include "support/TestRuntime.h"

namespace Corvex {
namespace {

/// Writes "a" on entry, "." when its second of behaviour is over and "A" on exit.
class Traced final : public AbstractState {
public:
    Traced(char name, std::string& trace) : _name(name), _trace(trace) {}
    void Enter() override { _trace += _name; }
    Routine Execute() override {
        co_await Seconds(1);
        _trace += '.';
    }
    void Exit() override { _trace += char(std::toupper(_name)); }

private:
    char _name;
    std::string& _trace;
};

struct Graph final : Component {
    explicit Graph(std::string& trace) : a('a', trace), b('b', trace), c('c', trace) {}

    Traced a, b, c;
    StateMachineStateEvent first, second;
    StateMachine machine;
};

// The trace is declared first and so destroyed last, because the states in the graph write to it
// through a reference.
struct Machine : testing::Test {
    std::string trace;
    TestRuntime runtime;
    Graph& graph = runtime.Spawn([](Object&) {}).Add<Graph>(trace);
};

TEST_F(Machine, RemembersTriggersUntilTheBehaviourEndsAndTakesTheFirstLink) {
    graph.a.AddLink(graph.b);
    graph.b.AddLink(graph.first, graph.c);
    graph.b.AddLink(graph.second, graph.a);
    graph.machine.Run(graph.a);
    // After 1.5 seconds a has finished and its link without a trigger has led to b, which is
    // halfway through its own second.
    runtime.Wait(1.5);
    graph.second.Execute();
    graph.first.Execute();
    runtime.Frames(2);
    EXPECT_EQ(trace, "a.Ab");
    runtime.Wait(5);
    // Both triggers were kept until b was done. The link added first wins, so c follows although
    // the other trigger fired earlier.
    EXPECT_EQ(trace, "a.Ab.Bc.");
}

TEST_F(Machine, TheFirstStatesTriggersAreDeadAndStopDoesNotExitAFinishedState) {
    graph.a.AddLink(graph.first, graph.b);
    graph.machine.Run(graph.a);
    // Fired during the state that Run started with, this trigger is not remembered, unlike those
    // fired during b in the test above. a has finished by the time of Stop, so no "A" is written.
    graph.first.Execute();
    runtime.Wait(2);
    graph.machine.Stop();
    EXPECT_EQ(trace, "a.");
}

TEST_F(Machine, SwitchingAndStoppingCutARunningBehaviourShort) {
    graph.b.AddLink(graph.c);
    graph.machine.Run(graph.a);
    graph.machine.SetCurrentState(graph.b);
    graph.machine.Stop();
    // Long enough for both behaviours to end had they gone on. No "." appears, though both states
    // were exited.
    runtime.Wait(3);
    EXPECT_EQ(trace, "aAbB");
}

TEST_F(Machine, RunsOnWhileItsOwnerIsHiddenAndEndsWithItWithoutExiting) {
    graph.a.AddLink(graph.b);
    graph.b.AddLink(graph.a);
    graph.machine.Run(graph.a);
    // Hiding the owner does not hold up the behaviour: a finishes and b begins. Destroying it ends
    // b without a "B".
    graph.Self().Hide();
    runtime.Wait(1.5);
    graph.Self().Destroy();
    runtime.Wait(3);
    EXPECT_EQ(trace, "a.Ab");
}

} // namespace
} // namespace Corvex
