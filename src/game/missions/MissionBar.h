#pragma once

#include "engine/scene/Component.h"
#include "game/missions/MissionModel.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// The HUD's card with the current mission's icon, text and progress.
class MissionBar final : public Component {
public:
    void SetNewMission();
    void UpdateProgress();
    /// Turns to the completed look, which stays until the next mission.
    void EndMission();
    void ShowCurrentMissionByClick();
    void OnBoardmissionPanelState(bool active) { onBoardmissionPanel->SetActive(active); }

    Ref<Image> icon;
    Ref<Object> iconTile; ///< Comes and goes with the icon.
    Ref<Image> card;
    Ref<LocalizationTextMeshProComponent> description;
    Ref<Text> missionProgressText;
    Ref<Image> missionProgressFiller;
    Ref<Object> missionProgress;
    Ref<Object> onBoardmissionPanel; ///< Tells the player that the bar can be tapped.

private:
    Routine ShowCompleted();

    std::shared_ptr<MissionModel> currentMission;
};

} // namespace Quillmont
