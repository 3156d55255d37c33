/*
 * Sends random input to the game through the Driver until a span of wall-clock time has passed.
 * PlayFor alternates between Act, which performs one antic, and a pause of random length. Every
 * choice draws from the same generator, so adding, dropping or reordering a single draw changes
 * all that follows. Points are in screen pixels.
 */
#include "play/Monkey.h"

#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "play/Walker.h"

namespace Quillmont {
namespace {

constexpr int kLongestPauseFrames = 30;
constexpr int kLongestDragFrames = 45;
constexpr float kWanderRange = 20;
constexpr double kLongestWanderSeconds = 4;

// kAnticCount must stay last, as it bounds the draw in Act; a new antic goes before it and needs a
// case there.
enum Antic { kTap, kDoubleTap, kDrag, kWander, kBack, kAnticCount };

} // namespace

// The cast comes before the shift, and the shift before the XOR, so the frame count lands 32 bits
// up. Monkeys made at different frames thus start differently from one seed.
Monkey::Monkey(Driver& driver)
    : _driver(driver), _random(Runtime::Options().seed ^ uint64_t(Time::FrameCount()) << 32) {}

void Monkey::PlayFor(double seconds) {
    const DateTime end = Time::WallClock() + seconds;
    while (Time::WallClock() < end) {
        // The time left is passed on so that a walk does not outlast the play; a drag or a pause
        // may still run a little over.
        Act(end - Time::WallClock());
        _driver.Frames(_random.Range(0, kLongestPauseFrames));
    }
}

void Monkey::Act(double secondsLeft) {
    // While text is being entered, typing is the only antic. The text mixes a markup tag, two
    // styles of format placeholder and right-to-left letters.
    if (Input::TextEntry()) return _driver.Type("<color=#F00>{0} %s میمون");
    switch (_random.Range(0, int(kAnticCount))) {
        case kTap: return _driver.Tap(TapTarget());
        case kDoubleTap: return DoubleTap();
        case kDrag: return Drag();
        case kWander: return Wander(secondsLeft);
        case kBack: return _driver.Back();
    }
}

void Monkey::DoubleTap() {
    // The point is drawn once and kept, since a second call to TapTarget could choose another
    // place.
    const Vec2 point = TapTarget();
    _driver.Tap(point);
    _driver.Tap(point);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int frames = _random.Range(1, kLongestDragFrames);
    _driver.Press(from);
    // Counting from 1 makes the last share exactly 1: four frames give 0.25, 0.5, 0.75 and 1, so
    // the drag ends on `to`.
    for (int frame = 1; frame <= frames; ++frame) _driver.Move(Lerp(from, to, float(frame) / float(frames)));
    _driver.Release();
}

void Monkey::Wander(double secondsLeft) {
    const Ref<Object> player = Walker::FindPlayer();
    if (!player) return;
    const Vec3 target = player->Position() + Flat(_random.InsideUnitSphere()) * kWanderRange;
    Walker(_driver).WalkTo(target, std::min(secondsLeft, kLongestWanderSeconds));
}

Vec2 Monkey::AnyPoint() {
    // Braces fix the order of the two draws, x before y, which parentheses would leave open.
    return Vec2{_random.Value(), _random.Value()} * Vec2(Display::Size());
}

Vec2 Monkey::TapTarget() {
    std::vector<VisibleItem> buttons = UiSystem::VisibleItems();
    std::erase_if(buttons, [](const VisibleItem& item) { return !item.button; });
    // With no button in sight the coin is not tossed at all, so what is on the screen also affects
    // the sequence of draws.
    if (buttons.empty() || _random.Range(0, 2) == 0) return AnyPoint();
    return buttons[size_t(_random.Range(0, int(buttons.size())))].rect.Center();
}

} // namespace Quillmont
