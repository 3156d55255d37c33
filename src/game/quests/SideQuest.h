#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/quests/QuestDeffination.h"

namespace Engine {
class Animator;
class CameraRig;
class Image;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// The banner beside the mission bar that offers one open quest of the daily list. Tapped, it swings the camera to
/// where the quest is done; when the quest is done it ticks itself off and goes.
class SideQuest final : public Component {
public:
    /// "ShowBtnState" of `anim`.
    enum State { kHidden = 0, kOpened = 1, kClosing = 2 };

    void Show(std::shared_ptr<QuestDeffination> quest);
    void Hide(bool isDone);
    /// The banner shows this very quest.
    bool IsShow(const QuestDeffination& quest) const;
    /// Bound to the banner's button.
    void OpenQuest();
    void CloseQuest();
    void ShowPoint();
    /// Null when the shown quest has no camera point.
    Ref<Object> GetQuestPoint() const;
    void ShowDoneQuestVfx();
    void SetAnim(int state);
    const std::shared_ptr<QuestDeffination>& Quest() const { return _quest; }
    bool IsOpen() const { return isOpen; }

    Ref<Image> icon;
    Ref<LocalizationTextMeshProComponent> desc;
    Ref<Object> _point;
    Ref<CameraRig> _cameraBlender;
    Color defaultColor = Color::Hex(0xFFFFFF);
    Color doneColor = Color::Hex(0x7ED957);
    Ref<Image> descBack;
    Ref<Animator> anim;
    Ref<Image> doneObj;     ///< The tick, which fills.
    Ref<Object> doneTarget; ///< Where the tick flies.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine DoneQuestVfx();

    std::shared_ptr<QuestDeffination> _quest;
    bool isOpen = false;
    bool _hiding = false; ///< On its way out.
    Vec3 punch{1.01f, 1.01f, 1.2f};
    Vec3 scale{0.35f, 0.35f, 0.1f};
    Vec2 doneHome{}; ///< The tick's own place on the banner, where each showing puts it back.
};

} // namespace Quillmont
