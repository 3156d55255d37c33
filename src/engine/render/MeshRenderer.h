#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A finish that several renderers may share, so that one change reaches them all.
struct Material {
    Color color;        ///< Multiplies the mesh's colours; with alpha below 1 the mesh is see-through.
    Sprite texture;     ///< Optional; laid on from above and repeated, as on a floor.
    float tileSize = 4; ///< World units to one repeat of the texture.
};

/// Shows a mesh, or a model whose named parts become objects below this one. A model drawn smaller than its
/// `farBelow` is drawn in far detail.
class MeshRenderer final : public Renderer {
public:
    /// Parts that the old and the new model both have keep their objects, with whatever hangs from them, and take the
    /// new rest pose.
    void SetModel(std::string_view key, const Palette& colours = {});
    void SetMesh(SharedMesh mesh);
    /// The plain mesh shown; null for a model.
    const SharedMesh& GetMesh() const { return _model ? kNoMesh : _mesh; }
    /// Empty for a plain mesh.
    const std::string& ModelKey() const { return _modelKey; }
    /// Changes with every swap, for whoever holds on to parts.
    int ModelVersion() const { return _modelVersion; }
    /// Raises an error if the model has no such part.
    Object& Part(std::string_view name) const;

    /// Multiplies all colours; with alpha below 1 the mesh is see-through.
    Color Tint() const { return _tint; }
    MeshRenderer& SetTint(Color tint);
    void SetPartTint(std::string_view name, Color tint);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    MeshRenderer& SetMaterial(std::shared_ptr<Material> material);

    /// Takes in the parts that are not hidden by themselves.
    Bounds WorldBounds() const override;

private:
    friend class RenderWorld;
    friend void MakeStatic(Object& root);

    static inline const SharedMesh kNoMesh;

    struct ShownPart {
        Ref<Object> object;
        SharedMesh mesh;
        Color tint;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(DrawList& list) const override;
    void SetParts(const std::vector<Model::Part>& parts);
    size_t IndexOfPart(std::string_view name) const;
    bool IsBatched() const { return _static && _mesh && !_material && _tint.a >= 1; }
    void NoteChange() const;

    SharedMesh _mesh;
    const Model* _model = nullptr; ///< Null for a plain mesh.
    float _modelRadius = 0;        ///< Of its bounds at rest.
    std::vector<ShownPart> _parts;
    std::shared_ptr<Material> _material;
    std::string _modelKey;
    Color _tint;
    int _modelVersion = 0;
    bool _static = false;
};

/// Shows assets/models/<key>.json on the object.
MeshRenderer& AddModel(Object& object, std::string_view key, const Palette& colours = {});
MeshRenderer& AddMesh(Object& object, Mesh mesh);
/// Promises that the meshes now on and below `root` stay where they are, so that they can be merged into scenery.
/// Named parts may still move. Hiding, showing or tinting the rest works, but merges all scenery anew.
void MakeStatic(Object& root);

} // namespace Engine
