/*
 * Builds the windows that sell a station's next model, each with a popup and an upgrade manager on
 * the same root object. AddFrame links the two, sizes the window and draws the pictures, and it
 * has to run before AddAdvertButtons, which reads popup.manager. The desk, four-desk and binder
 * windows go through AddPricedWindow and get a buy button, while the printer window has a second
 * gain instead and only the advert and ticket buttons. Register adds each window with a sample
 * that binds its manager to a made-up station.
 */
#include "content/windows/StationUpgradeWindows.h"

#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Tween.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/DataAssets.h"
#include "game/upgrades/StationUpgradePopup.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

constexpr float kStageHeight = 240;
constexpr float kHorizon = 0.52f; ///< High enough for a low, wide desk to stand on the floor.
constexpr float kGainHeight = 72;
constexpr float kButtonHeight = 78;
constexpr int kHandOrder = 13;
// Seen from the front, a desk is only a thin strip.
constexpr PortraitView kDeskView{.yaw = 38, .pitch = 30};
constexpr PortraitView kFourDeskView{.yaw = 60, .pitch = 30};

/// The model in use, small, and an arrow to the next one, which is large and breathes.
void AddPictures(BaseUpgradeManager& manager, UiParent body) {
    const Image& stage = Kit::AddStage(body, "stage", Place::TopBand(0, kStageHeight));
    // The stage's floor is looked up by name and filled up to the horizon.
    stage.Self().FindChild("floor")->Get<Image>().SetFill(kHorizon);
    manager.currentIcon = AddImage(stage, "current", Place::Left(8, -34, 150, 150));
    AddImage(stage, "arrow", Place::Left(160, -20, 50, 50), Sprite("chevron")).mirrors = true;
    manager.icon = AddImage(stage, "next", Place::Right(18, -10, 216, 216));
    // The yoyo loop scales the next model up to 1.05 and back again without end, which draws the
    // eye to it rather than to the current one.
    Tween::Scale(manager.icon->Self(), 1.05f, 0.8f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
}

/// Returns the text of the amount.
Text& AddGain(UiParent body, int line, const char* title, const char* icon, Tone tone) {
    const Theme& theme = Theme::Get();
    const float top = kStageHeight + Kit::kGap + float(line) * (kGainHeight + Kit::kGap);
    const Image& row = AddShape(body, title, Place::TopBand(top, kGainHeight), theme.row);
    Kit::AddTile(row, "tile", Place::Left(9, 2, 52, 54), Sprite(icon), tone);
    AddLocalizedText(row, "name", Place::Fill(74, 4, 160, 9), title, theme.name.Aligned(TextAlign::Start));
    const Image& pill = AddShape(row, "gain", Place::Right(12, 2, 132, 44), theme.BarShape(Tone::Green));
    // A scale of -1 in y turns the arrow sprite upside down.
    AddImage(pill, "up", Place::Left(10, 0, 32, 32), Sprite("arrow")).Self().SetLocalScale({1, -1, 1});
    return AddText(pill, "amount", Place::Fill(42, 1, 10, 3), "", theme.LabelOn(Tone::Green).Sized(26));
}

Text& AddSpeedGain(UiParent body) {
    return AddGain(body, 0, "Speed", "bolt", Tone::Yellow);
}

// The height has to cover whatever the caller adds, so gainCount must equal the number of AddGain
// lines. Without the trim and with a gap of 10, one gain gives 240 + 82 + 20 + 78 = 420 and two
// give 502. Too low a count would let the buttons run into the last gain.
RectTransform& AddFrame(StationUpgradePopup& popup, BaseUpgradeManager& manager, TextId title, int gainCount) {
    const float gains = float(gainCount) * (kGainHeight + Kit::kGap);
    const float height = Kit::kWindowTrim.y + kStageHeight + gains + 2 * Kit::kGap + kButtonHeight;
    RectTransform& body = AddPopupFrame(popup, std::move(title), height).body;
    popup.manager = manager;
    AddPictures(manager, body);
    return body;
}

/// The advert button and the ticket button, which share their place. Returns the first.
MyButton& AddAdvertButtons(StationUpgradePopup& popup, UiParent body, const Place& place) {
    // Takes the manager from the popup, so AddFrame must have set it.
    BaseUpgradeManager& manager = *popup.manager;
    MyButton& advert = AddAdButton(body, "advert", place);
    advert.button->onClickAuthored.Add(manager, &BaseUpgradeManager::ShowAds);
    popup.adsBtn = advert.Self();
    MyButton& ticket = AddTicketButton(body, "ticket", place);
    // The ticket price is written once, from the value adsNumTarget has while the window is being
    // built.
    ticket.SetText(std::to_string(manager.adsNumTarget));
    ticket.button->onClickAuthored.Add(manager, &BaseUpgradeManager::BuyByTicket);
    popup.ticketBtn = ticket.Self();
    return advert;
}

// Both buttons are returned so that a window can add its own extras: the desk window hangs a spot
// on the buy button, the gem windows use the advert button's text.
struct PricedButtons {
    MyButton& buy;
    MyButton& advert;
};

// The currency is chosen by the function passed in, AddCashButton or AddGemButton. The parameter's
// type is taken from AddCashButton, so any other one needs the same signature.
PricedButtons AddPricedWindow(StationUpgradePopup& popup, PricedUpgradeManager& manager, TextId title,
                              decltype(AddCashButton) addBuyButton) {
    const RectTransform& body = AddFrame(popup, manager, std::move(title), 1);
    manager.profitText = AddSpeedGain(body);
    MyButton& buy = addBuyButton(body, "buy", Place::BottomLeft(4, 4, 226, kButtonHeight));
    buy.button->onClickAuthored.Add(manager, &PricedUpgradeManager::Buy);
    manager.costText = buy._text;
    manager.buttonHighlighter = buy.Self().Add<ButtonHighlighter>();
    return {buy, AddAdvertButtons(popup, body, Place::BottomRight(4, 4, 226, kButtonHeight))};
}

void BuildDeskPopup(Object& root) {
    auto& popup = root.Add<DesksUpgradePopup>();
    auto& manager = root.Add<DeskUpgradeManager>();
    const MyButton& buy = AddPricedWindow(popup, manager, "DeskUpgrade", AddCashButton).buy;
    manager.view = kDeskView;
    manager.firstTableInventory = Configuration::Load().GetPlayerInventoryItem("desk1");
    // The spot has no size: it only marks a point near the bottom of a button.
    const Place spot = Place::Bottom(60, 8, 0, 0);
    manager.cashSpot = AddRect(buy, "spot", spot).Self();
    // popup.ticketBtn is filled in by AddPricedWindow, so this has to come after it. The hand is
    // then made at the cash spot and stays hidden for now.
    manager.ticketSpot = AddRect(popup.ticketBtn, "spot", spot).Self();
    manager.handHint = AddTutorialHand(manager.cashSpot, kHandOrder).Hide();
}

// The view keeps its defaults unless a window passes one, as the four-desk window does.
template <class P, class Manager>
void BuildGemPopup(Object& root, TextId title, const PortraitView& view = {}) {
    auto& popup = root.Add<P>();
    auto& manager = root.Add<Manager>();
    manager.view = view;
    // The advert button's own label serves as the counter of adverts.
    manager.adsCounter = AddPricedWindow(popup, manager, std::move(title), AddGemButton).advert._text;
}

void BuildFourDeskPopup(Object& root) {
    BuildGemPopup<FourDesksUpgradePopup, FourDeskUpgradeManager>(root, "MegaDeskUpgrade", kFourDeskView);
}

void BuildBinderPopup(Object& root) {
    BuildGemPopup<BindingMechineUpgradePopup, BindingMachineUpgradeManager>(root, "BinderUpgrade");
}

void BuildPrinterPopup(Object& root) {
    auto& popup = root.Add<PrintersUpgradePopup>();
    auto& manager = root.Add<PrinterUpgradeManager>();
    const RectTransform& body = AddFrame(popup, manager, "PrinterUpgrade", 2);
    manager.speedText = AddSpeedGain(body);
    manager.capacityText = AddGain(body, 1, "Capacity", "paper", Tone::Violet);
    AddAdvertButtons(popup, body, Place::Bottom(0, 4, 250, kButtonHeight));
}

/// Stands in for a station, of which a new game has none to show a window's sample with.
class SampleList final : public BaseUpgradableItemsList {
public:
    SampleList() : BaseUpgradableItemsList({}, {}) {}
    // The name of the object doubles as the station's id, which is "sample" for the one made in
    // Register.
    const std::string& StationId() const override { return Self().name; }

private:
    // The sample has no real station to change, so applying a model does nothing.
    void Apply(int) override {}
};

template <class Factors, class Tuning>
void Register(WindowType kind, void (*build)(Object&), const char* models, const char* tuning) {
    // Captured by value because the callback outlives this call. The captured models and tuning
    // are bare pointers, so they have to point at text that lasts, as string literals do.
    RegisterWindow<StationUpgradePopup>(kind, build, [=](StationUpgradePopup& popup) {
        Object& station = popup.Self().AddChild("sample").Hide();
        auto& list = station.Add<SampleList>();
        // The models argument picks one list of keys from the file. Each key becomes a child
        // object with its factors and its item data.
        for (const auto& key : Data::Load("data/StationModels.json").Get<std::vector<std::string>>(models)) {
            Object& model = station.AddChild(key);
            model.Add<Factors>().tuning = DataAsset<Tuning>(tuning);
            list.itemesList.emplace_back(model.Add<UpgradableItemData>())->model = key;
        }
        // Binding comes last, when the list already holds all the models.
        popup.manager->Bind(list);
    });
}

} // namespace

void RegisterStationUpgradeWindows() {
    using enum WindowType;
    Register<PrinterFactors, PrinterDataSo>(PrinterUpgradePopup, BuildPrinterPopup, "printer", "PrinterData");
    Register<SpeedFactors, DeskSetupDataSo>(DeskSetupUpgradePopup, BuildDeskPopup, "desk", "DeskData");
    Register<SpeedFactors, FourDeskSetupDataSo>(FourDeskSetupUpgradePopup, BuildFourDeskPopup, "fourDesk",
                                                "FourDeskData");
    Register<SpeedFactors, BindingMechineDataSo>(BindingMechinePopup, BuildBinderPopup, "binder", "BindingMechineData");
}

} // namespace Quillmont
