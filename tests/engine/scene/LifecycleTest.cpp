/*
 * Pins down the order in which components are told of their life, and how objects, handles, scenes
 * and listeners behave when they change in the middle of a callback. A probe writes each callback
 * into a trace owned by the fixture, and the tests compare that trace with the expected order.
 * Take empties it between steps, so each expectation covers only what happened since the last one.
 * The closing tests leave the trace aside and check poses and component lookup.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "support/TestRuntime.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down each of its callbacks, then does what the test has set for it.
struct Probe final : Component {
    explicit Probe(Trace& trace) : trace(trace) {}

    // The note is written before the action runs, so it stays in the trace even if the action
    // throws. An empty "when" matches none of the fixed callback names; set "then" along with it,
    // as calling an empty function throws.
    void Note(const std::string& callback) {
        trace.push_back(Self().name + "." + callback);
        if (callback == when) then();
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    // Notes the scene's name in place of a callback name, as in "kept.Next".
    void OnSceneLoaded(const std::string& scene) override { Note(scene); }

    Trace& trace;
    std::string when;
    std::function<void()> then;
};

struct Lifecycle : testing::Test {
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the runtime and so destroyed after it: the probes hold a reference to this
    // trace.
    Trace trace;
    TestRuntime run;
};

TEST_F(Lifecycle, RunsEachPhaseInCreationOrderOnceAllIsWired) {
    Object& root = run.Spawn([&](Object& root) {
        // "b" joins the tree first but "a" gets its probe first. The trace below starts with "a",
        // so the order is that of the components and not of the tree.
        Object& later = root.AddChild("b");
        root.AddChild("a").Add<Probe>(trace);
        later.Add<Probe>(trace);
        root.AddChild("hidden").Hide().Add<Probe>(trace);
        // Nothing is called while the tree is still being built.
        EXPECT_THAT(trace, IsEmpty());
    });
    // Every probe is created before one is enabled. The hidden one gets neither call until it is
    // shown.
    EXPECT_THAT(Take(), ElementsAre("a.created", "b.created", "a.enabled", "b.enabled"));
    run.Frames();
    EXPECT_THAT(Take(), ElementsAre("a.first", "b.first", "a.update", "b.update", "a.late", "b.late"));

    // The second Show changes nothing, so only one "enabled" follows.
    root.FindChild("hidden")->Show().Show();
    // Takes effect at once, but "first" does not come again for "a" in the next frame.
    root.FindChild("a")->Hide().Show();
    // Destruction waits for the end of the frame: "b" still gets its update and late update, then
    // is disabled and destroyed.
    root.FindChild("b")->Destroy();
    EXPECT_THAT(Take(), ElementsAre("hidden.created", "hidden.enabled", "a.disabled", "a.enabled"));
    run.Frames();
    EXPECT_THAT(Take(), ElementsAre("hidden.first", "a.update", "b.update", "hidden.update", "a.late", "b.late",
                                    "hidden.late", "b.disabled", "b.destroyed"));
}

TEST_F(Lifecycle, ADisabledComponentWaitsForItsFirstFrameUntilEnabled) {
    // A component switched off from the start is still created, but is not enabled and gets no
    // first frame.
    Object& root = run.Spawn([&](Object& root) { root.AddChild("a").Add<Probe>(trace).SetEnabled(false); });
    run.Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a.created"));
    root.Child(0).Get<Probe>().SetEnabled(true);
    run.Frames();
    EXPECT_THAT(Take(), ElementsAre("a.enabled", "a.first", "a.update", "a.late"));
}

TEST_F(Lifecycle, ACallbackMayHideItsOwnParent) {
    run.Spawn([&](Object& root) {
        auto& first = root.AddChild("a").Add<Probe>(trace);
        first.when = "enabled";
        // Hides the root while its probes are being enabled. "b" must then never be enabled, "a"
        // must be disabled again, and the frame that follows must bring neither a first frame nor
        // an update.
        first.then = [&root] { root.Hide(); };
        root.AddChild("b").Add<Probe>(trace);
    });
    run.Frames();
    EXPECT_THAT(trace, ElementsAre("a.created", "b.created", "a.enabled", "a.disabled"));
}

TEST_F(Lifecycle, AStaleHandleRaisesAnErrorThatEndsOneCallback) {
    const Ref<Object> doomed = Scenes::Root().AddChild("doomed");
    doomed->Destroy();
    // The handle holds until the frame ends, because the object is only marked for destruction.
    EXPECT_TRUE(doomed);
    run.Frames();

    auto& user = Scenes::Root().AddChild("a").Add<Probe>(trace);
    user.when = "update";
    // Captures the handle by value and uses it after its object is gone, which raises an error
    // inside the update.
    user.then = [doomed] { doomed->Hide(); };
    Scenes::Root().AddChild("b").Add<Probe>(trace);
    run.Frames();
    EXPECT_FALSE(doomed);
    // Destroying through a stale handle does nothing; the count of errors below stays at the one
    // from "a".
    Destroy(doomed);
    EXPECT_EQ(run.TakeErrors(), 1);
    EXPECT_THAT(trace, testing::Contains("b.update"));
}

TEST_F(Lifecycle, AHeldSceneWaitsAndKeptObjectsOutliveTheOldOne) {
    Scenes::Register("Next", [&](Object& root) { root.AddChild("new").Add<Probe>(trace); });
    Scenes::Root().AddChild("old").Add<Probe>(trace);
    Object& kept = Scenes::Root().AddChild("kept");
    kept.Add<Probe>(trace);
    // Being hidden, it adds no updates to the trace, yet it is still told of the new scene.
    kept.Hide().KeepAcrossScenes();

    Scenes::LoadHeld("Next");
    run.Wait(1);
    // A held scene stops at 0.9 until it is allowed to start.
    EXPECT_FLOAT_EQ(Scenes::LoadProgress(), 0.9f);
    Scenes::AllowActivation();
    // Throws away what the waiting second has noted.
    Take();
    run.Frames();
    // The old scene finishes its frame and is torn down before the new one is built.
    EXPECT_THAT(trace, ElementsAre("old.update", "old.late", "old.disabled", "old.destroyed", "new.created",
                                   "new.enabled", "kept.Next"));
}

TEST_F(Lifecycle, ListenersChangedDuringACallTakeEffectOnTheNext) {
    Notification<int> notification;
    auto& owner = Scenes::Root().AddChild("owner").Add<Component>();
    auto& other = Scenes::Root().AddChild("other").Add<Component>();
    // Changes the listeners from inside a call: it switches off the next one, adds another and
    // then fails. The call in progress still reaches "second", does not reach "added", and counts
    // one error.
    const ListenerId first = owner.Listen(notification, [&](int value) {
        trace.push_back("first " + std::to_string(value));
        other.SetEnabled(false);
        owner.Listen(notification, [&] { trace.push_back("added"); });
        Raise("ends this listener only");
    });
    other.WhileEnabled(notification, [&] { trace.push_back("second"); });

    notification(7);
    EXPECT_THAT(Take(), ElementsAre("first 7", "second"));
    EXPECT_EQ(run.TakeErrors(), 1);
    // Without this the next call would add yet another listener and raise again.
    notification.Remove(first);
    notification(8);
    // "second" stays silent because its component is now disabled.
    EXPECT_THAT(Take(), ElementsAre("added"));
    owner.Remove();
    run.Frames();
    // Removing the owner takes its listener along, and that of the disabled component is not
    // counted.
    EXPECT_EQ(notification.Count(), 0u);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose) {
    Object& parent = Scenes::Root().AddChild("parent", {1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Object& child = Scenes::Root().AddChild("child", {5, 2, 3}).SetLocalEuler({-20, 30, 40});
    child.SetParent(parent);
    // The child is 4 along X from the parent. Undoing the quarter turn about Y makes that 4 along
    // Z, and the parent's scale of 2 halves it to 2. The child's own scale becomes 0.5 for the
    // same reason.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-4f);
    // Angles are given back from 0 to 360, so -20 reads as 340.
    EXPECT_LT(Distance(child.Euler(), {340, 30, 40}), 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));

    // A new child and a moved one go last; a move may keep the local pose instead.
    Object& other = Scenes::Root().AddChild("other", {0, 0, 7});
    parent.AddChild("new");
    other.SetParent(parent, Keep::LocalPose);
    EXPECT_EQ(other.LocalPosition(), Vec3(0, 0, 7));
    // Leaving and coming back puts the child behind the two that stayed.
    child.SetParent(nullptr);
    child.SetParent(parent);
    std::vector<std::string> order;
    for (const Object* each : parent.Children()) order.push_back(each->name);
    EXPECT_THAT(order, ElementsAre("new", "other", "child"));

    parent.SetLocalScale(0);
    // A parent of scale 0 cannot be undone by dividing, so the child simply stays at the parent's
    // position.
    EXPECT_EQ(child.SetPosition({9, 9, 9}).Position(), parent.Position());
    // A parent cannot go under its own child, as that would close a ring.
    EXPECT_THROW(parent.SetParent(child), Error);
}

// Not a component itself, so finding by it works across unrelated component classes.
struct Labelled {
    virtual ~Labelled() = default;
};
struct Plain : Component {};
struct Sign final : Plain, Labelled {};
struct Marker final : Component, Labelled {};

TEST_F(Lifecycle, FindsAComponentByItsOwnClassABaseOrAnInterface) {
    Object& root = Scenes::Root().AddChild("root");
    Object& hidden = root.AddChild("hidden").Hide();
    const Plain& plain = root.Add<Plain>();
    const Marker& marker = root.Add<Marker>();
    const Sign& sign = hidden.Add<Sign>();

    EXPECT_EQ(root.Find<Marker>().Get(), &marker);
    EXPECT_EQ(root.Find<Plain>().Get(), &plain);
    // Plain comes first on the object but has no such base, so the marker is the first match.
    EXPECT_EQ(root.Find<Labelled>().Get(), &marker);
    EXPECT_FALSE(root.Find<Sign>());
    // The search leaves out hidden objects unless told to include them.
    EXPECT_FALSE(root.FindInChildren<Sign>());
    EXPECT_EQ(root.FindInChildren<Sign>(Hidden::Include).Get(), &sign);
    EXPECT_EQ(hidden.FindInParents<Marker>().Get(), &marker);
    EXPECT_EQ(hidden.Find<Plain>().Get(), &sign);
    // The two are the plain one on the root itself and the sign, which is a Plain through its
    // base.
    EXPECT_EQ(root.FindAllInChildren<Plain>(Hidden::Include).size(), 2u);
    // Find looks at its own object only and does not climb to the parent.
    EXPECT_FALSE(hidden.Find<Marker>());
}
} // namespace
} // namespace Engine
