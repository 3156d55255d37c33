#include "game/notices/Updates.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/services/DeviceServices.h"

namespace Quillmont {
namespace {

constexpr WebLimits kDocumentLimits{.maxBytes = 16 << 10, .maxTime = std::chrono::seconds(60)};

/// What is missing, or no text, reads as empty.
GameData ReadDocument(const std::string& body) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    const auto text = [&document](const char* key) {
        const auto found = document.find(key);
        return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return {text("Description"), text("Version"), text("Url")};
}

} // namespace

void NewUpdatesPopupUI::OnEnabled() {
    WhileEnabled(uiNotNowButton->onClick, [this] { Self().Hide(); });
    WhileEnabled(uiUpdateButton->onClick, &NewUpdatesPopupUI::OpenUpdate);
}

void NewUpdatesPopupUI::OnFirstFrame() {
    if (!jsonDataURL.empty() && !isAlreadyCheckedForUpdates) StartRoutine(CheckForUpdates());
}

Routine NewUpdatesPopupUI::CheckForUpdates() {
    const WebRequest request = Device::HttpGet(jsonDataURL, kDocumentLimits);
    co_await Until([&request] { return request.Done(); });
    isAlreadyCheckedForUpdates = true;
    const GameData news = ReadDocument(request.Body());
    if (!news.Version.empty() && news.Version != Device::Version()) ShowNotice(news);
}

void NewUpdatesPopupUI::ShowNotice(GameData news) {
    latestGameData = std::move(news);
    uiDescriptionText->SetText(latestGameData.Description);
    uiCanvas->Show();
}

void NewUpdatesPopupUI::OpenUpdate() {
    StoreLinks::Open(latestGameData.Url);
    Self().Hide();
}

void InAppUpdateController::OnFirstFrame() {
    StoreUpdates::RequestInfo(*this, [](UpdateInfo info) {
        if (!info.success) return;
        if (info.availability != UpdateAvailability::UpdateAvailable) return Log::Info("No Update Available");
        Log::Info(NameOf(info.availability));
        StoreUpdates::StartImmediateUpdate();
    });
}

} // namespace Quillmont
