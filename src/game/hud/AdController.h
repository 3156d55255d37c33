#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "packages/services/DeviceServices.h"

namespace Quillmont {

/// The cool-down after an advert that paid for an upgrade, on the wall clock.
class AdController {
public:
    static constexpr double kReadySeconds = 1;

    static void SetTimer() { ReadyTime() = Time::WallClock() + kReadySeconds; }
    static bool IsAdReady() { return Time::WallClock() > ReadyTime(); }
    /// Looks only at the whole seconds within the minute, so it is not held between 0 and 1.
    static float GetReadyPercent() {
        return float(1 - std::fmod(std::trunc(ReadyTime() - Time::WallClock()), 60) / kReadySeconds);
    }

private:
    static DateTime& ReadyTime() { return Runtime::Get<AdController>()._readyTime; }

    DateTime _readyTime;
};

/// Starts the service that watches the quality of adverts.
class AdQualityManager final : public Component {
public:
    /// The setting "ads.qualityKey".
    static std::string AppKey() { return Settings::Get<std::string>("ads.qualityKey", ""); }

    std::string appKey;

private:
    void OnCreated() override { AdQuality::Initialize(appKey); }
};

} // namespace Quillmont
