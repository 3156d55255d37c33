// The bubbles in which a desk says what it lacks.
#pragma once

#include <map>
#include <typeindex>

#include "engine/render/Sprite.h"
#include "game/kernel/Declarations.h"

namespace Engine {
class Image;
}

namespace Quillmont {

class Holder;
class TableObjectController;
struct PickBrokenObjectInteraction;

struct TableItemPairSprite {
    Sprite fixedSprite;
    Sprite brokedSprite;
};

/// Shows a desk's broken piece and, once that has been fetched, the whole piece that the desk waits for.
class WorkerUI final : public Component {
public:
    Ref<TableObjectController> tableController;
    Ref<Image> iconImage;
    Ref<Object> paperUi;
    Ref<Component> targetIndicator; ///< Points at the desk from the edge of the screen while enabled.
    std::map<std::type_index, TableItemPairSprite> spriteMap;
    std::map<std::type_index, Vec3> positionMap; ///< Of the bubble, in its parent.

private:
    void OnEnabled() override;
    void ShowPaperUi(std::type_index itemType);
    void OnPlayerPickUpBrokenItem(const PickBrokenObjectInteraction& pickUp);
    void HidePaperUi();

    std::type_index brokenItemType = typeid(void);
};

/// Shows a bubble while a stack is empty.
class TableUI final : public Component {
public:
    Ref<Holder> holder;
    Ref<Object> paperUi;

private:
    void OnEnabled() override;
};

} // namespace Quillmont
