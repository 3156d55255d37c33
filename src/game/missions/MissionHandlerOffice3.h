#pragma once

#include <string>

#include "game/missions/GuideActions.h"
#include "game/missions/MissionCreator.h"

namespace Quillmont {

struct BookTransportToHolderFinish;
struct PlayerTransportingBook;

/// Starts the library's missions, and leads the ancient book's mission through its stages.
class MissionHandlerOffice3 final : public Component, public GuideActions {
public:
    /// Absent outside the library.
    static Ref<MissionHandlerOffice3>& Instance() { return Simulation::GetModel<Ref<MissionHandlerOffice3>>(); }

    /// A mission is current, inside the list.
    bool CanCheckMission() const;
    /// Opens the welcome window over the rate-us window, a second from now, unless its gift was claimed.
    void ShowStartReward();
    /// The player walked up to the pigman's corner.
    void PigMissionEnterZone();

    Ref<MissionCreator> missionCreator;
    Ref<Object> EditAncientBookPosition;
    Ref<Object> RecieveAncientBookPosition;
    Ref<Object> DeliverAncientBookPosition;
    Ref<Object> WaitForPigPosition;
    std::string stage1Desc; ///< Written as it stands onto the mission bar.
    std::string stage2Desc;
    std::string stage3Desc;

    static constexpr float kWelcomeDelay = 1;

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
    bool InBookMission() const;
    void ShowStage(const std::string& text, const Ref<Object>& point);
    void OnBookHanded(const BookTransportToHolderFinish& message);
    void OnEditAncientBook();
    void OnBookPut(const PlayerTransportingBook& message);
    void OnPigEatBookEnd();
};

} // namespace Quillmont
