/*
 * Builds the widgets of two offer popups and of the HUD's offer button, and wires their clicks to
 * the popup components. The builders mostly leave texts and pictures blank and store references to
 * them in the component's fields, to be filled when an offer is shown. RegisterOfferWindows hands
 * the builders to the registries, while BuildUpgradeOffers adds the manager to the office scene
 * and links it to its button and data. The office's main panel has to exist by then, because the
 * button goes into its column.
 */
#include "content/windows/OfferWindows.h"

#include "content/windows/PopupFrame.h"
#include "engine/core/Data.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EdgeMarker.h"
#include "game/hud/MainPanel.h"
#include "game/offers/OfferPopupSo.h"
#include "game/skins/Skins.h"

namespace Quillmont {
namespace {

constexpr float kStageHeight = 250;
constexpr float kTileSize = 57;
/// Reaching left from the tile's right edge, so that it stays on the screen below the right-hand column, and two lines
/// high for an offer's two-word name.
constexpr Vec2 kPillSize{92, 38};
constexpr Vec2 kBadgeSize{46, 28};

/// A round badge with the offer's figure, at the top right of its parent.
Text& AddPercentBadge(UiParent parent, Ref<Object>& badge, const Place& place, float textSize) {
    const Theme& theme = Theme::Get();
    Image& face =
        AddShape(parent, "percent", place,
                 {.face = theme.warning, .radius = ShapeStyle::kRound, .outline = Color{}, .outlineWidth = 4});
    // Tilts the whole badge: the figure is a child of the face, so it leans along, and hiding
    // `badge` hides both.
    face.Self().SetLocalEuler({0, 0, -12});
    badge = face.Self();
    return AddText(face, "text", Place::Fill(4, 2, 4, 4), "", theme.price.Sized(textSize));
}

void BuildUpgradeOfferPopup(Object& root) {
    auto& popup = root.Add<UpgradeOfferPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "SpecialOffer", 590);
    // AddPopupFrame has already hooked up ClosePanel. That has to go first, or one click would run
    // both it and CancelBtn.
    frame.close.onClickAuthored.RemoveAllOf(popup);
    frame.close.onClickAuthored.Add(popup, &UpgradeOfferPopup::CancelBtn);

    Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(4, kStageHeight));
    popup.picture = AddImage(stage, "picture", Place::Center(0, 4, 220, 220));
    Tween::Scale(popup.picture->Self(), 1.05f, 0.9f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    popup.percentTxt = AddPercentBadge(stage, popup.percentObject, Place::TopRight(10, 10, 96, 96), 34);

    const Theme& theme = Theme::Get();
    popup.title =
        AddLocalizedText(frame.body, "name", Place::TopBand(kStageHeight + 16, 44, 8), {}, theme.heading.Sized(32));
    popup.message =
        AddLocalizedText(frame.body, "message", Place::TopBand(kStageHeight + 62, 64, 12), {}, theme.body.Sized(23));

    // At 208 by 76 both buttons count as wide (208 is more than 1.7 * 76 = 129.2), so their icons
    // stand before their labels.
    MyButton& ticket = AddTicketButton(frame.body, "ticket", Place::BottomLeft(8, 4, 208, 76));
    ticket.button->onClickAuthored.Add(popup, &UpgradeOfferPopup::TicketBtn);
    popup.ticketBtn = ticket.Self();
    MyButton& advert = AddAdButton(frame.body, "advert", Place::BottomRight(8, 4, 208, 76));
    advert.button->onClickAuthored.Add(popup, &UpgradeOfferPopup::AdBtn);
    popup.adBtn = advert.Self();
}

/// The pack or skin, its words, and one button that says how it is paid.
void BuildCustomOfferPopup(Object& root) {
    auto& popup = root.Add<OfferPopup_Custom>();
    const PopupFrame frame = AddPopupFrame(popup, "NewEnvironment", 560);
    frame.close.onClickAuthored.RemoveAllOf(popup);
    frame.close.onClickAuthored.Add(popup, &OfferPopup_Custom::ClosePopup);
    popup.cancelAnim = frame.close.Self();
    popup.titleTxt = frame.title;
    popup.titleAnim = frame.title.Self();

    const Theme& theme = Theme::Get();
    Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(4, kStageHeight));
    popup.icon = AddImage(stage, "picture", Place::Center(0, 4, 210, 210));
    popup.iconAnim = popup.icon->Self();
    popup.description = AddLocalizedText(frame.body, "description", Place::TopBand(kStageHeight + 20, 120, 12), {},
                                         theme.body.Sized(24).Wrapped());

