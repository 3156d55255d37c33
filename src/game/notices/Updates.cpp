/*
 * Tells the player about another version in two separate ways. One component downloads a small
 * JSON document on its first frame, compares its version with the running one and fills a notice
 * whose button opens the document's link. The other asks the store and starts its immediate
 * update. Failures are at most logged, so the game goes on without a notice.
 */
#include "game/notices/Updates.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "packages/services/DeviceServices.h"
#include "packages/utility/Printable.h"

namespace Quillmont {
namespace {

constexpr WebLimits kDocumentLimits{.maxBytes = 16 << 10, .maxTime = std::chrono::seconds(60)};

/// What is missing, or no text, reads as empty; nothing if there is no version at all.
std::optional<GameData> ReadDocument(const std::string& body) {
    // The false argument turns parse exceptions off: a malformed body gives a discarded value,
    // which is no object, so each lookup reads as missing. {"Version":"1.2","Url":5} gives version
    // 1.2 with an empty description and link.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    const auto text = [&document](const char* key) -> std::optional<std::string> {
        if (!document.is_object()) return std::nullopt;
        const auto found = document.find(key);
        if (found == document.end() || !found->is_string()) return std::nullopt;
        return found->get<std::string>();
    };
    const std::optional<std::string> version = text("Version");
    if (!version) return std::nullopt;
    return GameData{text("Description").value_or(""), *version, text("Url").value_or("")};
}

} // namespace

std::string NewUpdatesPopupUI::Address() {
    return Settings::Get<std::string>("update.url", "");
}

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
    // Set before the result is looked at, so a failed request counts as the one check too.
    isAlreadyCheckedForUpdates = true;
    if (!request.Ok()) {
        Log::Notice(fmt::format("the newest version cannot be asked for: {}", Printable(request.Error())));
        co_return;
    }
    const std::optional<GameData> news = ReadDocument(request.Body());
    if (!news) {
        Log::Notice("the newest version cannot be asked for: the answer names no Version");
        co_return;
    }
    // Tests for difference, not order: a document naming 1.2 shows the notice in a running 1.3 as
    // well. An empty version shows nothing.
    if (!news->Version.empty() && news->Version != Device::Version()) ShowNotice(*news);
}

void NewUpdatesPopupUI::ShowNotice(GameData news) {
    // Kept in the member because the update button reads the link from it later.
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
