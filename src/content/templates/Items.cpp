/*
 * Turns bare objects into the things that stacks carry, and hands the builders to the pools and
 * factories in the offices' records. A Build function adds the instance component, hangs models
 * below the root and points _renderer at one of them. Sheets, boxes and books are scaled by their
 * height in data/Items.json, while tokens, files and toys take their model straight on the root.
 * The Provide functions store builders as recipes and build no item themselves, so they must run
 * before anything asks those pools or factories for one.
 */
#include "content/templates/Items.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/FileHolder.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/ToyHolder.h"

namespace Quillmont {
namespace {

// The joints of a carried stack space its items by these, in an item's own units.
constexpr float kSheetJointSpacing = 0.18f;
constexpr float kBoxJointSpacing = 0.21f;

Data Look(std::string_view item) {
    return Data::Load("data/Items.json")[item];
}

/// Scales `root` so that joints space it by its height, and gives a child at true size to hold the models.
Object& AddBody(Object& root, const Data& look, float jointSpacing) {
    // Joints set items jointSpacing apart in the root's units, so this scale makes that gap equal
    // the item's height. With a height of 0.09 and a spacing of 0.18 the root gets 0.5 and the
    // body 2, which multiply to 1, so the models keep their true size.
    const float scale = look.Get<float>("height") / jointSpacing;
    return root.SetLocalScale(scale).AddChild("body").SetLocalScale(1 / scale);
}

template <class Token>
Token& BuildToken(Object& root, std::string_view model, RevenueType currency) {
    auto& token = root.Add<Token>();
    token._renderer = AddModel(root, model);
    token.currency = {"token", Balance::GetCurrencyDefinition(currency), 1};
    return token;
}

void BuildCashToken(Object& root) {
    BuildToken<TokenInstance>(root, "items/cash", RevenueType::moneycurrency);
}

void BuildGemToken(Object& root) {
    BuildToken<TokenInstance_Gem>(root, "items/gem", RevenueType::gemcurrency);
}

void BuildGift(Object& root) {
    BuildToken<TokenInstance>(root, "items/gift", RevenueType::moneycurrency);
}

template <class Pool>
Pool& PoolOf(std::string name, void (*build)(Object&)) {
    Pool& pool = Runtime::Get<Pool>();
    pool._factory.recipe = {std::move(name), build};
    return pool;
}

} // namespace

void BuildSheet(Object& root) {
    const Data look = Look("sheet");
    Object& body = AddBody(root, look, kSheetJointSpacing);
    auto& sheet = root.Add<PaperInstance>();
    sheet.sp = look.Get<std::vector<std::string>>("faces");
    sheet.alternateShade = look.Get<Color>("alternateShade");
    sheet.body = AddModel(body, "items/sheet");
    // The data must list at least one face, since at(0) throws on an empty list.
    sheet.face = AddModel(body.AddChild("face"), sheet.sp.at(0));
    sheet._renderer = sheet.face;
}

// Stacks turn boxes and books upside down, so their bodies start that way up.
void BuildBox(Object& root) {
    const Data look = Look("box");
    Object& body = AddBody(root, look, kBoxJointSpacing).SetLocalEuler({180, 0, 0});
    auto& box = root.Add<BoxInstance>();
    box._renderer = AddModel(body, "items/box");
    for (const auto& model : look.Get<std::vector<std::string>>("contents")) {
        // Each model has a hidden parent of its own, and selectedBook keeps the order of the
        // data's list, so an index means the same in both.
        box.selectedBook.push_back(AddModel(body.AddChild("books").Hide(), model).Self());
    }
}

void BuildBook(Object& root, BookTypeOffice1 genre) {
    const Data look = Look("book");
    // A half turn about z, not about x as for the box, flips the book while its z axis keeps its
    // direction.
    Object& body = AddBody(root, look, kBoxJointSpacing).SetLocalEuler({0, 0, 180});
    auto& book = root.Add<BookInstance>();
    book.type = genre;
    book._renderer = AddModel(body, look["models"].Get<std::string>(NameOf(genre)));
}

void ProvideBooks(Office2Model& store) {
    using enum BookTypeOffice1;
    // The genre is fixed inside each lambda, because a recipe's builder is handed the root alone.
    store.scienceBookFactory.recipe = {"book", [](Object& root) { BuildBook(root, ScienceBook); }};
    store.magicBookFactory.recipe = {"book", [](Object& root) { BuildBook(root, MagicBook); }};
    store.musicBookFactory.recipe = {"book", [](Object& root) { BuildBook(root, MusicBook); }};
    store.comicBookFactory.recipe = {"book", [](Object& root) { BuildBook(root, ComicBook); }};
}

void BuildFile(Object& root) {
    root.Add<FileInstance>()._renderer = AddModel(root, "items/file");
}

void BuildToy(Object& root) {
    BuildToyOf(root, "items/toy");
}

void BuildToyOf(Object& root, std::string_view model) {
    root.Add<ToyInstance>()._renderer = AddModel(root, model);
}

void ProvideTokens(OfficeModel& office) {
    office.tokenPool = PoolOf<TokenPoolSO>("cash", BuildCashToken);
    office.tokenPool_Gem = PoolOf<TokenPoolSO_Gem>("gem", BuildGemToken);
    office.tokenfactory_BossGift.recipe = {"gift", BuildGift};
}

void ProvideItems(OfficeModel& office, Office1Model& office1) {
    ProvideTokens(office);
    office1.paperPool = PoolOf<PaperPoolSO>("sheet", BuildSheet);
    office1.boxFactory.recipe = {"box", BuildBox};
}

} // namespace Quillmont
