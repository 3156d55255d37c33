#pragma once

#include <initializer_list>

namespace Engine {

/// What a solid collider is to moving bodies and to the walkable mesh.
enum class Layer {
    Default, ///< Stops bodies; unless it belongs to a rigid body, agents walk around it.
    Ground,  ///< Its top can be walked on. The walkable mesh exists only there.
    Barrier, ///< Stops bodies, while agents walk through it.
    Walker,  ///< Stops nothing, but still sets off triggers.
};

/// A set of layers.
class LayerMask {
public:
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= Bit(layer);
    }
    static LayerMask All() { return {Layer::Default, Layer::Ground, Layer::Barrier, Layer::Walker}; }

    bool Has(Layer layer) const { return _bits & Bit(layer); }

private:
    static unsigned Bit(Layer layer) { return 1u << unsigned(layer); }

    unsigned _bits = 0;
};

} // namespace Engine
