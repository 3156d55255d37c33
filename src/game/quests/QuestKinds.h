// The kinds of quest: each counts one kind of fact reported on the bus, and knows where its count is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/quests/QuestDeffination.h"

namespace Quillmont {

/// A quest of the kind that the entry's "kind" names, with the kind's own parameters read. Throws for an unknown kind.
std::shared_ptr<QuestDeffination> MakeQuestKind(const Data& entry);
/// The names that an entry's "kind" may take.
std::vector<std::string> QuestKindNames();

} // namespace Quillmont
