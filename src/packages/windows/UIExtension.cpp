#include "packages/windows/UIExtension.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Corvex {
namespace {

std::string InUnits(double number, double unit, char suffix) {
    if (std::fmod(number, unit) == 0) return fmt::format("{:.0f}{}", number / unit, suffix);
    // Rounded here, because formatting would take a half to the even side.
    return fmt::format("{:.2f}{}", std::round(number / (unit / 100)) / 100, suffix);
}

Ref<Image> ImageOn(const Object& object) {
    const Ref<Image> image = object.Find<Image>();
    if (!image) Log::Info("Image not found");
    return image;
}

} // namespace

std::string UIExtension::GetNumber(float number) {
    if (number >= 1e6f) return InUnits(number, 1e6, 'M');
    if (number >= 1e3f) return InUnits(number, 1e3, 'K');
    return std::to_string(std::llround(number));
}

void UIExtension::SetText(Object& object, std::string text) {
    const Ref<Text> label = object.Find<Text>();
    if (!label) return Log::Info("Text not found");
    label->SetText(std::move(text));
}

std::string UIExtension::GetText(const Object& object) {
    const Ref<Text> label = object.Find<Text>();
    return label ? label->GetText() : "";
}

void UIExtension::SetImage(Object& object, Sprite sprite) {
    if (const Ref<Image> image = ImageOn(object)) image->sprite = std::move(sprite);
}

Sprite UIExtension::GetImage(const Object& object) {
    const Ref<Image> image = ImageOn(object);
    return image ? image->sprite : Sprite();
}

} // namespace Corvex
