#pragma once

namespace Engine {

/// A component whose opacity a clip's "alpha" track can drive.
class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Engine
