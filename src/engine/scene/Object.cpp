/*
 * Edits the scene tree, works out poses in it and finds components. Local position, rotation and
 * scale are the stored truth, while the world matrix and rotation are caches: the local setters
 * mark a subtree stale through MarkMoved, and the next read goes through RefreshPose, which draws
 * on the parent's fresh values. World setters convert into the parent's space and then call the
 * local ones. The header's typed searches come down to the Match methods, which take the cast as a
 * function pointer. Reparenting, reordering and activity changes are reported to World.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Divides axis by axis, taking the fallback where the divisor is 0: (6, 5, 8) by (2, 0, 4) with
// fallback (1, 1, 1) gives (3, 1, 2).
Vec3 DivideOr(const Vec3& value, const Vec3& by, const Vec3& otherwise) {
    return {by.x != 0 ? value.x / by.x : otherwise.x, by.y != 0 ? value.y / by.y : otherwise.y,
            by.z != 0 ? value.z / by.z : otherwise.z};
}

} // namespace

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {
    if (parent) parent->_children.push_back(this);
}

// Each deleted child erases itself from _children in its own destructor, which is what ends the
// first loop. Children go before this object's own components.
Object::~Object() {
    while (!_children.empty()) delete _children.back();
    while (!_components.empty()) {
        // The component leaves the list before it is deleted at the end of the pass, so its
        // destructor does not find it there.
        const std::unique_ptr<Component> last(_components.back());
        _components.pop_back();
    }
    if (!_parent) return;
    // From the back, where the youngest are, which tend to go first.
    auto& siblings = _parent->_children;
    // The base of a reverse iterator lies one past its element, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

Object& Object::AddChild(std::string childName, const Vec3& localPosition) {
    return (new Object(std::move(childName), this))->SetLocalPosition(localPosition);
}

Ref<Object> Object::Parent() const {
    // An object with no parent is a root, and the objects directly under a root report no parent.
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    MoveUnder(parent ? *parent : Runtime::Get<World>().SceneRoot(), keep);
}

void Object::KeepAcrossScenes() {
    MoveUnder(Runtime::Get<World>().KeptRoot(), Keep::WorldPose);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (&parent == _parent) return;
    // IsInside is true for the object itself too, so this bars self-parenting as well as cycles. A
    // root cannot be moved at all.
    if (!_parent || parent.IsInside(*this)) Raise("{} cannot go under {}", Path(), parent.Path());
    // Read before relinking, since afterwards these would be worked out from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(_parent->_children, this);
    _parent = &parent;
    parent._children.push_back(this);
    // The world pose can change while the local values stay equal, in which case the setters below
    // would mark nothing.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        // World scale 6 under a parent of world scale 2 becomes local scale 3. On an axis where
        // the parent's scale is 0, the local scale stays as it was.
        SetPose(position, rotation).SetLocalScale(DivideOr(scale, parent.WorldScale(), _localScale));
    }
    for (Component* component : _components) component->OnRearranged();
    World& world = Runtime::Get<World>();
    world.TreeChanged();
    world.RefreshActivity(*this);
}

Object& Object::Child(size_t index) const {
    if (index >= _children.size()) Raise("{} has no child {}", Path(), index);
    return *_children[index];
}

// "table/stack" splits into "table" and "stack". Where several children share the first name, a
// miss under one goes on to the next.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (child->name == descendantName) return child;
        if (const Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

size_t Object::SiblingIndex() const {
    return _parent ? size_t(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

// The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives B,
// A, C. An index past the end puts it last.
void Object::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + ptrdiff_t(std::min(index, siblings.size())), this);
    MarkMoved();
    for (Component* component : _components) component->OnRearranged();
    Runtime::Get<World>().TreeChanged();
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::string Object::Path() const {
    // Parent() is empty just below a root, so the root's name stays out of the path.
    return Parent() ? _parent->Path() + "/" + name : name;
}

Object& Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) Runtime::Get<World>().RefreshActivity(*this);
    return *this;
}

void Object::Destroy() {
    if (_parent) Runtime::Get<World>().DestroyLater(*this);
}

void Object::Attach(Component* component) {
    component->_object = this;
    _components.push_back(component);
    // The component's flag is read here, once, so it has to be set by the time of attaching.
    _poseWatched |= component->_watchesPose;
    Runtime::Get<World>().Admit(*component);
}

bool Object::IsExactly(const Component* component, const std::type_info& type) {
    // The game is linked into one program, which holds one name record for each class, so the records' places tell
    // classes apart. The standard comparison reads the two names letter by letter wherever they differ, in case a
    // class came twice from libraries loaded apart, and for most components they do.
    return typeid(*component).name() == type.name();
}

// The target is a T* held as void*, so Typed must use the same T as the cast that made it. The
// earliest match in the component list wins.
Object::Found Object::Match(Caster cast) const {
    for (Component* component : _components) {
        if (void* target = cast(component)) return {target, component->Life()};
    }
    return {};
}

Object::Found Object::MatchBelow(Caster cast, Hidden hidden) const {
    if (const Found own = Match(cast); own.target) return own;
    for (const Object* child : _children) {
        // A hidden child takes its whole subtree out of the search. Its own flag is tested, not
        // the hierarchy's, so a search begun below a hidden object still finds things.
        if (!child->_active && hidden == Hidden::Skip) continue;
        if (const Found found = child->MatchBelow(cast, hidden); found.target) return found;
    }
    return {};
}

Object::Found Object::MatchAbove(Caster cast) const {
    const Found own = Match(cast);
    return own.target || !_parent ? own : _parent->MatchAbove(cast);
}

// `take` runs in the middle of the walk, so it must not add or remove components or children here.
void Object::MatchAllBelow(Caster cast, Hidden hidden, const std::function<void(Found)>& take) const {
    for (Component* component : _components) {
        if (void* target = cast(component)) take({target, component->Life()});
    }
    for (const Object* child : _children) {
        if (child->_active || hidden == Hidden::Include) child->MatchAllBelow(cast, hidden, take);
    }
}

void Object::RaiseMissing(const std::type_info& type) const {
    Raise("{} has no {}", Path(), TypeName(type));
}

Object& Object::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
    return *this;
}

Object& Object::SetLocalRotation(const Quat& rotation) {
    // Kept at unit length because ToLocal and SetRotation use the conjugate as the inverse.
    const Quat unit = glm::normalize(rotation);
    if (std::exchange(_localRotation, unit) != unit) MarkMoved();
    return *this;
}

Object& Object::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
    return *this;
}

Quat Object::Rotation() const {
    if (_moved) RefreshPose();
    return _worldRotation;
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Object& Object::SetPosition(const Vec3& position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Object& Object::SetRotation(const Quat& rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone from the left:
    // 120 degrees under a parent at 90 about the same axis leaves 30.
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Object& Object::LookAt(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    return direction == kZero ? *this : SetRotation(LookRotation(direction));
}

// Undoes each level from the root down: offset, then turn, then scale. With position 10, scale 2
// and no turn, world 14 becomes (14 - 10) / 2 = 2.
Vec3 Object::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return DivideOr(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, kZero);
}

// A stale object has only stale descendants, so an already marked one ends the walk. Watchers
// therefore hear of the first change after a pose was read, not of each later one.
void Object::MarkMoved() {
    if (std::exchange(_moved, true)) return;
    for (Object* child : _children) child->MarkMoved();
    if (!_poseWatched) return;
    for (Component* component : _components) {
        if (component->_watchesPose) component->OnMoved();
    }
}

void Object::RefreshPose() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                     Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    // The parent's cached rotation can be read directly because WorldMatrix() on the line before
    // has just refreshed it. Keep this order.
    _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
    _moved = false;
}

} // namespace Engine
