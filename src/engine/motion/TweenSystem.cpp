/*
 * Keeps tweens in reusable slots and moves on those that no sequence drives by the frame's game or
 * real time. New tweens join the end of the running list, so it stays in order of age, which Claim
 * depends on. Ended ones keep their slot until the pass over the list is done.
 */
#include "engine/motion/TweenSystem.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

namespace Engine {

TweenState& TweenSystem::Add() {
    // A deque that grows at its end leaves its elements where they are, so slot pointers and
    // references to states stay valid.
    if (_free.empty()) _free.push_back(&_slots.emplace_back());
    _running.push_back(_free.back());
    _free.pop_back();
    return _running.back()->emplace();
}

void TweenSystem::Claim(TweenState& newer) {
    if (newer.property == TweenProperty::None) return;
    for (Slot* slot : _running) {
        TweenState& older = **slot;
        if (&older == &newer) return;
        if (older.target != newer.target || older.property != newer.property) continue;
        if (!older.started || older.ended || older.completed || older.outdone) continue;
        // A swing rides on top of a plain tween, whose end is then the base that it comes back to.
        if (newer.Swings() && !older.Swings()) continue;
        // The base is passed on, so swings don't drift: if a shake about 5 left the property at
        // 5.3 and the next one starts from there, that one also comes back to 5.
        if (newer.Swings() && older.written == newer.written) newer.from = older.from;
        older.outdone = true;
    }
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // Tweens made by a callback wait for the next frame.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        TweenState& tween = **_running[i];
        if (tween.ended || tween.sequence) continue;
        if (tween.target && !tween.targetLife.Alive()) tween.Kill();
        const float delta = tween.unscaled ? realDelta : gameDelta;
        if (delta <= 0) continue;
        try {
            tween.Seek(tween.elapsed += delta);
        } catch (const std::exception& error) {
            Errors::Report(error.what());
            tween.outdone = true;
            tween.Kill();
        }
    }
    Recycle();
}

void TweenSystem::Recycle() {
    std::erase_if(_running, [this](Slot* slot) {
        if (!(*slot)->ended) return false;
        slot->reset();
        _free.push_back(slot);
        return true;
    });
}

} // namespace Engine
