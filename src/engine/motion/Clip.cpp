/*
 * Loads clips from JSON and samples their tracks into the pose of a part. A clip may lie over
 * others: `Lay` reads those first, depth by depth, then lets the clip's own tracks replace theirs
 * through `Put`.
 */
#include "engine/motion/Clip.h"

#include <algorithm>
#include <array>

#include "engine/core/Data.h"

namespace Engine {
namespace {

// Depths 0 to 8 are read; a clip that leads back to itself fails at 9 instead of recursing without
// end.
constexpr int kDeepestLayer = 8;
// A name's index is cast to `Clip::Channel`, so the order must match that enum.
constexpr std::array<std::string_view, 5> kChannelNames{"move", "turn", "scale", "alpha", "shown"};
constexpr std::array<std::string_view, 4> kAxisNames{"", "x", "y", "z"};

Data ClipFile(std::string_view key) {
    return Data::Load("clips/" + std::string(key) + ".json");
}

std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find('.'));
    // "head.turn.x" gives "head" and leaves "turn.x". Without a dot the whole text is the word,
    // and nothing is left.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

Clip::Track ReadTrack(std::string_view name, const Data& keys) {
    const std::string_view part = TakeWord(name);
    const auto channel = std::ranges::find(kChannelNames, TakeWord(name));
    const auto axis = std::ranges::find(kAxisNames, name);
    if (channel == kChannelNames.end() || axis == kAxisNames.end()) keys.Fail("a track is named like \"head.turn.x\"");
    // One is taken off the axis index, so "x" becomes 0, as `Vec3` counts, and a name without an
    // axis, like "head.turn", becomes -1.
    return {std::string(part), Clip::Channel(channel - kChannelNames.begin()), int(axis - kAxisNames.begin()) - 1,
            Curve(keys)};
}

} // namespace

void Clip::Track::Sample(float share, PartPose& pose) const {
    const float value = curve.Evaluate(share);
    const auto set = [&](Vec3& vector) {
        if (axis == kAllAxes) {
            vector = Vec3(value);
        } else {
            vector[axis] = value;
        }
    };
    switch (channel) {
        case Channel::Move: set(pose.move); break;
        case Channel::Turn: set(pose.turn); break;
        case Channel::Scale: set(pose.scale); break;
        case Channel::Alpha: pose.alpha = value; break;
        case Channel::Shown: pose.shown = value; break;
    }
}

const Clip& Clip::Load(std::string_view key) {
    return DataAsset<Clip>(key, "clips");
}

Clip::Clip(const Data& data) : length(data.Get<float>("length")), loop(data.Get("loop", false)) {
    // The animator divides by the length to get its progress.
    if (length <= 0) data["length"].Fail("must be above 0");
    Lay(data, 0);
}

void Clip::Lay(const Data& data, int depth) {
    if (depth > kDeepestLayer) data.Fail("the clip lies over itself");
    for (const auto& key : data.Get<std::vector<std::string>>("over", {})) Lay(ClipFile(key), depth + 1);
    for (const auto& [name, keys] : data["tracks"].Members()) Put(ReadTrack(name, keys));
    // Events add up over the layers and are never replaced, while `length` and `loop` come from
    // the topmost clip alone.
    for (const Data& event : data.Get<std::vector<Data>>("events", {})) {
        events.push_back({event[0].As<float>(), event[1].As<std::string>()});
    }
}

void Clip::Put(Track track) {
    // The axis counts too, so "head.turn.x" replaces an earlier "head.turn.x" but leaves
    // "head.turn" in place.
    std::erase_if(tracks, [&track](const Track& other) {
        return other.part == track.part && other.channel == track.channel && other.axis == track.axis;
    });
    tracks.push_back(std::move(track));
}

} // namespace Engine
