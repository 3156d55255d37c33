/*
 * Draws the local adverts: a full-screen poster with a countdown, and a strip along the bottom.
 * AddAdvertScreen builds both once, hidden, and one component keeps references to the parts that
 * change. From then on the AdScreen interface drives it: Open chooses and fills in a poster,
 * Advance sets its moving parts from the elapsed time, and Close hides it. The strip stands
 * outside this cycle and is switched on its own.
 */
#include "content/windows/AdvertScreen.h"

#include <cmath>

#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/core/Data.h"
#include "engine/motion/Ease.h"
#include "engine/ui/EdgeMarker.h"

namespace Quillmont {
namespace {

constexpr int kBannerOrder = 1000;
// One above the banner, so that an open poster covers the strip.
constexpr int kPosterOrder = 1001;
constexpr float kRayDegreesPerSecond = 14;
constexpr float kBobPixels = 12;
constexpr float kBobRate = 3.5f;
constexpr float kPopSeconds = 0.4f;

/// Shows the posters of assets/data/adverts.json in turn.
class AdvertScreen final : public Component, public AdScreen {
public:
    void Open(AdKind kind) override;
    void Advance(float seconds, float length) override;
    void Close() override { poster->Hide(); }
    void SetBannerShown(bool shown) override { banner->SetActive(shown); }

    Ref<Object> poster, banner;
    Ref<Image> backdrop, rays, product, progress;
    Ref<LocalizationTextMeshProComponent> title, slogan, promise;
    Ref<Text> countdown;

private:
    // Goes up with each opening and is not reset by Close, so the posters continue where they left
    // off.
    size_t _opened = 0;
};

void AdvertScreen::Open(AdKind kind) {
    const Data posters = Data::Load("data/adverts.json")["posters"];
    // With three posters the openings show 0, 1, 2 and then 0 again. The list must hold at least
    // one, since its size is the divisor.
    const Data shown = posters[_opened++ % posters.Size()];
    backdrop->color = shown.Get<Color>("color");
    product->sprite = Sprite::Portrait(shown.Get<std::string>("model"));
    title->ChangeID(shown.Get<std::string>("title"));
    slogan->ChangeID(shown.Get<std::string>("slogan"));
    promise->ChangeID(kind == AdKind::Rewarded ? "AdvertRewardComing" : "AdvertBackSoon");
    poster->Show();
}

// Everything is worked out from the elapsed time and nothing is added up between calls, so the
// frame rate does not alter the motion and a new advert starting at zero resets it. `length` is a
// divisor and must be above zero.
void AdvertScreen::Advance(float seconds, float length) {
    rays->Self().SetLocalEuler({0, 0, seconds * kRayDegreesPerSecond});
    // OutBack overshoots full size before it settles. The clamp holds the scale at its end value
    // once 0.4 seconds have passed.
    product->Self().SetLocalScale(Eased(Ease::OutBack, Clamp01(seconds / kPopSeconds)));
    product->Self().Get<RectTransform>().SetAnchoredPosition({0, kBobPixels * std::sin(seconds * kBobRate)});
    progress->SetFill(seconds / length);
    // Rounded up, so a 5-second advert starts at 5, still shows 1 after 4.2 seconds, and reaches 0
    // just as it ends.
    countdown->SetText(std::to_string(int(std::ceil(length - seconds))));
}

void BuildProduct(Object& root, AdvertScreen& screen) {
    const Theme& theme = Theme::Get();
    const ShapeStyle rays{.face = {1, 1, 1, 0.18f}, .radius = ShapeStyle::kRound, .pattern = ShapeStyle::Pattern::Rays};
    const ShapeStyle halo{.face = theme.panel.face,
                          .radius = ShapeStyle::kRound,
                          .outline = theme.ButtonShape(Tone::Yellow).face,
                          .outlineWidth = 10};
    // The rays must turn about the middle of this stage. Their shape is centred 1200 above it, and
    // their pivot lies (0.5 - 0.2) * 4000 = 1200 below their own centre, so the two offsets
    // cancel.
    auto& stage = AddRect(root, "stage", Place::Center(0, 40, 400, 400));
    // The pattern radiates from a fifth of the way up its shape.
    screen.rays = AddShape(stage, "rays", Place::Center(0, 1200, 4000, 4000).Pivot(0.5f, 0.2f), rays);
    AddShape(stage, "halo", Place::Sized(380, 380), halo);
    screen.product = AddImage(stage, "product", Place::Sized(275, 275));
    screen.title =
        AddLocalizedText(root, "title", Place::Center(0, 305, 500, 90), {}, theme.title.Sized(54).Outlined(theme.ink));
    screen.slogan =
        AddLocalizedText(root, "slogan", Place::Center(0, -222, 460, 110), {}, theme.price.Sized(30).Wrapped());
}

void BuildPoster(Object& root, AdvertScreen& screen) {
    AddScreenCanvas(root, kPosterOrder);
    // Added before the rest, so that it lies behind it; Open gives it its colour.
    screen.backdrop = AddShape(root, "backdrop", Place::Fill(), {});
    BuildProduct(root, screen);

    Localize(Kit::AddPill(root, "tag", Place::TopLeft(18, 24, 170, 40), "").label, "Advertisement");
    // Left blank, as the number is written by Advance.
    screen.countdown = Kit::AddPill(root, "countdown", Place::TopRight(18, 16, 56, 56), "").label;
    screen.countdown->SetStyle(Theme::Get().price);

    auto& card = Kit::AddPanel(root, "card", Place::Bottom(0, 56, 460, 112));
    AddImage(card, "gift", Place::Left(18, 3, 68, 68), Sprite("gift"));
    screen.promise = AddLocalizedText(card, "promise", Place::TopRight(22, 14, 338, 38), {}, Theme::Get().name);
    screen.progress = Kit::AddBar(card, "bar", Place::BottomRight(22, 26, 338, 24), Tone::Green).fill;
}

// Nothing in the strip changes after it is built, so the component keeps no reference to its
// parts, just to its root.
void BuildBanner(Object& root) {
    AddScreenCanvas(root, kBannerOrder);
    auto& strip = AddShape(root, "strip", Place::Bottom(0, 3, 440, 54), Theme::Get().counter);
    strip.Self().Add<MarkerObstacle>(); // Markers and speech bubbles in the world keep off it.
    AddImage(strip, "icon", Place::Left(14, 2, 40, 40), Sprite("quill"));
    AddLocalizedText(strip, "slogan", Place::Fill(58, 0, 76, 4), "AdvertBanner", Theme::Get().tag.Sized(19));
    auto& tag = AddShape(strip, "tag", Place::Right(14, 2, 56, 32), Theme::Get().BarShape(Tone::Yellow));
    AddLocalizedText(tag, "label", Place::Fill(), "AdvertTag", {.size = 16, .color = Theme::Get().ink});
}

} // namespace

AdScreen& AddAdvertScreen(Object& parent) {
    Object& root = parent.AddChild("advert");
    auto& screen = root.Add<AdvertScreen>();
    // Both roots must be set before the builders below dereference them. They are hidden first, so
    // nothing shows until Open or SetBannerShown asks for it.
    screen.poster = root.AddChild("poster").Hide();
    screen.banner = root.AddChild("banner").Hide();
    BuildPoster(*screen.poster, screen);
    BuildBanner(*screen.banner);
    return screen;
}

} // namespace Quillmont
