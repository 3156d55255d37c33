// Everything needed to build and drive a UI. Sizes are pixels of a 540x960 screen, with Y up.
//
//     AddScreenCanvas(root);
//     auto& card = AddShape(root, "card", Place::Top(0, 80, 300, 90), {.face = cream, .radius = 16});
//     AddImage(card, "icon", Place::Left(12, 0, 64, 64), Sprite("cash"));
//     AddText(card, "price", Place::Fill(84, 8, 12, 8), "250", {.size = 23});
//     card.Self().Add<Button>().onClick.Add(shop, &Shop::Buy);
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/VideoView.h"
