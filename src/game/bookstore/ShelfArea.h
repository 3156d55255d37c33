// The book store's shelf areas: a group of shelves of one genre that grows, level by level, with more shelves in use,
// more furnishings and a richer look.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Model.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "game/zones/WindowRingZone.h"

namespace Engine {
class MeshRenderer;
}

namespace Quillmont {

class BookShelf;
struct ShelfAreaUpgradeEvent;

/// A part of an area that takes on a new model at each level.
class UpgradeShelfObj final : public Component {
public:
    void Initialized(int level);

    std::vector<std::string> list; ///< Model keys, one per level.
    Palette colours;               ///< For every model of the list.
    Ref<MeshRenderer> meshRenderer;
};

/// The furnishings that a level brings, shown from that level on.
struct ObjectsInAllLevel {
    std::vector<Ref<Object>> objectsInLvl;
};

/// The ring in front of an area that offers its next level.
class ShelfAreaUpgradeZone final : public WindowRingZone {
public:
    void Initialized(std::function<void()> action);

private:
    void Open() override;

    std::function<void()> _actionAfterFill;
};

/// The look of an area at its level, and the ring that offers the next one.
class UpgradeShelfArea final : public Component {
public:
    void Initialized(BookTypeOffice1 type, int level, bool isEndLevel);
    /// Takes on the look of `level`.
    void Upgrade(int level);
    void UpgradeZoneViewState(bool show);

    Ref<ShelfAreaUpgradeZone> upgradeZone;
    std::vector<ObjectsInAllLevel> unlockObjectList; ///< One entry per level.
    std::vector<Ref<UpgradeShelfObj>> upgardeObjectList;
    Ref<Object> upgradeView; ///< Shows the ring, while there is a further level.

private:
    void DefaultMode();
    void SetUnlockObjects();
    void SetUpgradeObjects();
    void ObjectState(const std::vector<Ref<Object>>& objects, bool show);
    /// Lets the walkable floor learn, one after the other, of the solids that the objects bring.
    Routine SetObjectNavmesh(std::vector<Ref<Object>> objects);
    void ShowUpgradePopup();

    BookTypeOffice1 _bookType = BookTypeOffice1::None;
    int _lvl = 0;
};

/// One genre's area: which of its shelves are in use, its saved level and its paid upgrades.
class ShelfAreaController final : public Component {
public:
    /// Brings the area to its saved level, with the shelves of that level in use. Only in the book store.
    void Initialized(BookTypeOffice1 type);
    bool IsEndLvl() const;
    int Level() const { return _lvl; }
    BookTypeOffice1 Genre() const { return _bookType; }

    std::vector<Ref<BookShelf>> lockedBookShelf; ///< Not yet in use, in the order in which they open.
    std::vector<Ref<BookShelf>> bookShelf;       ///< In use, in opening order.
    Ref<UpgradeShelfArea> upgradeShelfArea;
    Ref<Object> upgradeCamera; ///< Frames this area while it grows; without one, the store's upgrade camera.

private:
    void OnEnabled() override;
    void ShelfAreaUpgrade(const ShelfAreaUpgradeEvent& message);
    void UnlockShelfZone(int count);
    static void EndMission(BookTypeOffice1 type, int level);
    Routine ShowShelf(int level);

    BookTypeOffice1 _bookType = BookTypeOffice1::None;
    int _lvl = 0;
};

} // namespace Quillmont
