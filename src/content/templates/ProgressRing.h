// The ring that fills above someone while they are busy, such as a customer paying or a packer packing.
#pragma once

#include "engine/ui/Image.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Fills the parent with a violet ring whose green rim fills clockwise around the icon. Returns the rim, which its
/// owner fills from 0 to 1.
Image& AddProgressRing(UiParent parent, Sprite icon);

} // namespace Quillmont
