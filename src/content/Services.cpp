/*
 * Builds the objects that serve the game across all its scenes, and can read their settings before
 * any of them exists. StartServices hangs what BuildServices makes below the kept root, where a
 * change of scene does not take it away. The AdMediation made on the way doubles as the mark that
 * the services are running.
 */
#include "content/Services.h"

#include "content/windows/AdvertScreen.h"
#include "content/windows/NoticeWindows.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/hud/AdController.h"
#include "game/idle/PassiveIncomeController.h"
#include "game/notices/Updates.h"
#include "game/services/MaxAdsProxy.h"
#include "game/shop/ShopManager.h"
#include "packages/ads/LocalAdMediation.h"
#include "packages/analytics/AnalyticsProviders.h"
#include "packages/analytics/AnalyticsServices.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/services/DeviceServices.h"

namespace Quillmont {
namespace {

void BuildServices(Object& root) {
    Runtime::Make<AdMediation, LocalAdMediation>().screen = AddAdvertScreen(root);
    root.AddChild("metrics").Add<GameAnalyticsProxy>();
    root.AddChild("resourceReports").Add<AppMetricaProxy>();
    root.AddChild("onlineServices").Add<EngineAnalyticsProxy>();
    root.AddChild("eventLogger").Add<FirebaseManager>();
    root.AddChild("adverts").Add<MaxAdsProxy>();
    root.AddChild("shopWarmUp").Add<DevFriend>();
    AddUpdateNotice(root);
    root.AddChild("idleIncome").Add<PassiveIncomeController>();
}

} // namespace

void ReadServiceSettings() {
    // The results are dropped on purpose: each call is here only to have its setting read. A
    // service that gains a setting needs a call here too.
    AdSwitches();
    MaxAdsProxy::Key();
    MaxAdsProxy::Units();
    AdQualityManager::AppKey();
    GameAnalyticsProxy::Key();
    OnlineServices::Starts();
    Reachability::IsReachable();
    StoreUpdates::State();
    StoreLinks::Scheme();
    NewUpdatesPopupUI::Address();
}

void StartServices() {
    // Finding an AdMediation means that an earlier call did the work, so BuildServices must go on
    // making one or each call would add a second set of services.
    if (!Runtime::Find<AdMediation>()) Instantiate({"services", BuildServices}, Scenes::KeptRoot());
}

} // namespace Quillmont
