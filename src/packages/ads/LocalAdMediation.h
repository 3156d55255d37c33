#pragma once

#include <optional>

#include "engine/core/Runtime.h"
#include "packages/ads/AdMediation.h"

namespace Corvex {

/// What the local adverts look like.
class AdScreen {
public:
    virtual ~AdScreen() = default;

    virtual void Open(AdKind kind) = 0;
    /// Called every frame while it is open. The game is suspended then, so nothing else animates it.
    virtual void Advance(float seconds, float length) = 0;
    virtual void Close() = 0;
    virtual void SetBannerShown(bool shown) = 0;
};

/// How the local adverts behave, read from the settings under "ads".
struct AdSwitches {
    AdSwitches();

    bool initFails;
    bool noFill;
    bool displayFails;
    bool earlyClose;     ///< Adverts close half way, as if the player had left.
    float length;        ///< Real seconds.
    float bannerRefresh; ///< Real seconds.
    double rewardedRevenue;
    double interstitialRevenue;
    double bannerRevenue;
};

/// Adverts without a network: a placeholder that suspends the game for a few seconds of real time, and then pays.
class LocalAdMediation final : public AdMediation, public System {
public:
    std::string PlatformName() const override { return "Local"; }
    void SetKey(const std::string&) override {}
    void Initialize(const AdUnits& units) override;
    void Load(AdKind kind) override;
    bool IsReady(AdKind kind) const override { return _ready[size_t(kind)]; }
    void Show(AdKind kind) override;
    void CreateBanner(const std::string& placement) override;
    void SetBannerShown(bool shown) override;

    bool IsBannerShown() const override { return _banner && _banner->shown; }

    AdSwitches switches;
    Ref<AdScreen> screen; ///< Without one, adverts play unseen.

private:
    struct Showing {
        AdKind kind;
        float seconds = 0;
    };
    struct Banner {
        std::string placement;
        double nextLoad; ///< Real time.
        bool shown = false;
    };

    void Run(Phase phase) override;
    bool HasFill() const;
    void Display(AdKind kind);
    void PlayOn();
    void Finish(AdKind kind, bool watchedToEnd);
    void RefreshBanner();
    AdInfo InfoOf(AdKind kind) const;

    std::array<bool, 2> _ready{};
    std::optional<Showing> _showing;
    std::optional<Banner> _banner;
};

} // namespace Corvex
