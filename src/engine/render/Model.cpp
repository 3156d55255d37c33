/*
 * Builds models from JSON records and keeps the loaded ones. On a miss, Model::Load runs a
 * ModelReader over the file: it walks the nested nodes, hands a Scope down by value, merges each
 * shape into the mesh of its part, and lets Finish turn the meshes into a Model. Far and Caster
 * fetch reduced builds through the same Load on first use. Those are measured against the near
 * build, which is therefore read before them.
 */
#include "engine/render/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/core/Assets.h"
#include "engine/core/Data.h"

namespace Engine {
namespace {

constexpr int kDeepestInclude = 16;
constexpr int kMostSides = 128;
constexpr int kMostRepeats = 1000;
constexpr int kBody = -1;

// ReadNode refuses a key that is missing here, so a new key must be listed as well as read.
constexpr std::string_view kKeys[] = {"parts",   "model",  "shape", "name",     "into",     "hidden",   "repeat",
                                      "at",      "turn",   "scale", "colour",   "colours",  "lit",      "shadow",
                                      "receive", "size",   "bevel", "segments", "top",      "bottom",   "height",
                                      "sides",   "radius", "rings", "sweep",    "length",   "tube",     "inner",
                                      "points",  "depth",  "pose",  "far",      "farBelow", "farShadow"};
/// In far detail a round shape has a third of its sides and rings, and no fewer than these; in a shadow's detail half.
constexpr int kFarSideShare = 3, kShadowSideShare = 2;
constexpr int kFewestFarSides = 5, kFewestFarRings = 2;
/// Also in far detail, against the size of the whole model: a fine bevel goes, a small shape loses its bevel and may
/// have as few as three sides, and a tiny one is left out.
constexpr float kFineBevelShare = 1 / 50.f, kSmallShare = 1 / 4.f, kTinyShare = 1 / 30.f;

/// How closely a shape is built.
enum class Finish { Full, Far, FarAndSmall };

std::string FileOf(std::string_view key) {
    return fmt::format("models/{}.json", key);
}

int ReadCount(const Data& value, int least, int most) {
    const int count = value.As<int>();
    if (count < least || count > most) value.Fail(fmt::format("must be from {} to {}", least, most));
    return count;
}

/// A count as written, or in far detail a share of it, never below `fewest` unless written so.
int Simpler(int count, Finish finish, int share, int fewest) {
    if (finish == Finish::Full) return count;
    // With a share of 3, 24 sides become 8. 12 would become 4: Far raises that to 5, FarAndSmall
    // leaves it. A written 4 stays 4 in Far, as the floor never adds sides.
    return std::min(count, std::max(count / share, finish == Finish::Far ? fewest : 3));
}

/// In far detail, `fineBevel` is the widest bevel that is left out, and round shapes keep a `share` of their sides.
Shape ReadShape(const Data& node, Finish finish = Finish::Full, float fineBevel = 0, int share = kFarSideShare) {
    const auto number = [&](std::string_view key) { return node.Get<float>(key); };
    // Put off until a round kind asks for it, so that a box or an outline needs no sides.
    const auto sides = [&] { return Simpler(ReadCount(node["sides"], 2, kMostSides), finish, share, kFewestFarSides); };
    const auto kind = node.Get<std::string>("shape");
    if (kind == "box")
        return Shape::Box(
            node.Get<Vec3>("size"),
            finish == Finish::FarAndSmall || node.Get("bevel", 0.f) <= fineBevel ? 0 : node.Get("bevel", 0.f),
            node.Has("segments") && finish == Finish::Full ? ReadCount(node["segments"], 1, kMostSides) : 1);
    if (kind == "cylinder") return Shape::Cylinder(number("top"), number("bottom"), number("height"), sides());
    if (kind == "sphere")
        return Shape::Sphere(number("radius"), sides(),
                             Simpler(ReadCount(node["rings"], 1, kMostSides), finish, share, kFewestFarRings),
                             node.Get("sweep", 180.f));
    if (kind == "capsule") return Shape::Capsule(number("radius"), number("length"), sides());
    if (kind == "torus") return Shape::Torus(number("radius"), number("tube"), sides(), node.Get("sweep", 360.f));
    if (kind == "disc") return Shape::Disc(number("radius"), sides(), node.Get("inner", 0.f));
    if (kind == "rectangle") return Shape::Rectangle(node.Get<Vec2>("size"), node.Get("radius", 0.f));
    if (kind == "outline") return Shape::Outline(node.Get<std::vector<Vec2>>("points"), node.Get("depth", 0.f));
    node["shape"].Fail(fmt::format("there is no shape \"{}\"", kind));
}

Mat4 ReadPlacement(const Data& node) {
    const bool uniform = node.Has("scale") && node["scale"].IsNumber();
    return Placement(node.Get("at", kZero), node.Get("turn", kZero),
                     uniform ? Vec3(node.Get<float>("scale")) : node.Get("scale", kOne));
}

void SetPose(Model::Part& part, const Mat4& placement) {
    glm::mat3 axes(placement);
    part.position = Vec3(placement[3]);
    part.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A quaternion cannot mirror, so the mirroring goes into the x scale and what remains is a
    // pure turn. A scale of (1, 1, -1) thus becomes (-1, 1, 1) with half a turn about y.
    if (glm::determinant(axes) < 0) part.scale.x = -part.scale.x;
    // An axis of no length has no direction and cannot be divided out, so the rotation stays as it
    // was.
    if (part.scale.x * part.scale.y * part.scale.z == 0) return;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= part.scale[axis];
    part.rotation = glm::normalize(glm::quat_cast(axes));
}

/// Walks a model's groups and includes, and merges each shape into the mesh of its part.
class ModelReader {
public:
    /// In far detail, `size` is the length of the diagonal of the whole model's bounds.
    ModelReader(const Palette& forced, Model::Detail detail, float size = 0)
        : _forced(forced),
          _far(detail != Model::Detail::Near),
          _sideShare(detail == Model::Detail::Shadow ? kShadowSideShare : kFarSideShare),
          _size(size) {}

