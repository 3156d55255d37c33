#pragma once

#include <string>

namespace Engine {

/// A sound, named by its key and cheap to copy. A default one is no sound, and playing it does nothing.
class AudioClip {
public:
    AudioClip() = default;
    /// "unlock" is assets/sounds/unlock.ogg. A missing file raises an error when the clip is played.
    explicit AudioClip(std::string key) : _key(std::move(key)) {}

    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

} // namespace Engine
