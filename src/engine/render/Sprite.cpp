/*
 * Turns a sprite's key into a size and, later, a texture. The constructor only locates the source
 * and caches it in Sources; GetTexture reads or paints the pixels on first use and caches the
 * result in Textures. Both caches go by key, so equal sprites share one entry and a sprite itself
 * holds nothing but its string. Portraits carry their whole view inside the key.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Display.h"
#include "engine/render/Model.h"
#include "engine/render/Portrait.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kPortraitPrefix = "model:";
constexpr float kIconZoom = 4; ///< As in cmake/Icons.cmake.
constexpr int kPortraitPixels = 256;
constexpr float kPortraitSize = 128;
constexpr uint8_t kFull = 255;

/// Where a sprite's pixels come from: a file, or else a model.
struct Source {
    Vec2 size;
    std::string path;
    std::string model;
    PortraitView view;
};

// Reads what Portrait wrote: model, yaw, pitch, top and perhaps pixels, parted by spaces, so a
// model key cannot contain one. Once the text runs out the remaining fields keep their defaults,
// which is how a bare "model:items/gem" works.
Source LocatePortrait(const std::string& description) {
    Source source{.size = Vec2(kPortraitSize)};
    std::istringstream words(description);
    words >> source.model >> source.view.yaw >> source.view.pitch >> source.view.top >> source.view.pixels;
    // The path is dropped; the constructor's promise to throw for a missing model rests on this
    // lookup.
    Assets::Path(fmt::format("models/{}.json", source.model));
    return source;
}

Source Locate(const std::string& key) {
    if (key.starts_with(kPortraitPrefix)) return LocatePortrait(key.substr(kPortraitPrefix.size()));
    const std::string icon = fmt::format("icons/{}.png", key), picture = fmt::format("pictures/{}.png", key);
    // An icon wins over a picture of the same name.
    const bool isIcon = Assets::Exists(icon);
    if (!isIcon && !Assets::Exists(picture)) Raise("there is neither icons/{}.svg nor {}", key, picture);
    const std::string path = Assets::Path(isIcon ? icon : picture);
    glm::ivec2 pixels;
    if (!stbi_info(path.c_str(), &pixels.x, &pixels.y, nullptr)) Raise("{}: {}", path, stbi_failure_reason());
    // An icon file of 256 pixels has a native size of 64. `model` stays empty, which tells
    // PixelsOf to read the file.
    return {Vec2(pixels) / (isIcon ? kIconZoom : 1), path};
}

struct Sources {
    static const Source& Of(const std::string& key) {
        auto& byKey = Runtime::Get<Sources>().byKey;
        const auto found = byKey.find(key);
        // Locate runs before anything is stored, so a key that throws is looked up afresh next
        // time. References into the map survive later insertions.
        return found != byKey.end() ? found->second : byKey.emplace(key, Locate(key)).first->second;
    }

    std::unordered_map<std::string, Source> byKey;
};

Bitmap ReadPremultiplied(const std::string& path) {
    Bitmap bitmap;
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, Bitmap::kChannels), stbi_image_free);
    if (!pixels) Raise("{}: {}", path, stbi_failure_reason());
    bitmap.rgba.assign(pixels.get(), pixels.get() + size_t(bitmap.size.x) * bitmap.size.y * Bitmap::kChannels);
    // Rounds down: a channel of 200 under alpha 128 becomes 100. Alpha itself is left as it is.
    for (size_t at = 0; at < bitmap.rgba.size(); at += Bitmap::kChannels)
        for (size_t channel = 0; channel < 3; ++channel)
            bitmap.rgba[at + channel] = uint8_t(bitmap.rgba[at + channel] * bitmap.rgba[at + 3] / kFull);
    return bitmap;
}

Bitmap PixelsOf(const std::string& key) {
    // One white pixel, so that the drawing colour shows unchanged.
    if (key.empty()) return {{1, 1}, {kFull, kFull, kFull, kFull}};
    const Source& source = Sources::Of(key);
    if (source.model.empty()) return ReadPremultiplied(source.path);
    const int pixels = source.view.pixels > 0 ? source.view.pixels : kPortraitPixels;
    return PaintPortrait(*Model::Load(source.model).whole, source.view, glm::ivec2(pixels));
}

struct Textures {
    Textures() { Display::NeedGl(); }

    std::unordered_map<std::string, Texture> byKey;
};

} // namespace

Sprite::Sprite(std::string key) : _key(std::move(key)) {
    if (!_key.empty()) Sources::Of(_key);
}

Sprite Sprite::Portrait(const std::string& modelKey, PortraitView view) {
    // Leaves out a size of 0 or less, so that all such views share one key.
    if (view.pixels <= 0)
        return Sprite(fmt::format("{}{} {} {} {}", kPortraitPrefix, modelKey, view.yaw, view.pitch, view.top));
    return Sprite(
        fmt::format("{}{} {} {} {} {}", kPortraitPrefix, modelKey, view.yaw, view.pitch, view.top, view.pixels));
}

Vec2 Sprite::Size() const {
    return _key.empty() ? Vec2(0) : Sources::Of(_key).size;
}

const Texture& Sprite::GetTexture() const {
    auto& textures = Runtime::Get<Textures>().byKey;
    if (const auto found = textures.find(_key); found != textures.end()) return found->second;
    const Bitmap bitmap = PixelsOf(_key);
    // Built in place, because a Texture can be neither copied nor moved.
    Texture& texture = textures.try_emplace(_key, bitmap.size, Texture::Format::Rgba, bitmap.rgba.data()).first->second;
    texture.MakeMipmaps();
    return texture;
}

} // namespace Engine
