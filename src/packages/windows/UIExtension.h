#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Writes texts, amounts and sprites into objects. One that lacks the component is logged and left as it is.
class UIExtension {
public:
    /// The short form of an amount: "999", "1K", "1.50K", "2M".
    static std::string GetNumber(float number);

    static void SetText(Object& object, std::string text);
    static void SetText(Object& object, float number) { SetText(object, GetNumber(number)); }
    static std::string GetText(const Object& object);
    static void SetImage(Object& object, Sprite sprite);
    static Sprite GetImage(const Object& object);
};

} // namespace Corvex
