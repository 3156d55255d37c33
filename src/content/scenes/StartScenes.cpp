/*
 * Builds the intro, the loading screen with its narrated slides, and the window shown while
 * another scene loads. Each builder fills the root it is given and hands the parts that change,
 * such as bar fills and texts, to a manager component that drives them later. The logo, the
 * progress bar and the sunburst are shared between the loading screen and the window, so a change
 * to one of them shows in both.
 */
#include "content/scenes/StartScenes.h"

#include "content/Services.h"
#include "content/windows/PopupFrame.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/startup/IntroManager.h"
#include "game/startup/SceneLoading.h"
#include "game/startup/SplashManager.h"

namespace Quillmont {
namespace {

constexpr Vec3 kCameraPosition{0, 12.5f, -25};
constexpr Vec3 kCameraAim{0, 0.2f, 0};
constexpr float kFieldOfView = 44;
constexpr float kBackdropDistance = 50;
constexpr float kBackdropSize = 9000;   ///< Canvas pixels; enough for the tallest and the widest screen.
constexpr Vec2 kRaysOrigin{0.5f, 0.2f}; ///< Where the pattern has its centre.
constexpr float kBackdropTurnSeconds = 90;
constexpr float kBarY = 112; ///< Above the banner.

// Takes only the two colours from the theme's stage style; the other fields keep their defaults.
ShapeStyle Sunburst() {
    const ShapeStyle& stage = Theme::Get().stage;
    return {.face = stage.face, .edge = stage.edge, .pattern = ShapeStyle::Pattern::Rays};
}

void AddSoundtrack(Object& root, const char* clip, AudioBus bus) {
    auto& source = root.AddChild("sound").Add<AudioSource>();
    source.clip = AudioClip(clip);
    source.bus = bus;
    // The builders never start the sound themselves, so this flag has to.
    source.playOnEnable = true;
}

// The lettering reaches from -221 to 169 and the quill from 132 to 236 about the middle, so a
// place 480 wide holds both.
void AddLogo(UiParent parent, const Place& place) {
    const RectTransform& logo = AddRect(parent, "logo", place);
    const TextStyle lettering{.size = 72, .outline = Theme::Get().ink, .outlineWidth = 7};
    AddText(logo, "name", Place::Center(-26, 0, 390, 100), "Quillmont", lettering);
    AddImage(logo, "quill", Place::Center(184, 18, 104, 104), Sprite("quill"));
}

// Returns just the fill, which the caller's component needs to show progress; the track and the
// label are finished here.
Image& AddProgressBar(UiParent parent) {
    const BarParts bar = Kit::AddBar(parent, "bar", Place::Bottom(0, kBarY, 440, 36), Tone::Green);
    bar.track.Rect().SetMirroring(Mirroring::WithLanguage);
    Localize(bar.label, "Loading");
    return bar.fill;
}

void BuildIntro(Object& root) {
    auto& intro = root.AddChild("intro").Add<IntroManager>();
    AddScreenCanvas(intro.Self());
    // Covers the whole screen, since the video keeps the reference width and leaves the sides of a
    // wider canvas free.
    AddShape(intro, "backdrop", Place::Fill(), {.face = Theme::Get().stage.face});
    // Never cropped at the top or bottom, where a wide window would lose the lettering.
    const Place fullHeight{.anchorMin{0.5f, 0}, .anchorMax{0.5f, 1}, .size{UiSystem::kReferenceSize.x, 0}};
    intro.videoClip = AddVideoView(intro, "video", fullHeight, "intro");
    AddSoundtrack(root, "unlock_next_office", AudioBus::Effects);
}

void AddStudio(Object& root) {
    root.AddChild("sun").Add<Light>();
    Object& camera = root.AddChild("camera", kCameraPosition).LookAt(kCameraAim);
    camera.Add<Camera>().fieldOfView = kFieldOfView;
    // Placed in the camera's own space, so the camera must be aimed first. The aim point is about
    // 28 from the camera, which leaves some 22 between it and the backdrop.
    const Canvas& backdrop =
        AddWorldCanvas(root, "backdrop", camera.ToWorld(kForward * kBackdropDistance), Vec2(kBackdropSize));
    Object& rays = AddShape(backdrop, "rays", {.pivot = kRaysOrigin, .size = Vec2(kBackdropSize)}, Sunburst()).Self();
    // One whole turn at an even speed, 4 degrees a second, so the jump back to the start of each
    // loop can't be seen.
    Tween::Spin(rays, {0, 0, -360}, kBackdropTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
}

// The position is relative to the turned stage of AddSlide. Turn and scale may be left out of the
// data and are then 0 and 1.
void AddActor(Object& stage, const Data& actor) {
    Object& place = stage.AddChild("actor", actor.Get<Vec3>("at")).SetLocalEuler({0, actor.Get("turn", 0.0f), 0});
    place.SetLocalScale(actor.Get("scale", 1.0f));
    AddModel(place, actor.Get<std::string>("model"));
    // All actors share one animator, in which each puts its own clip in the place of "Act".
    place.Add<Animator>("actor").OverrideClip("Act", actor.Get<std::string>("clip"));
}

/// A little scene on a turntable, which springs up when it is played and shrinks away when its time is over.
SpriteAnimator& AddSlide(Object& root, const Data& data, float waitSeconds) {
    auto& slide = root.AddChild("slide").Add<SpriteAnimator>();
    slide.transferTime = data.Get<float>("transferTime");
    slide.anim = slide.Self().Add<Animator>("slide");
    // Stretches one second of animation over the slide's whole time: a transfer of 0.5 and a wait
    // of 3.5 give a speed of 0.25. The sum must be above zero.
    slide.anim->speed = 1 / (slide.transferTime + waitSeconds);

    // The half turn points the stage's +Z at the camera, so an actor at x = 2 stands at x = -2
    // outside the stage.
    Object& stage = slide.Self().AddChild("stage").SetLocalEuler({0, 180, 0});
    AddModel(stage.AddChild("set"), data.Get<std::string>("set"));
    for (const Data& actor : data["actors"].Items()) AddActor(stage, actor);
    return slide;
}

// Slides and narration are filled in step, so that one index serves both. The models go under the
// root, in the world, while the text goes on the given canvas.
SplashManager& AddSlides(Object& root, UiParent canvas) {
    const Data data = Data::Load("data/slides.json");
    Object& stages = root.AddChild("slides");
    auto& splash = root.AddChild("splash").Add<SplashManager>();
    splash.generalWaitTime = data.Get<float>("generalWaitTime");
    for (const Data& slide : data["slides"].Items()) {
        splash.slides.emplace_back(AddSlide(stages, slide, splash.generalWaitTime));
        splash.narration.push_back(LocalizationManager::GetTranslatedText(slide.Get<std::string>("narration")));
    }
    // Known only after the loop. The data must hold at least one slide, for back() on an empty
    // list is undefined.
    splash.slides.back()->anim->SetBool("Last", true);

    // Measured from the bar, as the version text is, so a new kBarY moves all three together.
    const Image& card = Kit::AddPanel(canvas, "narration", Place::Bottom(0, kBarY + 54, 480, 120));
    splash.text = AddText(card, "text", Place::Fill(20, 8, 20, 12), "", Theme::Get().name.Wrapped());
    return splash;
}

void BuildLoading(Object& root) {
    StartServices();
    AddStudio(root);
    AddSoundtrack(root, "music_main", AudioBus::Music);

    auto& panel = root.AddChild("loading").Add<LoadingPanel>();
    AddScreenCanvas(panel.Self());
    AddLogo(panel, Place::Top(0, 64, 480, 130));
    panel.splashManager = AddSlides(root, panel);
    panel.filler = AddProgressBar(panel);
    panel.version = AddText(panel, "version", Place::Bottom(0, kBarY - 38, 300, 28), "", Theme::Get().note);
}

// Unlike the loading scene, it puts its component and canvas on the root itself and uses a still
// sunburst on that canvas, with no camera or light of its own.
void BuildLoadingMap(Object& root) {
    auto& window = root.Add<LoadingMap>();
    window.enableEscape = false;
    AddScreenCanvas(root);
    AddShape(root, "backdrop", Place::Fill(), Sunburst());
    AddLogo(root, Place::Top(0, 64, 480, 130));
    window.panel = AddImage(root, "picture", Place::Center(0, 0, 420, 420), Sprite::Portrait("slides/delivery")).Self();
    window.filler = AddProgressBar(root);
}

} // namespace

// Hands over the builders without running them; the loading map goes in as a window, not as a
// scene.
void RegisterStartScenes() {
    Scenes::Register("IntroLevel", BuildIntro);
    Scenes::Register("Loading", BuildLoading);
    RegisterWindow(WindowType::LoadingMap, BuildLoadingMap);
}

} // namespace Quillmont