    Model Read(const Data& root) {
        const Palette none;
        ReadFile(root, {.palette = &none});
        return Finish();
    }

private:
    /// What a group hands down to its members.
    struct Scope {
        int part = kBody;
        Mat4 placement{1};
        Surface surface;
        // Points at a palette on the stack of a call further up, so a Scope must not outlive that
        // call.
        const Palette* palette;
        int includes = 0;
    };

    /// The colours at the top of a file are defaults, and give way to those of its includer.
    void ReadFile(const Data& root, Scope scope) {
        if (root.Has("farBelow") && !_farBelow) _farBelow = root.Get<float>("farBelow");
        if (root.Has("farShadow") && !_farShadow) _farShadow = root.Get<bool>("farShadow");
        // The includer's colours stay, as try_emplace leaves names that are already there. Values
        // are looked up in the palette being filled, so a default may name a colour that is
        // already in it.
        Palette palette = *scope.palette;
        scope.palette = &palette;
        if (root.Has("colours"))
            for (const auto& [name, value] : root["colours"].Members())
                palette.try_emplace(name, ReadColour(value, palette));
        ReadNode(root, scope);
    }

    void ReadMember(const Data& node, Scope scope) {
        if (!node.Has("colours")) return ReadNode(node, scope);
        Palette palette = *scope.palette;
        // Looked up in the outer palette, not in the copy, so a group can swap two colours: red
        // named as blue and blue as red.
        for (const auto& [name, value] : node["colours"].Members()) palette[name] = ReadColour(value, *scope.palette);
        scope.palette = &palette;
        ReadNode(node, scope);
    }

    void ReadNode(const Data& node, Scope scope) {
        for (const auto& [key, value] : node.Members())
            if (std::ranges::find(kKeys, key) == std::end(kKeys)) value.Fail("is not a key of the model format");
        // In far detail a node may be left out, or drawn another way.
        if (_far && node.Has("far")) {
            // The node read instead starts from the outer scope: it brings its own place, name and
            // surface, and takes none of these from the node it replaces.
            const Data& far = node["far"];
            if (far.IsRecord()) return ReadNode(far, scope);
            if (far.As<bool>()) far.Fail("must be false, or a node to read in far detail");
            return;
        }
        if (node.Has("into")) {
            scope.part = FindPart(node["into"]);
            // A part's mesh is in the part's own space, so the placement gathered on the way here
            // no longer applies.
            scope.placement = Mat4(1);
        }
        scope.surface = {node.Get("lit", scope.surface.lit), node.Get("shadow", scope.surface.castsShadow),
                         node.Get("receive", scope.surface.receivesShadow)};

        const bool repeats = node.Has("repeat");
        const int count = repeats ? ReadCount(node["repeat"]["count"], 0, kMostRepeats) : 1;
        const Vec3 step = repeats ? node["repeat"].Get<Vec3>("step") : kZero;
        const Mat4 outer = scope.placement, own = ReadPlacement(node);
        for (int copy = 0; copy < count; ++copy) {
            // The step is taken in the outer space, before the node's own turn and scale: a count
            // of 3 and a step of 2 along x shift the copies by 0, 2 and 4, however the node is
            // turned. A count of 0 builds nothing.
            scope.placement = glm::translate(outer, step * float(copy)) * own;
            ReadContent(node, scope);
        }
    }

