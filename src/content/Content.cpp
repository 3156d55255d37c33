/*
 * Fills the runtime's registers of scenes and templates, then starts the game from them.
 * RegisterContent has to run before StartGame, which looks a scene up by name or takes the one at
 * index 0 and finds neither until the scenes are registered. Settings are checked at the end of
 * both functions, because some are read during registration and others may be read only as the
 * game starts.
 */
#include "content/Content.h"

#include "content/Services.h"
#include "content/scenes/StartScenes.h"
#include "content/scenes/map/MapScene.h"
#include "content/scenes/office1/Office1Scene.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/scenes/office3/Office3Scene.h"
#include "content/windows/AdBreak.h"
#include "content/windows/BookstoreWindows.h"
#include "content/windows/BoosterWindows.h"
#include "content/windows/BossWindows.h"
#include "content/windows/DayWindows.h"
#include "content/windows/DecorWindow.h"
#include "content/windows/DialogWindows.h"
#include "content/windows/ExchangeWindows.h"
#include "content/windows/FindItemsWindow.h"
#include "content/windows/GuardWindow.h"
#include "content/windows/IdleWindows.h"
#include "content/windows/JoyRoomWindows.h"
#include "content/windows/LeaderBoardWindow.h"
#include "content/windows/LockZoneWindow.h"
#include "content/windows/LockerWindow.h"
#include "content/windows/NoticeWindows.h"
#include "content/windows/OfferWindows.h"
#include "content/windows/QuestWindows.h"
#include "content/windows/SettingsWindow.h"
#include "content/windows/ShopWindow.h"
#include "content/windows/StationUpgradeWindows.h"
#include "content/windows/UpgradeWindows.h"
#include "content/windows/WheelWindows.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/localization/LocalizationManager.h"

namespace Quillmont {

void RegisterContent() {
    LocalizationManager::LoadLanguage();
    Templates::Register("ConfettiParticle", [](Object& root) { AddEffect(root, "confetti"); });
    RegisterStartScenes();
    Scenes::Register("Office1", BuildOffice1);
    Scenes::Register("Office2", BuildOffice2);
    Scenes::Register("Office3", BuildOffice3);
    RegisterMapScene();
    RegisterDialogWindows();
    RegisterBossWindows();
    RegisterUpgradeWindows();
    RegisterStationUpgradeWindows();
    RegisterExchangeWindows();
    RegisterJoyRoomWindows();
    RegisterBookstoreWindows();
    RegisterGuardWindow();
    RegisterFindItemsWindow();
    RegisterSettingsWindow();
    RegisterNoticeWindows();
    RegisterLeaderBoardWindow();
    RegisterAdBreakWindow();
    RegisterBoosterWindows();
    RegisterWheelWindows();
    RegisterOfferWindows();
    RegisterQuestWindows();
    RegisterShopWindow();
    RegisterDecorWindow();
    RegisterLockZoneWindow();
    RegisterIdleWindows();
    RegisterLockerWindow();
    RegisterDayWindows();
    // Has to come before ReportUnknown. The services read these settings only when they start or
    // are used, so without this call a setting meant for them would still be unread when the
    // unknown ones are reported.
    ReadServiceSettings();
    Settings::ReportUnknown();
    Settings::Check();
}

void StartGame(std::string_view scene) {
    // Refuses a wrong name before any service has started or any scene has loaded. An empty name
    // is no error: it asks for the ordinary start.
    if (!scene.empty() && !Scenes::Has(scene)) throw BadSetting(fmt::format("--scene: there is no scene {}", scene));
    // A named scene skips the loading screen, which would start them.
    if (!scene.empty()) StartServices();
    // With no name given, the scene at index 0 opens the game, so the intro must keep that place
    // among the registered scenes.
    Scenes::Load(scene.empty() ? Scenes::NameAt(0) : scene);
    // Checks again for the settings that were first read while the services started or the scene
    // loaded, which the check in RegisterContent came too early for.
    Settings::Check();
}

} // namespace Quillmont
