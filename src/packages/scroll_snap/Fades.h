// Blends between a faded-out look and an active one. A fade may be shared by many targets.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Changes one property of a target.
template <class Target>
class FadeSO {
public:
    virtual ~FadeSO() = default;
    /// 0 is faded out and 1 is active; values beyond count as those.
    virtual void Fade(Target& target, float lerpValue) = 0;
};

/// Blends the colour of a graphic, or the tint of a mesh.
template <class Target>
class FadeColorSO final : public FadeSO<Target> {
public:
    FadeColorSO(Color fadeOut, Color active) : _fadeOutColor(fadeOut), _activeColor(active) {}

    void Fade(Target& target, float lerpValue) override {
        const Color color = Lerp(_fadeOutColor, _activeColor, Clamp01(lerpValue));
        if constexpr (std::is_same_v<Target, MeshRenderer>) {
            target.SetTint(color);
        } else {
            target.color = color;
        }
    }

private:
    Color _fadeOutColor;
    Color _activeColor;
};

using ImageFadeColorSO = FadeColorSO<Image>;
using TextFadeColorSO = FadeColorSO<Text>;
using MeshFadeColorSO = FadeColorSO<MeshRenderer>;

/// Blends one part of an object's local pose.
class TransformFadeVector3 : public FadeSO<Object> {
public:
    enum class Limitations { X, Y, Z };

    TransformFadeVector3(const Vec3& fadeOut, const Vec3& active) : _fadeOut(fadeOut), _active(active) {}

    void Fade(Object& target, float lerpValue) final {
        const Vec3 current = Read(target);
        if (!std::exchange(_started, true) && isRelative) {
            _fadeOut = current;
            _active += current;
        }
        Vec3 value = Lerp(_fadeOut, _active, Clamp01(lerpValue));
        for (const Limitations axis : limitations) value[int(axis)] = current[int(axis)];
        Write(target, value);
    }

    bool isRelative = false;              ///< The active value is an offset from the pose of the first target faded.
    std::vector<Limitations> limitations; ///< Axes that stay as they are.

private:
    virtual Vec3 Read(const Object& target) const = 0;
    virtual void Write(Object& target, const Vec3& value) const = 0;

    Vec3 _fadeOut;
    Vec3 _active;
    bool _started = false;
};

class TransformFadePositionSO final : public TransformFadeVector3 {
    using TransformFadeVector3::TransformFadeVector3;
    Vec3 Read(const Object& target) const override { return target.LocalPosition(); }
    void Write(Object& target, const Vec3& value) const override { target.SetLocalPosition(value); }
};

class TransformFadeRotationSO final : public TransformFadeVector3 {
    using TransformFadeVector3::TransformFadeVector3;
    Vec3 Read(const Object& target) const override { return target.LocalEuler(); }
    void Write(Object& target, const Vec3& value) const override { target.SetLocalEuler(value); }
};

class TransformFadeScaleSO final : public TransformFadeVector3 {
    using TransformFadeVector3::TransformFadeVector3;
    Vec3 Read(const Object& target) const override { return target.LocalScale(); }
    void Write(Object& target, const Vec3& value) const override { target.SetLocalScale(value); }
};

/// Fades that are applied together, in order.
template <class Target>
struct FadeGroup {
    void LerpFade(Ref<Target> target, float lerpValue) const {
        for (const auto& fade : fadeSOs) {
            if (fade && target) fade->Fade(*target, lerpValue);
        }
    }

    std::vector<std::shared_ptr<FadeSO<Target>>> fadeSOs;
};

using TransformFadeSO = FadeGroup<Object>;
using ImageFadeSO = FadeGroup<Image>;
using TextFadeSO = FadeGroup<Text>;
using MeshFadeSO = FadeGroup<MeshRenderer>;

} // namespace Corvex
