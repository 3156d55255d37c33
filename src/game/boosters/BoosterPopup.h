#pragma once

#include "game/kernel/Kinds.h"
#include "game/windows/WindowHelper.h"

namespace Engine {
class Data;
class VideoView;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;

/// The names of the texts that present a booster.
struct BoosterData {
    explicit BoosterData(const Data& data);

    BoosterName name;
    std::string title;
    std::string description;
};

/// The data asset of the boosters' presentations.
struct BoosterDataSo : Referable {
    explicit BoosterDataSo(const Engine::Data& data);

    /// Null if that booster has no entry.
    const BoosterData* GetBoosterData(BoosterName name) const;
    /// The key of its clip.
    static std::string GetVideo(BoosterName name);

    std::vector<BoosterData> Data;
};

enum class BoosterPopupResult { Close, Open };

/// Presents a booster with the one way to take it: free the first time, else a ticket if there is one, else an advert.
class BoosterPopup final : public WindowWithResult<BoosterPopupResult> {
public:
    void FillPopup(std::function<void()> afterAd, std::string placement, BoosterName name);
    void AdBtn();
    void TicketBtn();
    void FreeBtn();
    void ClosePopup();
    void ClosePanel() override { ClosePopup(); }

    Ref<Object> video;
    Ref<Object> vipIcon;
    Ref<VideoView> videoPlayer;
    Ref<LocalizationTextMeshProComponent> title;
    Ref<LocalizationTextMeshProComponent> description;
    Ref<Text> timer;
    Ref<Object> adBtn, ticketBtn, freeBtn;

private:
    void Take();

    std::function<void()> _afetAd;
    std::string _placement;
    bool _awaitsAdvert = false;
};

namespace WindowHelper {
Ref<BoosterPopup> ShowBoosterPopup(const BoosterPopup::OnResult& onResult, WindowShowType rule,
                                   const std::function<void()>& afterAd, const std::string& placement,
                                   BoosterName name);
}

} // namespace Quillmont
