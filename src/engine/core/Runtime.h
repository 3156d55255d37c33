#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

/// The steps of a frame, in order.
enum class Phase {
    Input,
    Services, ///< Answers of the device and of outside services arrive.
    // These three repeat, once for each fixed step that is due.
    FixedUpdate,
    Physics,
    AfterPhysics,
    FirstFrame,
    Update,
    Routines,
    Tweens,
    Animators,
    Agents,
    LateUpdate,
    Cameras,
    Particles,
    Layout,
    // These three run only when a picture is wanted, and must change nothing that the game can read.
    DrawWorld,
    DrawUi,
    Present,
    EndOfFrame,
    Destruction,
    Commit,
};

/// State of the runtime that takes part in frames and in the program's life cycle.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase) {}
    // Pausing and quitting reach the scenes first, then the other systems, and end with `OnSave`.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// The last chance to bring data to the disk.
    virtual void OnSave() {}
};

struct RuntimeOptions {
    std::string dataFolder;                ///< Where progress is kept.
    std::vector<std::string> assetFolders; ///< Searched in order; when empty, those beside the program.
    uint64_t seed = 1;
    int64_t wallClock = 1799143200; ///< Local time at the start, in seconds since 1970.
    bool log = false;               ///< Whether `Log` may write at all.
};

/// Owns everything that lives for one run of the game. Only one exists at a time; destroying it and making another on
/// the same data folder is a restart.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    /// Tears the scenes down without saving, as a killed process would; call `Quit` first for an orderly end.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists() { return _current; }
    static Runtime& Current() { return _current ? *_current : RaiseMissing(); }
    static const RuntimeOptions& Options() { return Current()._options; }

    /// The run's one `T`, made on first use. A `System` joins the frames from then on.
    template <class T>
    static T& Get() {
        T* existing = Find<T>();
        return existing ? *existing : Make<T>();
    }

    /// The run's `T`, if it has been made.
    template <class T>
    static T* Find() {
        const std::vector<void*>& states = Current()._states;
        return kSlot<T> < states.size() ? static_cast<T*>(states[kSlot<T>]) : nullptr;
    }

    /// Makes the run's `T` from arguments, optionally as the subclass `Made`. Comes before the first `Get`.
    template <class T, class Made = T, class... Args>
    static Made& Make(Args&&... args) {
        auto* made = new Made(std::forward<Args>(args)...);
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, Made>) system = made;
        Current().Adopt({kSlot<T>, {made, [](void* state) { delete static_cast<Made*>(state); }}, system},
                        static_cast<T*>(made));
        return *made;
    }

    /// Runs one frame that lasts `seconds` of real time.
    void Frame(double seconds, bool draw = false);
    /// Draws the present state without advancing it.
    void Draw();
    /// The same, without showing the picture.
    void DrawUnseen();
    bool InFrame() const { return _inFrame; }

    /// While suspended (behind an advert), frames only take input, serve, lay out and draw; game time stands still.
    void SetSuspended(bool suspended) { _suspended = suspended; }
    bool Suspended() const { return _suspended; }

    void Pause();
    void Resume();
    void Quit();

    /// What `Errors` and `Log` keep.
    struct Journal {
        int errors = 0;
        int notices = 0;
        std::string lastError;
        bool logEnabled = true;
    } journal;

private:
    struct Owned {
        size_t slot;
        std::unique_ptr<void, void (*)(void*)> state;
        System* system;
    };

    static size_t NewSlot();
    template <class T>
    static inline const size_t kSlot = NewSlot();

    [[noreturn]] static Runtime& RaiseMissing();
    void Adopt(Owned owned, void* state);
    void Run(Phase phase);
    void Run(Phase first, Phase last);
    void Simulate();
    void Tell(void (System::*event)());

    static inline Runtime* _current = nullptr;

    RuntimeOptions _options;
    std::vector<void*> _states; ///< By slot.
    std::vector<Owned> _owned;  ///< In the order made.
    std::vector<System*> _systems;
    bool _inFrame = false;
    bool _suspended = false;
};

} // namespace Engine
