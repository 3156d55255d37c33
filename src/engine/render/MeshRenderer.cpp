/*
 * Shows one mesh, or a model's body with its named parts as child objects, and works out tint,
 * pattern and level of detail anew at each Draw. SetModel and SetMesh both end in SetParts, which
 * matches the parts to objects by name. Once MakeStatic has marked a renderer, a swapped mesh, a
 * changed tint or a switch on or off is reported to RenderWorld, and Draw leaves a batched mesh
 * out.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

Color Times(Color a, Color b) {
    return Color::From(a.Vector() * b.Vector());
}

// The root's own state does not count, so a hidden renderer still has bounds. A dead part, or one
// that no longer hangs below the root, is not shown.
bool IsShownWithin(Ref<Object> part, const Object& root) {
    for (; part && part.Get() != &root; part = part->Parent())
        if (!part->IsActive()) return false;
    return bool(part);
}

} // namespace

void MeshRenderer::SetModel(std::string_view key, const Palette& colours) {
    // Model::Load keeps its models in a map whose entries stay in place, so the pointer may be
    // held.
    const Model& model = Model::Load(key, colours);
    _modelKey = key;
    _model = &model;
    _modelRadius = glm::length(model.whole->LocalBounds().Size()) / 2;
    _mesh = model.body;
    SetParts(model.parts);
}

void MeshRenderer::SetMesh(SharedMesh mesh) {
    _modelKey.clear();
    _model = nullptr;
    _mesh = std::move(mesh);
    SetParts({});
}

void MeshRenderer::SetParts(const std::vector<Model::Part>& parts) {
    std::vector<ShownPart> old = std::exchange(_parts, {});
    for (const Model::Part& part : parts) {
        // Works since a parent comes before its children in the list: its object is already in
        // _parts.
        Object& parent = part.parent < 0 ? Self() : *_parts[size_t(part.parent)].object;
        const auto kept = std::ranges::find_if(
            old, [&](const ShownPart& was) { return was.object && was.object->name == part.name; });
        // Taking the object out of the old list lets it be claimed once, and what is left there at
        // the end has gone. From arm and hat to arm and sword, the arm's object stays, a sword is
        // added and the hat destroyed.
        Object& object = kept == old.end() ? parent.AddChild(part.name) : *std::exchange(kept->object, nullptr);
        if (object.Parent().Get() != &parent) object.SetParent(parent, Keep::LocalPose);
        object.SetLocalPosition(part.position).SetLocalRotation(part.rotation).SetLocalScale(part.scale);
        object.SetActive(!part.hidden);
        // Tints given by SetPartTint do not outlive a swap.
        _parts.push_back({object, part.mesh, {}});
    }
    for (const ShownPart& gone : old) {
        if (!gone.object) continue;
        // It lingers until the frame's end, and must not be found by name meanwhile.
        gone.object->name.clear();
        gone.object->Destroy();
    }
    ++_modelVersion;
    NoteChange();
}

size_t MeshRenderer::IndexOfPart(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_parts, [&](const ShownPart& part) { return part.object && part.object->name == name; });
    if (found == _parts.end()) Raise("models/{}.json: there is no part \"{}\"", _modelKey, name);
    return size_t(found - _parts.begin());
}

Object& MeshRenderer::Part(std::string_view name) const {
    return *_parts[IndexOfPart(name)].object;
}

MeshRenderer& MeshRenderer::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint) NoteChange();
    return *this;
}

void MeshRenderer::SetPartTint(std::string_view name, Color tint) {
    // Parts pass through Draw even when the renderer is static, so no change is reported.
    _parts[IndexOfPart(name)].tint = tint;
}

MeshRenderer& MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    // IsBatched asks only whether there is a material, so trading one for another changes nothing
    // in the scenery.
    if (bool(material) != bool(_material)) NoteChange();
    _material = std::move(material);
    return *this;
}

Bounds MeshRenderer::WorldBounds() const {
    Bounds bounds;
    if (_mesh && !_mesh->Empty()) bounds = _mesh->LocalBounds().Transformed(Self().WorldMatrix());
    for (const ShownPart& part : _parts)
        if (!part.mesh->Empty() && IsShownWithin(part.object, Self()))
            bounds.Include(part.mesh->LocalBounds().Transformed(part.object->WorldMatrix()));
    return bounds.Empty() ? Bounds::Around(Self().Position(), kZero) : bounds;
}

void MeshRenderer::OnEnabled() {
    Renderer::OnEnabled();
    NoteChange();
}

void MeshRenderer::OnDisabled() {
    Renderer::OnDisabled();
    NoteChange();
}

void MeshRenderer::NoteChange() const {
    if (_static) Runtime::Get<RenderWorld>().SceneryChanged();
}

void MeshRenderer::Draw(DrawList& list) const {
    const Color tint = _material ? Times(_tint, _material->color) : _tint;
    const bool patterned = _material && _material->texture;
    const Pattern pattern = patterned ? Pattern{&_material->texture.GetTexture(), _material->tileSize} : Pattern{};
    const Mat4& placement = Self().WorldMatrix();
    bool small = false;
    if (_model && _model->farBelow > 0) {
        const float scale = std::max({glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])});
        const Vec3 centre(placement * Vec4(_model->whole->LocalBounds().Center(), 1));
        small = list.ShareOfHeight(centre, _modelRadius * scale) < _model->farBelow;
    }
    // What is small is drawn in far detail; a figure casts its shadow in a simpler build also when near.
    const Model* simpler = small ? &_model->Far() : _model && _model->farShadow ? &_model->Caster() : nullptr;
    // Here other is the simpler build of the same mesh: it takes the mesh's place when small, and
    // otherwise goes along for the shadow.
    const auto add = [&](const SharedMesh& mesh, const SharedMesh& other, const Mat4& at, Color colour) {
        if (!other) return list.Add(*mesh, at, colour, pattern);
        if (small) return list.Add(*other, at, colour, pattern);
        list.Add(*mesh, at, colour, pattern, other.get());
    };
    if (_mesh && !IsBatched()) add(_mesh, simpler ? simpler->body : nullptr, placement, tint);
    for (size_t index = 0; index < _parts.size(); ++index) {
        // The index fits both builds because Model::Far and Model::Caster insist on the same parts
        // in the same order.
        const ShownPart& part = _parts[index];
        if (part.object && part.object->IsActiveInHierarchy())
            add(part.mesh, simpler ? simpler->parts[index].mesh : nullptr, part.object->WorldMatrix(),
                Times(tint, part.tint));
    }
}

MeshRenderer& AddModel(Object& object, std::string_view key, const Palette& colours) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetModel(key, colours);
    return renderer;
}

MeshRenderer& AddMesh(Object& object, Mesh mesh) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    return renderer;
}

void MakeStatic(Object& root) {
    // Hidden ones are marked too, so that showing them later is reported. Renderers added
    // afterwards are not.
    for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>(Hidden::Include)) {
        renderer->_static = true;
        renderer->NoteChange();
    }
}

} // namespace Engine
