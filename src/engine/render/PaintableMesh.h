#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

/// A colour channel of paint. Each channel is painted and counted apart from the others.
enum class PaintChannel { kRed, kGreen, kBlue, kAlpha };
inline constexpr int kPaintChannels = 4;

/// How paint in one channel shows on the surface.
struct PaintLook {
    Color colour{1, 1, 1, 1}; ///< What a painted texel turns to, in proportion to its paint.
    /// A fully painted texel is left out of the picture, as dust that is wiped away; on the way there it turns to
    /// `colour`.
    bool erases = false;
};

/// A mesh that pointer rays paint on, which counts the share of its surface painted in each channel. The surface
/// is cut into texels of about `texelSize`; each holds an amount of paint per channel from 0 to 1 and counts as painted
/// once it holds 1. Only the sides facing a ray take its paint. Shown by the `MeshRenderer` on the same object, whose
/// mesh it replaces whenever the paint has changed: the texels keep the colours of the mesh's vertices, and the paint
/// is shaded smoothly across them, each corner taking the mean of the texels around it, so that a stroke has a soft
/// rim rather than the texels' steps. A texel shows only a little of its paint until it holds 1, so that what is not
/// yet counted still looks undone. A wiped texel is left out once every corner of it is wiped.
class PaintableMesh final : public Component {
public:
    /// Takes the surface of `mesh` (its opaque and its see-through triangles, in the object's axes), unpainted.
    void SetSurface(const Mesh& mesh, float texelSize);
    void SetLook(PaintChannel channel, PaintLook look);

    /// Paints where the ray first meets the surface within `distance`: every texel whose middle lies within `radius`
    /// of that point (see `raggedRim`) and that faces the ray gains `strength` within half the radius and
    /// down to half as much at the rim. Returns
    /// the point, or nothing when the ray misses.
    std::optional<Vec3> PaintAlongRay(const Ray& ray, float distance, PaintChannel channel, float radius,
                                      float strength = 1);
    /// As above around a point of the world, facing every way.
    void PaintAround(const Vec3& point, PaintChannel channel, float radius, float strength = 1);
    /// Where the ray first meets a side of the surface that faces it, if it does within `distance`.
    std::optional<Vec3> Hit(const Ray& ray, float distance) const;

    /// The share of the surface's area painted in the channel, from 0 to 1.
    float Coverage(PaintChannel channel) const;
    /// The same over several surfaces together, weighted by their areas; 0 for none.
    static float Coverage(std::span<const PaintableMesh* const> meshes, PaintChannel channel);
    float Area() const { return _area; }
    int Texels() const { return int(_texels.size()); }

    /// Takes all paint off.
    void Clear();

    /// Each texel takes the brush's radius as up to this share larger or smaller, always the same for it, so that
    /// strokes have ragged edges and what they miss lies in irregular specks.
    float raggedRim = 0;

private:
    struct Texel {
        std::array<Vec3, 3> corners;      ///< In the object's axes.
        std::array<uint32_t, 3> shared{}; ///< The corners' places in `_cornerPaint`, one for each point of the surface.
        std::array<Bytes4, 3> colours{};  ///< At the corners, from the mesh's vertices.
        Vec3 normal, middle;
        float grain = 0; ///< From -1 to 1, drawn once for the ragged rim.
        Bytes4 light{};
        float area = 0;
        std::array<float, kPaintChannels> paint{};
        int layer = Mesh::kCasting;
    };

    void OnLateUpdate() override;
    void AddPaint(Texel& texel, int channel, float amount);
    void Rebuild();

    std::vector<Texel> _texels;
    std::vector<std::array<float, kPaintChannels>> _cornerPaint; ///< Worked out afresh for each picture.
    std::vector<int> _cornerTexels;                              ///< How many texels meet at each corner.
    std::array<PaintLook, kPaintChannels> _looks{};
    std::array<float, kPaintChannels> _paintedArea{};
    float _area = 0;
    bool _changed = false;
};

} // namespace Engine
