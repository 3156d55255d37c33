// The things that lie on stacks.
#pragma once

#include "game/kernel/Declarations.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

struct Office1Model;
struct Office2Model;
struct OfficeModel;

void BuildSheet(Object& root);
void BuildBox(Object& root);
void BuildBook(Object& root, BookTypeOffice1 genre);
void BuildFile(Object& root);
void BuildToy(Object& root);
/// A toy drawn as the model `model`.
void BuildToyOf(Object& root, std::string_view model);

/// Gives an office its pools of cash and gem tokens and its factory of gifts.
void ProvideTokens(OfficeModel& office);
/// Gives the store's record a factory of books for each genre; the library reads them too.
void ProvideBooks(Office2Model& store);
/// Gives the records their pools of sheets and tokens, and their factories of boxes and gifts.
void ProvideItems(OfficeModel& office, Office1Model& office1);

} // namespace Quillmont
