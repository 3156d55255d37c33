#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;

/// Whether a search looks into hidden objects.
enum class Hidden { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a name, a pose, children and components. Its parent owns it.
class Object final : public Referable {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    // The tree

    Object& AddChild(std::string childName, const Vec3& localPosition = kZero);
    /// Absent at the top of the scene.
    Ref<Object> Parent() const;
    /// Goes last among the new parent's children; with no parent, to the top of the scene.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// Copy this before a loop that adds, moves or reorders children.
    const std::vector<Object*>& Children() const { return _children; }
    Object& Child(size_t index) const;
    /// Follows names ("table/stack"), through hidden objects too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at any depth, hidden or not.
    Ref<Object> FindDescendant(std::string_view descendantName) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// True also for the object itself.
    bool IsInside(const Object& ancestor) const;
    std::string Path() const;

    // Life

    bool IsActive() const { return _active; }
    /// Active with all of its ancestors, and no longer being built.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    Object& SetActive(bool active);
    Object& Show() { return SetActive(true); }
    Object& Hide() { return SetActive(false); }
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Moves the object out of the scene, to where loading another does not reach it.
    void KeepAcrossScenes();

    // Components. `T` may be a base class or an interface.

    /// While the object is being built, the component's callbacks wait until all is wired; otherwise they run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    /// Raises an error if there is none.
    template <class T>
    T& Get() const {
        const Ref<T> found = Find<T>();
        if (!found) RaiseMissing(typeid(T));
        return *found;
    }
    template <class T>
    Ref<T> Find() const {
        return Typed<T>(Match(&Cast<T>));
    }
    /// This object first, even while it is hidden, then its descendants, depth first.
    template <class T>
    Ref<T> FindInChildren(Hidden hidden = Hidden::Skip) const {
        return Typed<T>(MatchBelow(&Cast<T>, hidden));
    }
    /// This object first, then its ancestors.
    template <class T>
    Ref<T> FindInParents() const {
        return Typed<T>(MatchAbove(&Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> all;
        MatchAllBelow(&Cast<T>, hidden, [&all](Found found) { all.push_back(Typed<T>(found)); });
        return all;
    }
    const std::vector<Component*>& Components() const { return _components; }

    // The pose, relative to the parent

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(_localRotation); }
    const Vec3& LocalScale() const { return _localScale; }
    Object& SetLocalPosition(const Vec3& position);
    Object& SetLocalRotation(const Quat& rotation);
    Object& SetLocalEuler(const Vec3& degrees) { return SetLocalRotation(Engine::Euler(degrees)); }
    Object& SetLocalScale(const Vec3& scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    // The pose in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return EulerAngles(Rotation()); }
    /// The product of the scales down from the top; exact unless a rotated child lies under an uneven scale.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Object& SetPosition(const Vec3& position);
    Object& SetRotation(const Quat& rotation);
    Object& SetEuler(const Vec3& degrees) { return SetRotation(Engine::Euler(degrees)); }
    Object& SetPose(const Vec3& position, const Quat& rotation) { return SetPosition(position).SetRotation(rotation); }
    Object& LookAt(const Vec3& point);

    const Mat4& WorldMatrix() const {
        if (_moved) RefreshPose();
        return _worldMatrix;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Along an axis of zero scale the result is 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;

private:
    friend class Component;
    friend class World;

    struct Found {
        void* target = nullptr;
        Ticket life;
    };
    using Caster = void* (*)(Component*);
    /// A class that nothing derives from is told by its exact type, which costs far less than a search of the
    /// component's bases; most of the game's components are such.
    template <class T>
    static void* Cast(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return IsExactly(component, typeid(T)) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    static Ref<T> Typed(Found found) {
        return {static_cast<T*>(found.target), found.life};
    }

    Object(std::string objectName, Object* parent);

    void Attach(Component* component);
    static bool IsExactly(const Component* component, const std::type_info& type);
    Found Match(Caster cast) const;
    Found MatchBelow(Caster cast, Hidden hidden) const;
    Found MatchAbove(Caster cast) const;
    void MatchAllBelow(Caster cast, Hidden hidden, const std::function<void(Found)>& take) const;
    [[noreturn]] void RaiseMissing(const std::type_info& type) const;
    void MoveUnder(Object& parent, Keep keep);
    void MarkMoved();
    void RefreshPose() const;

    Object* _parent;
    std::vector<Object*> _children;
    std::vector<Component*> _components;

    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;
    mutable Mat4 _worldMatrix{1};
    mutable Quat _worldRotation = kNoRotation;
    mutable bool _moved = true; ///< The two fields above are stale, and so are those of every descendant.
    bool _poseWatched = false;

    bool _active = true;
    bool _building = false;
    bool _dying = false;
    bool _activeInHierarchy;
};

/// Destroys the object at the end of the frame. Destroying nothing is harmless.
inline void Destroy(Ref<Object> object) {
    if (object) object->Destroy();
}

} // namespace Engine
