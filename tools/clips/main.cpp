// Stages each booster in the first office and writes the frames of its clip. `record` beside it makes the videos.
#include <fmt/format.h>

#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/BoosterPopup.h"
#include "game/boosters/BoosterZone.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/ItemPools.h"
#include "game/stations/PaperToMoneyTable.h"
#include "play/Driver.h"

namespace Quillmont {
namespace {

constexpr int kFramesPerPicture = 3;
// At 60 game frames a second and 3 to a picture this makes 20 pictures a second. The division is
// whole, so a step that does not divide 60 would put the clips off the game's time.
constexpr int kPicturesPerSecond = Driver::kFramesPerSecond / kFramesPerPicture;
constexpr Vec2 kThumbRest{270, 820}; ///< Below the part of the screen that the clips show.
constexpr float kThumbReach = 70;

/// A small working office, and the camera on it.
class Studio : public Driver {
public:
    // The office and the HUD can be found only once the game has started, so stopping and hiding
    // come after `Start`. `OptionsFor` is static because it runs before the base class is built.
    explicit Studio(const std::filesystem::path& folder) : Driver(OptionsFor(folder)), _folder(folder) {
        Start();
        Wait(2);
        CurrentOffice().boosterController->StopAllRoutines();
        Find("hud").Hide();
        for (const auto& offer : Scenes::FindAll<BoosterZoneObject>()) offer->Self().Hide();
    }

    void Film(float seconds) {
        for (int picture = 0; picture < PicturesIn(seconds); ++picture) Shoot(kFramesPerPicture);
    }

    /// Films the player as he sets off at that angle, anticlockwise from +X, and turns evenly by `turn` degrees.
    void FilmRun(float seconds, float heading, float turn = 0) {
        const int pictures = PicturesIn(seconds);
        // `Move` leaves the finger up or down as it was, so it has to be put down first. This
        // frame belongs to no picture.
        Press(kThumbRest);
        for (int picture = 0; picture < pictures; ++picture) {
            // With 48 pictures and a turn of 420 the angle gains 8.75 degrees a picture, and the
            // last one is at 411.25 from the heading, not yet at the full turn.
            const float angle = glm::radians(heading + turn * float(picture) / float(pictures));
            // Y grows downwards on the screen, so the sine is negated to keep the angle
            // anticlockwise.
            Move(kThumbRest + kThumbReach * Vec2{std::cos(angle), -std::sin(angle)});
            // `Move` has already run the first of the picture's three frames.
            Shoot(kFramesPerPicture - 1);
        }
        Release();
    }

    // Gives each desk that many sheets from the office's pool. The message is scheduled once for a
    // desk, after its last sheet, and not for every sheet.
    static void StockDesks(int sheets) {
        const auto& office = Simulation::GetModel<Office1Model>();
        for (const auto& desk : office.paperToMoneyTableList) {
            for (int sheet = 0; sheet < sheets; ++sheet) desk->paperHolder->Push(office.paperPool->Request());
            Simulation::Schedule<PaperTransportToHolderStart>().toHolder = desk->paperHolder;
        }
    }

private:
    static PlayOptions OptionsFor(const std::filesystem::path& folder) {
        PlayOptions options{.owned = {"printer_100", "printer_1500", "printer3", "desk1", "desk2", "desk3", "desk4"}};
        options.runtime.dataFolder = (folder / "save").string();
        return options;
    }

    static int PicturesIn(float seconds) { return int(seconds * kPicturesPerSecond); }

    /// The clips serve every language, so only numbers may be read in them.
    static void HideWords() {
        for (const auto& marker : Scenes::FindAll<EdgeMarker>()) marker->SetEnabled(false);
        for (const auto& text : Scenes::FindAll<Text>()) {
            const Ref<Canvas> canvas = text->Self().FindInParents<Canvas>();
            // One letter is enough to hide the whole canvas with all that is on it: a text of 2X
            // does so, and 250 does not. Canvases outside the world are left alone.
            const bool hasLetters =
                std::ranges::any_of(text->GetText(), [](unsigned char c) { return std::isalpha(c); });
            if (canvas && canvas->InWorld() && hasLetters) canvas->Self().Hide();
        }
    }

    void Shoot(int frames) {
        Frames(frames);
        // The frames just run may have brought up new words, so this comes after them and before
        // the drawing, for every picture.
        HideWords();
        Screenshot((_folder / fmt::format("{:03}.png", _pictures++)).string());
    }

    std::filesystem::path _folder;
    // Counts on through all takes of a stage, so they join into one clip: the double income has
    // 32, 8 and 36 pictures, numbered 000 to 075.
    int _pictures = 0;
};

BoosterController& Boosters() {
    return *CurrentOffice().boosterController;
}

void StageScooter(Studio& studio) {
    studio.Wait(10);
    studio.WalkTo(Vec3{-3.5f, 0, 9.3f});
    studio.Wait(3);
    studio.WalkTo(Vec3{-3, 0, 1.5f});
    Boosters().ActiveSkateAnotherWhere();
    studio.Wait(1);
    studio.FilmRun(2.4f, 0, 420);
}

void StageFever(Studio& studio) {
    studio.WalkTo(Vec3{0, 0, 9.6f});
    studio.Wait(0.5);
    studio.Film(0.8f);
    Boosters().ActiveFeverAnotherWhere();
    studio.Film(3.2f);
}

void StageMagnet(Studio& studio) {
    studio.WalkTo(Vec3{-0.5f, 0, -7});
    Studio::StockDesks(30);
    studio.Wait(25);
    studio.Film(0.8f);
    Boosters().ActiveMagnet();
    studio.Film(3.2f);
}

void StageDoubleIncome(Studio& studio) {
    studio.WalkTo(Vec3{7.6f, 0, -6.4f});
    // The mode is on before the desks get their sheets, so what they do with them in the next 18
    // seconds begins under it.
    Boosters().Active2XIncomeMode();
    Studio::StockDesks(22);
    studio.Wait(18);
    studio.Film(1.6f);
    studio.FilmRun(0.4f, 190);
    studio.Film(1.8f);
}

} // namespace
} // namespace Quillmont

int main(int count, char** arguments) {
    using namespace Quillmont;
    if (count != 2) {
        fmt::print(stderr, "usage: quillmont-clips FOLDER\n");
        return 2;
    }
    int errors = 0;
    for (const auto& [name, stage] : {std::pair{BoosterName::Scooter, &StageScooter},
                                      {BoosterName::FeverMode, &StageFever},
                                      {BoosterName::Magnet, &StageMagnet},
                                      {BoosterName::XIncom, &StageDoubleIncome}}) {
        const auto folder = std::filesystem::path(arguments[1]) / BoosterDataSo::GetVideo(name);
        std::filesystem::create_directories(folder);
        // Each stage has a game and a save folder of its own. The game ends with this pass of the
        // loop, before the next one boots.
        Studio studio(folder);
        stage(studio);
        errors += studio.ErrorCount();
    }
    return errors == 0 ? 0 : 1;
}
