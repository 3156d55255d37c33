/*
 * Lays a clip's offsets over the rest pose of named parts. Follow ties each track to a part and
 * keeps the present offsets to blend from; Pose then samples the tracks into each part's goal and
 * applies it. Parts stay listed after a change of clip, so those that the new clip leaves alone
 * glide back to rest. Visibility goes last, in Show, because it can run callbacks that re-enter
 * the puppet.
 */
#include "engine/motion/Puppet.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float kShownFrom = 0.5f;

PartPose Blend(const PartPose& from, const PartPose& to, float share) {
    // Visibility has no halfway state, so it switches to the new clip's value at once.
    return {Lerp(from.move, to.move, share), Lerp(from.turn, to.turn, share), Lerp(from.scale, to.scale, share),
            Lerp(from.alpha, to.alpha, share), to.shown};
}

} // namespace

void Puppet::Follow(const Clip* clip, Object& root) {
    _clip = clip;
    for (Part& part : _parts) part.before = part.current;
    _partOfTrack.clear();
    _showingTracks.clear();
    _movesRoot = false;
    if (!clip) return;
    for (const Clip::Track& track : clip->tracks) {
        const bool showing = track.channel == Clip::Channel::Shown;
        if (showing) _showingTracks.push_back(_partOfTrack.size());
        // Kept as an index, since adding a part may move the others in memory. Entry i belongs to
        // track i of the clip.
        _partOfTrack.push_back(PartNamed(track.part, root));
        _movesRoot |= !showing && _parts[_partOfTrack.back()].object == &root;
    }
}

size_t Puppet::PartNamed(std::string_view name, Object& root) {
    const auto index = size_t(std::ranges::find(_parts, name, &Part::name) - _parts.begin());
    // The name is a view of the clip's own string, so the clip must outlive this puppet.
    if (index == _parts.size()) _parts.emplace_back().name = name;
    if (!_parts[index].object) _parts[index].Bind(root);
    return index;
}

void Puppet::Pose(float share, float blend, Object& root) {
    RebindSwappedModel(root);
    for (Part& part : _parts) part.goal = {};
    for (size_t i = 0; i < _partOfTrack.size(); ++i) _clip->tracks[i].Sample(share, _parts[_partOfTrack[i]].goal);
    for (Part& part : _parts) {
        if (!part.object) continue;
        // Most frames play the clip alone, with nothing to blend.
        if (blend >= 1) {
            part.Apply(part.goal);
        } else {
            part.Apply(Blend(part.before, part.goal, blend));
        }
    }
    Show();
}

void Puppet::PoseShownOnly(float share, Object& root) {
    // A clip without such tracks still has to give back what an earlier clip showed or hid.
    if (_showingTracks.empty() && !_showsAny) return;
    RebindSwappedModel(root);
    for (Part& part : _parts) part.goal.shown = PartPose::kAsAuthored;
    for (const size_t i : _showingTracks) _clip->tracks[i].Sample(share, _parts[_partOfTrack[i]].goal);
    Show();
}

void Puppet::Show() {
    // Showing an object runs callbacks, which may lead back here and add parts.
    for (size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        if (!part.object || std::max(part.goal.shown, part.current.shown) == PartPose::kAsAuthored) continue;
        // The clip is just taking over, so this is the last moment to see the authored state,
        // which is put back once no clip drives the part.
        if (part.current.shown == PartPose::kAsAuthored) part.restShown = part.object->IsActive();
        const float shown = part.current.shown = part.goal.shown;
        part.object->SetActive(shown == PartPose::kAsAuthored ? part.restShown : shown >= kShownFrom);
    }
    _showsAny =
        std::ranges::any_of(_parts, [](const Part& part) { return part.current.shown != PartPose::kAsAuthored; });
}

void Puppet::RebindSwappedModel(Object& root) {
    // A part that was found and is now gone hints at a new model. All missing parts are then
    // looked up again, even those never found, as the new model may have them.
    if (std::ranges::none_of(_parts, [](const Part& part) { return part.found && !part.object; })) return;
    for (Part& part : _parts) {
        if (!part.object) part.Bind(root);
    }
}

void Puppet::Part::Bind(Object& root) {
    object = name == "self" ? Ref<Object>(root) : root.FindDescendant(name);
    found = bool(object);
    fadeable = found ? object->Find<Fadeable>() : nullptr;
    current = {};
    position = scale = {};
    rotation = {};
}

void Puppet::Part::Apply(const PartPose& next) {
    Object& part = *object;
    // With rest x at 5 and an offset of 2, 7 was written. If a layout has since put 10 there, 10
    // becomes the rest, the offset counts as 0, and the same clip pose now writes 12.
    if (position.Follow(part.LocalPosition())) current.move = kZero;
    if (rotation.Follow(part.LocalRotation())) current.turn = kZero;
    if (scale.Follow(part.LocalScale())) current.scale = kOne;

    if (std::exchange(current.move, next.move) != next.move) {
        // The value is read back after setting, because Follow compares exactly and must not take
        // the object's own rounding for somebody else's write.
        position.written = part.SetLocalPosition(position.value + next.move).LocalPosition();
    }
    if (std::exchange(current.turn, next.turn) != next.turn) {
        rotation.written = part.SetLocalRotation(Euler(next.turn) * rotation.value).LocalRotation();
    }
    if (std::exchange(current.scale, next.scale) != next.scale) {
        scale.written = part.SetLocalScale(scale.value * next.scale).LocalScale();
    }
    if (next.alpha != current.alpha && fadeable) fadeable->SetAlpha(current.alpha = next.alpha);
}

} // namespace Engine
