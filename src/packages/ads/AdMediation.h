#pragma once

#include <array>
#include <string>

#include "engine/core/Notification.h"
#include "packages/Corvex.h"

namespace Corvex {

/// The two kinds of advert that fill the screen.
enum class AdKind { Rewarded, Interstitial };

/// One advert, as the mediation describes it.
struct AdInfo {
    std::string networkName;
    double revenue = 0; ///< US dollars.
    std::string unitId;
    std::string format;
    std::string description;
};

struct AdError {
    std::string code;
    std::string waterfallName;
    std::string message;
};

/// The publisher's ad unit ids.
struct AdUnits {
    std::string rewarded;
    std::string banner;
    std::string interstitial;
};

/// What happens to the adverts of one kind. A showing goes: displayed, revenue, reward, hidden.
struct AdCallbacks {
    Notification<const AdInfo&> loaded;
    Notification<const AdError&> loadFailed;
    Notification<const AdInfo&> displayed;
    Notification<const AdError&, const AdInfo&> displayFailed;
    Notification<const AdInfo&> rewardReceived; ///< Only for a rewarded advert that was watched to its end.
    Notification<const AdInfo&> hidden;
};

/// The service that supplies adverts. Every answer arrives on the main thread, in a later frame than the call.
class AdMediation : public Referable {
public:
    /// The one that was made with `Runtime::Make<AdMediation, T>`.
    static AdMediation& Current();

    virtual std::string PlatformName() const = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize(const AdUnits& units) = 0;

    /// Harmless when an advert of that kind is ready.
    virtual void Load(AdKind kind) = 0;
    /// True from just before `loaded` until `Show`.
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind) = 0;

    /// At the bottom centre of the screen, hidden. It reloads by itself from then on.
    virtual void CreateBanner(const std::string& placement) = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual bool IsBannerShown() const = 0;

    AdCallbacks& Callbacks(AdKind kind) { return _callbacks[size_t(kind)]; }

    Notification<bool> initialized;          ///< Carries whether it succeeded.
    Notification<const AdInfo&> revenuePaid; ///< For every format.
    Notification<const AdInfo&> bannerLoaded;
    Notification<const AdError&> bannerFailed;

private:
    std::array<AdCallbacks, 2> _callbacks;
};

} // namespace Corvex