    // Asks for the price layout directly, so the icon is above the label although 220 by 84 would
    // count as wide in AddPricedButton. There is no MyButton either: the popup holds the icon,
    // label and face itself.
    const ButtonParts buy =
        Kit::AddPriceButton(frame.body, "buy", Place::Bottom(0, 4, 220, 84), "", Tone::Green, Sprite("cash"));
    buy.button.onClickAuthored.Add(popup, &OfferPopup_Custom::BuyClick);
    popup.btn = popup.buyAnim = buy.button.Self();
    popup.btnIcon = buy.icon;
    popup.priceTxt = buy.label;
    // Where the price was, when an advert pays instead.
    popup.advertTxt =
        AddLocalizedText(buy.face, "free", Place::BottomBand(11, 28, 6), "Free", theme.LabelOn(Tone::Blue).Fitted())
            .Self()
            .Hide();
    // The positions are 0 cash, 1 advert, 2 ticket and 3 gem. A new icon belongs at the end, where
    // it shifts none of them.
    popup.btnSp = {Sprite("cash"), Sprite("ad"), Sprite("ticket"), Sprite("gem")};
    popup.btnFace = buy.face;
    // The face starts green. Both looks are kept so that it can turn blue for an advert, the tone
    // that the "Free" label is styled for.
    popup.buyLook = theme.ButtonShape(Tone::Green);
    popup.advertLook = theme.ButtonShape(Tone::Blue);
}

/// In the column of the HUD's further buttons, with its words on a pill below it.
OfferPopupBtnObject& AddOfferButton(const MainPanel& hud) {
    // 57 for the tile, 2 between and 38 for the pill make the cell 97 high. The pill is 92 wide in
    // a cell of 57, so it sticks out 35 to the left.
    RectTransform& cell = AddRect(*hud.btns, "offer", Place::Sized(kTileSize, kTileSize + 2 + kPillSize.y));
    auto& button = cell.Self().Add<OfferPopupBtnObject>();
    const TileParts tile = Kit::AddTile(cell, "tile", Place::Top(0, 0, kTileSize, kTileSize), Sprite(), Tone::Violet);
    tile.face.Self().Add<MarkerObstacle>();
    button.btn = Kit::MakeButton(tile.face);
    button.icon = tile.icon;
    const LabelParts pill = Kit::AddPill(cell, "text", Place::BottomRight(0, 0, kPillSize.x, kPillSize.y), "");
    // A mirrored layout would anchor the pill at the left and turn its overhang to the right. This
    // keeps it reaching left either way.
    pill.face.Rect().SetMirroring(Mirroring::Never);
    pill.face.Self().Add<MarkerObstacle>(); // Markers keep off its words as they do off its tile.
    button.offerTxt = pill.label;
    button.offerTxt->SetStyle(button.offerTxt->Style().Wrapped());
    button.percentTxt =
        AddPercentBadge(tile.face, button.percentObject, Place::TopLeft(-16, -10, kBadgeSize.x, kBadgeSize.y), 17);
    Tween::Scale(tile.icon.Self(), 1.08f, 0.7f).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopMode::Yoyo);
    return button;
}

} // namespace

// The upgrade offer has no WindowType, so it is registered by template name and gets a sample of
// its own. The custom popup passes its sample along as RegisterWindow's last argument.
void RegisterOfferWindows() {
    Templates::Register(UpgradeOfferPopup::kTemplate, BuildUpgradeOfferPopup);
    RegisterWindow<OfferPopup_Custom>(WindowType::OfferPopup_Custom, BuildCustomOfferPopup,
                                      [](OfferPopup_Custom& popup) {
                                          popup.FillPopup({"NewSkin",
                                                           Sprite("model:people/skins/helper4"),
                                                           "SkinListenerText",
                                                           {PurchaseType::Ticket, 2},
                                                           nullptr,
                                                           {}});
                                      });
    // Goes through the manager that BuildUpgradeOffers adds, so it needs a scene that has one.
    // Index 1 is the second offer in the list.
    RegisterWindowSample({UpgradeOfferPopup::kTemplate, [] {
                              auto& offers = *Scenes::Find<OfferManager>();
                              offers.ShowOffer(offers.offers->offerPopupList.at(1).type);
                          }});
}

void BuildUpgradeOffers(OfficeScene& scene) {
    const Data& data = Data::Load("data/UpgradeOffers.json");
    auto& manager = scene.root.AddChild("upgradeOffers").Add<OfferManager>();
    manager.offers = DataAsset<OfferPopupSo>("UpgradeOffers");
    manager.button = AddOfferButton(*scene.model.mainPanel);
    manager.button->duration = data.Get<float>("duration");
    // Hides the whole cell, with tile, pill and badge, until there is an offer to show.
    manager.button->Self().Hide();
    manager.skinSo = DataAsset<SkinSO>("Skins");
}

} // namespace Quillmont