    void ReadContent(const Data& node, Scope scope) {
        // OpenPart changes this call's copy of the scope, so the shape, the include and the
        // members below land in the new part.
        if (node.Has("name"))
            OpenPart(node, scope);
        else if (node.Get("hidden", false))
            node["hidden"].Fail("only a named part can be hidden");
        if (node.Has("shape")) AddShape(node, scope);
        if (node.Has("model")) Include(node["model"], scope);
        if (node.Has("parts"))
            for (const Data& member : node["parts"].Items()) ReadMember(member, scope);
        // Comes last, since FindPart knows just the parts opened so far, among them those of the
        // model included above.
        if (node.Has("pose")) TurnParts(node["pose"]);
    }

    void AddShape(const Data& node, const Scope& scope) {
        // Built in full first, to be measured as it lies in its part. In far detail, for a model 3
        // across, a shape under 0.1 is left out, one under 0.75 is small, and bevels up to 0.06
        // go.
        Shape shape = ReadShape(node);
        if (_far) {
            Bounds bounds;
            for (const Shape::Vertex& vertex : shape.vertices)
                bounds.Include(Bounds::Around(Vec3(scope.placement * Vec4(vertex.position, 1)), kZero));
            const float size = glm::length(bounds.Size());
            if (size < _size * kTinyShare) return;
            shape = ReadShape(node, size < _size * kSmallShare ? Finish::FarAndSmall : Finish::Far,
                              _size * kFineBevelShare, _sideShare);
        }
        MeshOf(scope.part).Add(shape, ReadColour(node["colour"], *scope.palette), scope.placement, scope.surface);
    }

    void TurnParts(const Data& pose) {
        for (const Data& joint : pose.Items())
            _parts[FindPart(joint["part"])].rotation = Euler(joint.Get<Vec3>("turn"));
    }

    void OpenPart(const Data& node, Scope& scope) {
        Model::Part part{
            .name = node.Get<std::string>("name"), .parent = scope.part, .hidden = node.Get("hidden", false)};
        // The placement gathered so far becomes the part's pose, and the geometry below starts
        // afresh from the part's origin. Parts and meshes grow together, which MeshOf relies on,
        // and a parent's index is lower than its child's, which MeshRenderer::SetParts relies on.
        SetPose(part, scope.placement);
        scope.part = int(_parts.size());
        scope.placement = Mat4(1);
        _parts.push_back(std::move(part));
        _meshes.emplace_back();
    }

    void Include(const Data& key, Scope scope) {
        const std::string file = FileOf(key.As<std::string>());
        if (!Assets::Exists(file)) key.Fail(fmt::format("there is no {}", file));
        // The scope is a copy, so this counts depth and not the total: many includes side by side
        // are fine, while the 17th level fails.
        if (++scope.includes > kDeepestInclude) key.Fail("models include each other in a circle");
        ReadFile(Data::Load(file), scope);
    }

    // Searches backwards, so that of several parts with one name the latest counts.
    int FindPart(const Data& name) const {
        const auto found =
            std::ranges::find(_parts.rbegin(), _parts.rend(), name.As<std::string>(), &Model::Part::name);
        if (found == _parts.rend()) name.Fail("no part of that name comes before");
        return int(_parts.rend() - found - 1);
    }

    Color ReadColour(const Data& value, const Palette& palette) const {
        const auto name = value.As<std::string>();
        if (name.starts_with('#')) return value.As<Color>();
        // Forced colours win over those of the files, whatever the group; a colour written with #
        // escapes both.
        for (const Palette* source : {&_forced, &palette})
            if (const auto found = source->find(name); found != source->end()) return found->second;
        value.Fail(fmt::format("no colour is called \"{}\"", name));
    }

    Mesh& MeshOf(int part) { return _meshes[size_t(part + 1)]; }

