#pragma once

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "game/kernel/MissionID.h"
#include "packages/windows/Popup.h"

// Small parts of the scenes that introduce a feature.

namespace Engine {
class Image;
}

namespace Quillmont {

/// A panel whose button ends a mission.
class OnBoardUiPopUp : public WindowWithResult<> {
public:
    OnBoardUiPopUp() { enableEscape = false; }
    void EndMission();

    MissionID id{};
};

/// The panel that introduces the map's button. Waits for the map.
class MapOnBoardPopUp final : public OnBoardUiPopUp {
public:
    MapOnBoardPopUp() { id = MissionID::mapBtnShowing; }
    void EndCommandGameFlow() { EndMission(); }
};

/// Keeps a close button away for the first two seconds.
class CloseOnboardPopUp final : public Component {
public:
    Ref<Image> imageClose;

private:
    void OnFirstFrame() override;
};

/// A hint on the floor that goes when the player walks in.
class RemoveCollectCashTutorial : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) final;
    virtual void OnReached() {}
};

/// The same, announcing it.
class RemoveTutorialPointer final : public RemoveCollectCashTutorial {
private:
    void OnReached() override;
};

} // namespace Quillmont
