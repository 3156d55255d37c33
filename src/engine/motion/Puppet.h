#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/Clip.h"
#include "engine/motion/Fadeable.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Poses the parts of one object after a clip. It touches only what the clip moves, and skips parts that are missing.
class Puppet {
public:
    /// Changes the clip, or with none lets the parts rest. The pose of this moment is the one to blend from.
    void Follow(const Clip* clip, Object& root);
    /// `blend` runs from 0, the pose at the last change of clip, to 1, the clip alone.
    void Pose(float share, float blend, Object& root);
    /// Shows and hides the parts as `Pose` would, and leaves them where they are.
    void PoseShownOnly(float share, Object& root);
    /// Whether the clip moves, turns, scales or fades the root itself, which whatever hangs from it follows.
    bool MovesRoot() const { return _movesRoot; }

private:
    /// A property's value at rest. Whoever else writes the property, a layout or a new model, sets a new one.
    template <class T>
    struct Rest {
        bool Follow(const T& now) {
            if (now == written) return false;
            value = written = now;
            return true;
        }

        T value{}, written{};
    };

    struct Part {
        void Bind(Object& root);
        void Apply(const PartPose& next);

        std::string_view name;
        bool found = false;
        Ref<Object> object;
        Ref<Fadeable> fadeable;
        PartPose current, before, goal;
        Rest<Vec3> position, scale;
        Rest<Quat> rotation;
        bool restShown = true;
    };

    size_t PartNamed(std::string_view name, Object& root);
    void RebindSwappedModel(Object& root);
    void Show();

    const Clip* _clip = nullptr;
    std::vector<Part> _parts;
    std::vector<size_t> _partOfTrack;
    std::vector<size_t> _showingTracks;
    bool _movesRoot = false;
    bool _showsAny = false; ///< Some part is shown or hidden by a clip rather than as authored.
};

} // namespace Engine
