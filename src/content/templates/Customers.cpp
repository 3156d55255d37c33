/*
 * Builds customers, the line they wait in, the cashier's desk and the show that packs their goods.
 * The Build functions are recipes: SetUpCustomers hands one to the customer factory, which applies
 * it to an empty object. Each recipe starts with AddCustomerBody for the walker and its figure,
 * hangs a stack in the figure's hands, and then adds what floats above the head. BuildCustomerDesk
 * joins queue, cash pile and take-away desk around one Cashier.
 */
#include "content/templates/Customers.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/OfficeScene.h"
#include "content/templates/Figure.h"
#include "content/templates/ProgressRing.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "content/windows/Kit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerOffice1.h"
#include "game/customers/CustomerOffice2.h"
#include "game/customers/CustomerOffice2Toy.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/customers/EmojiObject.h"
#include "game/customers/LibraryCustomer.h"
#include "game/customers/PackingBox.h"
#include "game/kernel/DataAssets.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/ToyHolder.h"
#include "game/stations/Juice.h"
#include "game/stations/TakeAwayDesk.h"

namespace Quillmont {
namespace {

// Used for the paper customer's first figure and also as the body measured by AddCustomerLine, so
// changing it alters the spacing of the line.
constexpr const char* kTemplateLook = "customer1";
constexpr const char* kShopperLook = "shopper1";
constexpr const char* kReaderLook = "reader_fox";
constexpr float kReadingSeconds = 9; ///< Before the draw of -5 to +12, so that nobody reads for less than 4 s.
constexpr Vec3 kMorphHeight{0, 1.3f, 0};
constexpr Vec3 kFaceHeight{0, 3.1f, 0};
constexpr float kFacePixels = 44;
constexpr Vec3 kTimerHeight{0, 3.1f, 0};
constexpr float kTimerPixels = 50;
constexpr Vec3 kBubblePosition{0, 2.6f, 0};
constexpr Vec2 kBubbleSize{78, 42};
/// Canvas pixels to the side of the head, where its tip stays clear of the widest hat and it covers no face in line.
constexpr float kBubbleShift = 90;

// Shows how many papers the customer wants in a bubble beside the head. The text starts empty and
// the bubble hidden, so the customer has to fill in the first and show the second.
void AddCountBubble(CustomerOffice1& customer) {
    Object& bubble = customer.Self().AddChild("bubble", kBubblePosition).Hide();
    bubble.Add<SpringUp>();
    Canvas& canvas = AddWorldCanvas(bubble, "canvas", kZero, kBubbleSize);
    // Drawn even where the scene stands in front, so furniture and other customers cannot cover
    // the count.
    canvas.hiddenByWorld = false;
    const ShapeStyle& skin = Theme::Get().knob;
    const RectTransform& body = AddRect(canvas, "body", Place::Center(-kBubbleShift, 0, kBubbleSize.x, kBubbleSize.y));
    AddShape(body, "tip", Place::Right(-6, 0, 18, 18), {.face = skin.outline, .radius = 3})
        .Self()
        .SetLocalEuler({0, 0, 45});
    const Image& face = AddShape(body, "plate", Place::Fill(), skin);
    AddImage(face, "icon", Place::Left(10, 1, 30, 30), Sprite("paper"));
    customer.paperCountTXt = AddText(face, "count", Place::Fill(40, 2, 10, 4), "", Theme::Get().name);
    customer.paperCountUi = bubble;
}

// Adds the desk where ordered paper is put down and handed on. The component lives on "counter", a
// sibling of the model; both stand at the root's origin, so the slot's local position is valid for
// the stack as well.
void AddTakeAwayDesk(Object& root, const StationLayout& layout, const Data& tuning) {
    const MeshRenderer& model = AddModel(root.AddChild("model"), "stations/customer_desk");
    auto& desk = root.AddChild("counter").Add<TakeAwayDesk>();
    desk.paperHolder = AddStack<PaperHolder>(desk.Self(), "paper", model.Part("paperSlot").LocalPosition(),
                                             "paper_column", tuning.Get<int>("deskCapacity"));
    desk.recieveZone =
        AddZone<PaperHolderZoneReceive>(desk.Self(), "receive", layout.LocalZone("receive"), "receive_paper");
    desk.sendZone = AddZone<PaperHolderZoneSend>(desk.Self(), "send", layout.LocalZone("send"));
}

/// The walker, its figure and its fever look; the caller adds the stack, which hangs from the returned figure.
template <class Customer, class Graph>
Object& AddCustomerBody(Object& root, Customer& customer, std::string_view look) {
    // All customers share this data asset, whatever their type, so tuning it changes every
    // office's customers.
    customer.data = DataAsset<CustomerData>("CustomerData");
    // `Graph` must be the state machine written for `Customer`; the callers name the two together.
    customer.stateMachine = root.Add<Graph>();
    customer._agent = root.Add<NavAgent>();
    AddWalkerBody(root);
    customer._activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    customer.feverObject = AddEffect(root.AddChild("fever").Hide(), "fever").Self();

    // The renderer and the animation controller sit on the figure, not on the root. The stack
    // hangs there too, so it moves with the body.
    Object& figure = AddFigure(root, look, "customer").Self();
    customer.meshRenderer = figure.Get<MeshRenderer>();
    customer._animationController = figure.Add<CustomerAnimationController>();
    return figure;
}

/// A face above the head that shows when the customer has waited too long.
template <class Customer>
void AddSadFace(Customer& customer) {
    Object& face = customer.Self().AddChild("emoji", kFaceHeight).Hide();
    face.Add<SpringUp>();
    Canvas& canvas = AddWorldCanvas(face, "canvas", kZero, Vec2(kFacePixels));
    canvas.hiddenByWorld = false;
    auto& emoji = face.Add<EmojiObject>();
    emoji.sadEmojiSo = DataAsset<EmojiSpritHolder>("SadEmojis");
    // Gives the image a first sprite from the set, so the face is never blank when it is shown.
    emoji.emojiImg = AddImage(canvas, "face", Place::Fill(), emoji.sadEmojiSo->GetSprite());
    customer.emojiObj = emoji;
}

/// The ring above the head that fills while the customer pays.
void AddPayTimer(CustomerBase& customer) {
    Object& timer = customer.Self().AddChild("timer", kTimerHeight).Hide();
    const Canvas& canvas = AddWorldCanvas(timer, "canvas", kZero, Vec2(kTimerPixels));
    // The ring is handed over apart from the object that holds it: `progressBar` carries the fill,
    // `progressObj` is what gets shown and hidden.
    customer.progressBar = AddProgressRing(canvas, Sprite("cash"));
    customer.progressObj = timer;
}

/// The box starts inside the counter, pops up past its place and settles on it.
constexpr float kBoxSinks = 0.5f;
constexpr float kBoxOvershoot = 0.35f;
constexpr float kBoxTurn = 25;

// Makes both states of the box at once, with the open one showing. Closing it is then a matter of
// swapping two objects, with no model to load in the middle of the show.
void BuildPackBox(Object& root) {
    auto& box = root.Add<OutdoorPackObject>();
    box.openObject = AddModel(root.AddChild("open"), "items/pack_open").Self();
    box.closedObject = AddModel(root.AddChild("closed").Hide(), "items/pack_closed").Self();
}

/// A store customer, with a sad face and a pay timer. `goods` names its stack and how many it buys.
template <class Customer, class Graph, class Stack>
void BuildShopper(Object& root, const char* goods, const char* column) {
    // Fills in a shopper in a fixed order: the body first, as it returns the figure that the stack
    // needs, then the face and the timer, which hang from the root.
    auto& customer = root.Add<Customer>();
    Object& figure = AddCustomerBody<Customer, Graph>(root, customer, kShopperLook);
    // `goods` is the key in the data as well as the stack's name, so "books" and "toys" must each
    // have a whole number there.
    const int count = Data::Load("data/offices/Office2Customers.json").Get<int>(goods);
    // Both fields point to one stack: `holderBase` for code shared by all customers, `holder` for
    // code that needs the exact type.
    customer.holderBase = customer.holder = AddStack<Stack>(figure, goods, kFigureHands, column, count);
    customer.holder->cantPush = true;
    AddSadFace(customer);
    AddPayTimer(customer);
}

} // namespace

// Sets up the pool of boxes and the three poses they pass through, all relative to `parent`.
OutdoorPackingBoxAnimation& AddPackingShow(Object& parent, const Vec3& localPosition) {
    Object& root = parent.AddChild("packing");
    auto& pool = root.AddChild("boxes").Add<OutdoorPackPool>();
    pool.box = {"packBox", BuildPackBox};
    auto& show = root.Add<OutdoorPackingBoxAnimation>();
    show.packPool = pool;
    // For a place at height 1 the box begins at 0.5 with no size and turned by -25 degrees, rises
    // to 1.35 turned by 25, and comes to rest at 1 facing straight.
    show.appearPoint_00 = {.position = localPosition - kUp * kBoxSinks, .euler = {0, -kBoxTurn, 0}, .scale = kZero};
    show.appearPoint_01 = {.position = localPosition + kUp * kBoxOvershoot, .euler = {0, kBoxTurn, 0}};
    show.appearPoint_02 = {.position = localPosition};
    show.packagingParticles = AddEffect(root.AddChild("puff", localPosition), "pack_puff");
    return show;
}

// Recipe for the customer who buys paper. It has the count bubble in place of the shoppers' sad
// face and pay timer.
void BuildPaperCustomer(Object& root) {
    auto& customer = root.Add<CustomerOffice1>();
    Object& figure = AddCustomerBody<CustomerOffice1, CustomerStateMachineOffice1>(root, customer, kTemplateLook);
    customer.holderBase = customer._paperHolder =
        AddStack<PaperHolder>(figure, "paper", kFigureHands, "paper_column", 0);
    customer.holderBase->cantPush = true;
    AddCountBubble(customer);
}

void BuildBookCustomer(Object& root) {
    BuildShopper<CustomerOffice2, CustomerStateMachineOffice2, BookHolder>(root, "books", "book_column");
}

void BuildToyCustomer(Object& root) {
    BuildShopper<CustomerOffice2_Toy, CustomerStateMachineOffice2_Toy, ToyHolder>(root, "toys", "toy_column");
}

// Recipe for a library reader, who borrows one book, sits with it and changes shape. It has a pay
// timer but no sad face.
void BuildLibraryReader(Object& root) {
    auto& reader = root.Add<LibraryCustomer>();
    Object& figure = AddCustomerBody<LibraryCustomer, LibraryCustomerStateMachine>(root, reader, kReaderLook);
    reader.holderBase = reader.bookHolder = AddStack<BookHolder>(figure, "books", kFigureHands, "book_column", 1);
    reader.bookHolder->cantPush = true;
    reader.SittingTime = kReadingSeconds;
    // A recipe rather than a finished effect: both particle systems are added when a puff is made.
    // The lambda captures nothing, so it can outlive this call.
    reader.particle = {"morph", [](Object& puff) {
                           AddEffect(puff, "morph_puff");
                           AddEffect(puff.AddChild("sparkle"), "morph_sparkle");
                       }};
    reader.morphSound = AudioClip("morph");
    reader.particleSpawnPosition = root.AddChild("morph", kMorphHeight);
    root.Add<LibraryEmptyPlaceChecker>()._customer = reader;
    AddPayTimer(reader);
}

// Connects a scene's spawner with its skins, its recipe and its entry and exit points. `build`
// must make the kind of customer that the spawner and the skins are meant for, as nothing here
// checks it.
void SetUpCustomers(OfficeScene& scene, CustomerManagerBase& spawner, void (*build)(Object&), std::string_view skins,
                    const std::string& tuning) {
    scene.model.customerSkinSo = DataAsset<CustomerSkinSo>(skins);
    // Prepares the animal and human meshes at set-up, so a reader's or shopper's change of skin
    // does not have to begin from nothing.
    Model::Prepare(scene.model.customerSkinSo->AnimalMesh);
    Model::Prepare(scene.model.customerSkinSo->HumanMesh);
    scene.model.customerFactory.recipe = {"customer", build};
    spawner.createTime = Data::Load(tuning).Get<int>("createTime");
    // Both points are children of the spawner, taken straight from the layout, so the spawner has
    // to stand at the layout's origin for them to match it.
    spawner.customerSpawnPoint = spawner.Self().AddChild("in", scene.layout.Point("customerSpawn"));
    spawner.customerExitPoint = spawner.Self().AddChild("out", scene.layout.Point("customerExit"));
    scene.model.customerManager = spawner;
}

// Lays out a straight line of `places` from `head` to `tail`, both in the parent's space. `places`
// must be at least 2, because the length is divided by the number of gaps.
CustomerQueue& AddCustomerLine(Object& parent, std::string name, const Vec3& head, const Vec3& tail, int places) {
    auto& line = parent.AddChild(std::move(name), head).Add<CustomerQueue>();
    line.capacity = places;
    line.firstItemPosition = line.Self();
    line.towardsTail = tail - head;
    line.customerSize = ModelBounds(fmt::format("people/{}", kTemplateLook)).Size();
    line.organizer._row = 0;
    // The offset is the free space between two bodies, not the step from one to the next. With 6
    // from head to tail and 5 places the step is 1.5; a body 0.6 deep leaves an offset of 0.9.
    line.organizer._offset.z = Distance(head, tail) / float(places - 1) - line.customerSize.z;
    return line;
}

// Builds the whole counter. The Cashier is added before its cash pile because AddCashPile takes it
// as an argument, and the line's ends are converted to the desk's space since the queue becomes
// its child.
Cashier& BuildCustomerDesk(Object& root, const StationLayout& layout) {
    const Data tuning = Data::Load("data/offices/Office1Customers.json");
    AddModel(root.AddChild("rug"), "marks/customer_rug");
    AddBodySolid(root, layout.Local(layout.solids.at(0)));

    auto& cashier = root.Add<Cashier>();
    cashier.data = DataAsset<CashierData>("offices/Office1Cashier");
    cashier.customerQueue = AddCustomerLine(root, "line", layout.Local(layout.Point("lineHead")),
                                            layout.Local(layout.Point("lineTail")), tuning.Get<int>("lineCapacity"));
    const CashPile pile = AddCashPile(root, layout, cashier);
    cashier._tokenHolder = pile.holder;
    cashier.makeToken = pile.maker;
    // One reaction component serves both fields, so the cashier and its base see the same booster
    // state.
    cashier.booster = cashier._activeBoosterReaction = root.Add<ActiveBoosterReaction>();
    cashier.profitPs = AddEffect(root.AddChild("profit", layout.LocalZone("cash").center).Hide(), "profit").Self();
    SoundOn(root, cashier.OnPaid, "till", tuning.Get<float>("soundRange"));

    AddTakeAwayDesk(root, layout, tuning);
    return cashier;
}

} // namespace Quillmont
