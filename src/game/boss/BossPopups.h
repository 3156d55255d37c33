#pragma once

#include "game/kernel/Kinds.h"
#include "game/kernel/Rewards.h"
#include "game/localization/LocalizationManager.h"
#include "packages/windows/Popup.h"

#include <array>
#include <vector>

namespace Engine {
class Image;
}

namespace Quillmont {

class CurrencyAnim;
class LocalizationImageComponent;
class LocalizationTextMeshProComponent;

/// What the boss has to say when he has come for the player.
class CEOPopup final : public WindowWithResult<> {
public:
    /// Sends both on their way.
    void OnCloseNaration();

    Ref<LocalizationTextMeshProComponent> words;
    std::array<TextId, 2> narrations; ///< By where he leads.

private:
    void OnEnabled() override;
};

/// The boss's word on a new part of the office. As a window of the kind `BossOnboardPopUp`, on the tired staff: the
/// first time, the manager is walked to the joy room. As the shop's introduction over the HUD, it ends that mission.
class BossOnBoardPopUp final : public WindowWithResult<> {
public:
    static constexpr const char* kWalkedKey = "BossOnBoardJoyRoom";

    void OnClickOK() { ShrinkPanel(); }
    void EndCommandGameFlow();
    void BossOnBoardJoyRoom();
};

/// A window with a gift that can be claimed once.
class GiftPopup : public WindowWithResult<> {
public:
    void Claim();

    Ref<Object> claimBtn;
    Ref<CurrencyAnim> cAnim;

protected:
    virtual void StoreClaim() const {}
    /// Runs anew if another window hid this one half-way, and must then go on from where it was.
    virtual Routine PayOut() = 0;
    /// From `source` to their bar; it ends as they arrive.
    Routine FlyIcons(RewardData reward, Ref<Object> source);

private:
    void OnEnabled() override;

    bool _claimed = false;
};

/// A window that lists the lines of one of the boss's rewards, pays them in turn when claimed and then ends the
/// mission that asked for it.
class RewardListPopup : public GiftPopup {
public:
    struct Row {
        Ref<Object> object;
        Ref<Image> icon;
        Ref<Text> amount;
    };

    /// For the start of an office: credits what was claimed but had not arrived when the game ended.
    static void PayWhatIsOwed();

    std::vector<Row> items;

protected:
    /// Shows a row for each line of that reward, and returns it.
    const BossRewardData& ShowLines(BossRewardType type);
    const BossRewardData& Shown() const { return _data.value(); }
    /// Whether a line of that kind is paid, or only shown.
    virtual bool Pays(RewardType type) const;
    virtual void OnPaid() {}

private:
    Routine PayOut() final;
    void StoreClaim() const final;

    std::optional<BossRewardData> _data;
    size_t _linesPaid = 0;
    bool _missionEnded = false;
};

/// The boss's reward at one of the fixed points of the missions; claiming it ends that mission.
class StarterBossRewardPopup final : public RewardListPopup {
public:
    void Initialized(BossRewardType type);

    Ref<LocalizationTextMeshProComponent> description;
    Ref<Object> handHint;

private:
    void OnPaid() override { handHint->Hide(); }
};

/// Greets the player in a new office with its opening gift. Its gems are shown and not paid.
class Office2WelcomePopup final : public RewardListPopup {
public:
    /// The pictures that differ between the offices: element 0 for the book store, 1 for the library.
    struct Dressing {
        Ref<Image> image;
        std::array<Sprite, 2> sprites;
    };

    void Initialized(BossRewardType type);

    Ref<LocalizationImageComponent> welcom;
    std::vector<Dressing> dressing; ///< The flowers, the umbrella and the office's logo.

private:
    bool Pays(RewardType type) const override { return type == RewardType::Cash || type == RewardType::Ticket; }
};

/// A boss's reward of one fixed amount, after which the player has control again.
class FixedRewardPopup : public GiftPopup {
public:
    const RewardData& Reward() const { return _reward; }

protected:
    FixedRewardPopup(RewardData reward, std::string label, float lingerSeconds)
        : _reward(reward), _label(std::move(label)), _lingerSeconds(lingerSeconds) {}

private:
    Routine PayOut() override;

    RewardData _reward;
    std::string _label;
    float _lingerSeconds;
    bool _paid = false;
};

/// For opening the joy room.
class BossGemRewardPopup final : public FixedRewardPopup {
public:
    static constexpr const char* kTemplate = "BossGemRewardPopup";

    BossGemRewardPopup() : FixedRewardPopup({RewardType::Gem, 5}, "BossRewardForJoyRoom", 1) {}
};

/// For opening the HR room.
class HRBossRewardPopup final : public FixedRewardPopup {
public:
    static constexpr const char* kTemplate = "HRBossRewardPopup";

    HRBossRewardPopup() : FixedRewardPopup({RewardType::Cash, 3500}, "CashBossRewardForHR", 0.5f) {}
};

namespace WindowHelper {
void ShowBossPopup(WindowShowType rule);
void ShowBossRewardPopup(WindowShowType rule, BossRewardType type);
void ShowNewOfficeWelcomePopup(WindowShowType rule, BossRewardType type);
void ShowBossOnboardPopUp(WindowShowType rule);
} // namespace WindowHelper

} // namespace Quillmont
