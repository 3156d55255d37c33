#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Curve.h"

namespace Engine {

/// How far a part is from its rest pose, so that one clip fits figures of any build.
struct PartPose {
    static constexpr float kAsAuthored = -1;

    Vec3 move = kZero;
    Vec3 turn = kZero; ///< Degrees.
    Vec3 scale = kOne;
    float alpha = 1;
    float shown = kAsAuthored; ///< Shown from 0.5 up.
};

/// A movement of named parts, read from `clips/<key>.json`:
///
///     {"length": 0.5, "loop": true, "over": ["people/idle"], "events": [[0.5, "Step"]],
///      "tracks": {"legLeft.turn.x": [-40, 40, -40], "self.scale": [[0, 0], [0.7, 1.1], [1, 1]]}}
///
/// A track is a `Curve` over the share of the length, named after a part ("self" is the animator's own object) and one
/// of move, turn or scale (with an axis, or all three), alpha or shown. A clip takes over the tracks and events of
/// those that it lies "over", and its own tracks replace theirs.
struct Clip {
    enum class Channel { Move, Turn, Scale, Alpha, Shown };
    struct Track {
        static constexpr int kAllAxes = -1;

        void Sample(float share, PartPose& pose) const;

        std::string part;
        Channel channel;
        int axis;
        Curve curve;
    };
    struct Event {
        float share;
        std::string name;
    };

    /// Read once per run.
    static const Clip& Load(std::string_view key);
    explicit Clip(const Data& data);

    float length; ///< Seconds.
    bool loop;
    std::vector<Track> tracks;
    std::vector<Event> events;

private:
    void Lay(const Data& data, int depth);
    void Put(Track track);
};

} // namespace Engine
