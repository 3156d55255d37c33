#pragma once

#include "content/scenes/office1/Office1Scene.h"

namespace Quillmont {

/// The pools of items, the paper bin, and the labels that show what the player collects.
void BuildGoods(Office1Scene& scene);
/// The bins for white and for finished books, which come with the book hall.
void AddBoxBins(Object& parent, const OfficeLayout& layout);

} // namespace Quillmont
