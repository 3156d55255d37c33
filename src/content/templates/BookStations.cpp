/*
 * Assembles the stations that turn paper into boxed books, white books into books of one genre,
 * and paper into files. Each builder puts its models in place first, because their named slots
 * give the positions of the stacks, and then wires holders and zones into the station's component.
 * The binder and the genre desk share AddOutput for everything on the way out, while the file desk
 * sets up its own file stack and send zone.
 */
#include "content/templates/BookStations.h"

#include "content/layout/Scenery.h"
#include "content/templates/Figure.h"
#include "content/templates/Items.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/StationUpgrades.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/stacks/PaperHolder.h"
#include "game/stations/FileTables.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/WhiteBooksToCharBooks.h"

namespace Quillmont {
namespace {

constexpr Vec3 kWheelTurn{0, 180, 0};
constexpr float kWheelSeconds = 0.5f;

Data Look() {
    return Data::Load("data/BookWork.json");
}

// Adds the way out of a station: a staging spot, the pile beside it and the zone that sends boxes
// on. The caller must have settled `type` beforehand, as it is copied into the pile here. The
// sound is tied to the staging stack, so it plays as a box lands there and not when one reaches
// the pile.
void AddOutput(BoxMakingTable& table, const StationLayout& layout, BookTypeOffice1 type, const Vec3& staging,
               const Vec3& pile, std::string_view sound) {
    Object& root = table.Self();
    table._boxHolder = AddStack<BoxHolder>(root, "staging", staging, "one_spot");
    table._TableboxHolder = AddStack<BoxHolder>(root, "boxes", pile, "box_column");
    table._TableboxHolder->_inputBookType = type;
    table._boxHolderZone = AddZone<BoxHolderZoneSend>(root, "send", layout.LocalZone("send"), "send_box");
    SoundOn(root, table._boxHolder->OnPust, sound, Look().Get<float>("soundRange"));
}

void TurnWheels(const Object& models) {
    for (const Object* model : models.Children()) {
        // Hidden models are skipped, so a wheel turns only on the model now showing. Each active
        // child of `models` must have a descendant named "wheel", since the result is
        // dereferenced.
        if (model->IsActive()) Tween::Spin(*model->FindDescendant("wheel"), kWheelTurn, kWheelSeconds);
    }
}

} // namespace

// Builds the binder around its upgrades. AddBinderUpgrades has to run before the stacks are added,
// because the paper and box positions are read from the slots it returns.
PaperToBoxTable& BuildBinder(Object& root, const StationLayout& layout) {
    const Data look = Look()["binder"];
    AddModel(root.AddChild("rug"), "marks/binder_rug");
    AddBodySolid(root, layout.Local(layout.solids.at(0)));

    auto& table = root.Add<PaperToBoxTable>();
    const auto& upgrades = AddBinderUpgrades(root, layout, table);
    table.paperHolder =
        AddStack<PaperHolder>(root, "paper", SlotOf(upgrades, "inSlot").LocalPosition(), "paper_column");
    table._paperHolderZone =
        AddZone<PaperHolderZoneReceive>(root, "receive", layout.LocalZone("receive"), "receive_paper");
    table._spawnPoint = root.AddChild("spawn", look.Get<Vec3>("spawn"));
    AddOutput(table, layout, table._bookType, look.Get<Vec3>("staging"), SlotOf(upgrades, "outSlot").LocalPosition(),
              "binding_machine");

    // The child named "models" must exist by this point: the animator is put on it, and the wheel
    // listener below keeps a reference to it.
    Object& models = *root.FindChild("models");
    auto& motion = root.Add<PaperToBoxTableWorker>();
    motion.table = table;
    motion._animator = models.Add<Animator>("binder");
    motion._idleParticle = AddEffect(root.AddChild("snore", look.Get<Vec3>("snore")), "sleep").Self();
    // Each paper taken off the stack gives the wheels one turn, so their motion follows the work
    // with no timer of its own.
    table.Listen(table.paperHolder->OnPop, [&models] { TurnWheels(models); });
    return table;
}

// Builds a desk that rewrites white books into the genre's type. Model, colours, author and effect
// come from `genre`, while the positions shared by all genres come from the "genreDesk" look.
WhiteBooksToCharBooks& BuildGenreDesk(Object& root, const StationLayout& layout, const Data& genre) {
    const Data look = Look()["genreDesk"];
    AddModel(root.AddChild("rug"), "marks/genre_rug",
             {{"rug", genre.Get<Color>("rug")}, {"edge", genre.Get<Color>("edge")}});
    AddBodySolid(root, layout.Local(layout.solids.at(0)));
    const MeshRenderer& model = AddModel(root.AddChild("model"), genre.Get<std::string>("model"));
    const auto slot = [&model](std::string_view part) { return model.Part(part).LocalPosition(); };

    auto& desk = root.Add<WhiteBooksToCharBooks>();
    // Set before the holders, because the white stack's _ChangeBookType and the output pile both
    // copy it.
    desk._outputBookType = EnumNamed<BookTypeOffice1>(genre.Get<std::string>("type"));
    desk.whiteBookHolder = AddStack<BoxHolder>(root, "white", slot("inSlot"), "box_column");
    desk.whiteBookHolder->_inputBookType = BookTypeOffice1::WhiteBook;
    desk.whiteBookHolder->_ChangeBookType = desk._outputBookType;
    desk._WhiteBookHolderZone =
        AddZone<BoxHolderZoneReceive>(root, "receive", layout.LocalZone("receive"), "receive_box");
    desk.lastWhiteBookPoint = root.AddChild("writing", look.Get<Vec3>("writing"));
    desk._spawnPoint = root.AddChild("spawn", slot("outSlot"));
    // Staging and pile share one slot here, so boxes come out where they are stacked; the binder
    // keeps the two apart.
    AddOutput(desk, layout, desk._outputBookType, slot("outSlot"), slot("outSlot"), "pop");

    auto& author = root.AddChild("author", slot("figure")).Add<BookCharacterAnimController>();
    author.table = desk;
    author._animator = AddFigure(author.Self(), genre.Get<std::string>("author"), "clerk");
    // The effect hangs from a hidden object, so it stays unseen until that object is shown through
    // `ps`.
    author.ps = root.AddChild("inspiration", look.Get<Vec3>("inspiration")).Hide();
    AddEffect(*author.ps, genre.Get<std::string>("effect"));
    return desk;
}

PaperToFileTable& BuildFileDesk(Object& root, const StationLayout& layout) {
    AddBodySolid(root, layout.Local(layout.solids.at(0)));
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/desk1");

    auto& desk = root.Add<PaperToFileTable>();
    // Paper and files sit on two slots of the same desk model, so moving a slot in the model moves
    // its stack too.
    desk.paperHolder = AddStack<PaperHolder>(root, "paper", model.Part("paperSlot").LocalPosition(), "paper_column");
    desk._fileHolder = AddStack<FileHolder>(root, "files", model.Part("monitorSlot").LocalPosition(), "plain_column");
    desk._paperHolderZone =
        AddZone<PaperHolderZoneReceive>(root, "receive", layout.LocalZone("receive"), "receive_paper");
    desk._fileHolderZone = AddZone<FileHolderZoneSend>(root, "send", layout.LocalZone("send"), "send_paper");
    desk._fileFactory.recipe = {"file", BuildFile};
    return desk;
}

} // namespace Quillmont
