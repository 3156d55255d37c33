#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Anything that shows in the world. It is drawn while it is enabled on a shown object.
class Renderer : public Component {
public:
    /// Right straight after a move, and also while hidden or in a draft.
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderWorld;

    virtual void Draw(DrawList& list) const = 0;

    size_t _slot = 0; ///< In the render world's list.
};

} // namespace Engine