    Model Finish() {
        // A copy, since the body's mesh is moved out further down. The whole takes in what shows
        // at rest, without hidden parts and the parts below them.
        Mesh whole = MeshOf(kBody);
        for (int index = 0; index < int(_parts.size()); ++index) {
            Mat4 placement(1);
            bool hidden = false;
            // Climbs from the part to the body, setting the pose of each part on the way in front
            // of what is gathered, so the result leads from the part's space to the model's.
            for (int above = index; above != kBody; above = _parts[above].parent) {
                const Model::Part& part = _parts[above];
                placement =
                    glm::scale(Placement(part.position) * glm::mat4_cast(part.rotation), part.scale) * placement;
                hidden |= part.hidden;
            }
            if (!hidden) whole.Add(MeshOf(index), placement);
            _parts[index].mesh = std::make_shared<Mesh>(std::move(MeshOf(index)));
        }
        const SharedMesh body = std::make_shared<Mesh>(std::move(MeshOf(kBody)));
        const SharedMesh all = _parts.empty() ? body : std::make_shared<Mesh>(std::move(whole));
        Model model{.body = body, .parts = std::move(_parts), .whole = all};
        if (_farBelow) model.farBelow = *_farBelow;
        model.farShadow = _farShadow.value_or(false);
        return model;
    }

    const Palette& _forced;
    const bool _far; ///< Or a shadow's detail, which differs only in `_sideShare`.
    const int _sideShare;
    const float _size;
    std::optional<float> _farBelow; ///< From the outermost file that gives it, as is the next.
    std::optional<bool> _farShadow;
    std::vector<Model::Part> _parts;
    std::vector<Mesh> _meshes = std::vector<Mesh>(1); ///< The body's, then one for each part.
};

/// What is small or tiny in far detail is measured against this.
float SizeOf(const Model& near) {
    return glm::length(near.whole->LocalBounds().Size());
}

// A map keeps its entries in place as it grows; Load hands out references to them, and
// LessDetailed holds pointers.
struct LoadedModels {
    std::map<std::string, Model, std::less<>> byLook;
};

} // namespace

const Model& Model::Load(std::string_view key, const Palette& colours, Detail detail) {
    std::string look(key);
    // The colours belong to the cache key: a tree with a red leaf in far detail is stored as tree
    // leaf=255,0,0,255 far.
    for (const auto& [name, colour] : colours) look += fmt::format(" {}={}", name, fmt::join(ToBytes(colour), ","));
    constexpr const char* kSuffixes[] = {"", " far", " shadow"};
    look += kSuffixes[int(detail)];
    auto& loaded = Runtime::Get<LoadedModels>().byLook;
    if (const auto found = loaded.find(look); found != loaded.end()) return found->second;
    // The far build is measured against the near one, which is read first.
    const float size = detail != Detail::Near ? SizeOf(Load(key, colours)) : 0;
    Model model = ModelReader(colours, detail, size).Read(Data::Load(FileOf(key)));
    // LessDetailed loads the simpler builds by these. Model::Read sets no key, so what it returns
    // serves as its own simpler build.
    model.key = key;
    model.colours = colours;
    model.detail = detail;
    return loaded.emplace(std::move(look), std::move(model)).first->second;
}

void Model::Prepare(std::span<const std::string> keys) {
    // Brings in the full build and, where used, the shadow's, in the default colours; far builds
    // still wait for their first use.
    for (const std::string& key : keys)
        if (const Model& model = Load(key); model.farShadow) model.Caster();
}

Model Model::Read(const Data& data, const Palette& colours, Detail detail) {
    // Nothing is cached here, so less detail means reading the data twice, first in full for its
    // size.
    const float size = detail != Detail::Near ? SizeOf(Read(data, colours)) : 0;
    Model model = ModelReader(colours, detail, size).Read(data);
    model.detail = detail;
    return model;
}

namespace {

/// The same parts in less detail, built on first use; the model itself if it was not loaded by key in full.
const Model& LessDetailed(const Model& model, Model::Detail detail, const Model*& built) {
    if (model.detail != Model::Detail::Near || model.key.empty()) return model;
    if (built) return *built;
    const Model& simpler = Model::Load(model.key, model.colours, detail);
    // MeshRenderer::Draw pairs the parts of both builds by index. Leaving out a named part in far
    // detail would break that, and is refused here.
    if (!std::ranges::equal(model.parts, simpler.parts, {}, &Model::Part::name, &Model::Part::name))
        Raise("models/{}.json: in far detail, it must have the same parts", model.key);
    return *(built = &simpler);
}

} // namespace

const Model& Model::Far() const {
    return LessDetailed(*this, Detail::Far, far);
}

const Model& Model::Caster() const {
    return farShadow ? LessDetailed(*this, Detail::Shadow, caster) : *this;
}

Bounds ModelBounds(std::string_view key) {
    return Model::Load(key).whole->LocalBounds();
}

} // namespace Engine
