// The floor zone of an office that leads to the next one on the map.
#pragma once

#include <string>

#include "game/kernel/PlayerprefManager.h"
#include "game/stacks/Zone.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;
struct OfficeBuildingProperties;

/// Shows the company's total revenue against the next office's target, and opens the map once the road of milestones
/// to the next office is done, or says why that office is still closed. The gauge only shows: the milestones open the
/// way, also after it reads "Completed".
class OpeningNewOfficeZone final : public Zone {
public:
    static constexpr float kFirstFillSeconds = 0.5f;

    void InitProperties();
    void SetFiller();
    void ReachToTargetRevenue();
    void OpenMap();

    std::string mapScene = "OfficeMap";
    OfficeNameInMap nextSceneName = OfficeNameInMap::tokyo;
    std::string currentSceneName;
    Ref<OfficeBuildingProperties> nextOffice;
    Ref<Text> currentRevenue, targetRevenue;
    Ref<LocalizationTextMeshProComponent> dashText;
    Ref<Image> filler;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& body) override;
    bool IsOpen() const;
};

} // namespace Quillmont
