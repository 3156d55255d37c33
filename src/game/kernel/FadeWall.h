#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Makes a wall see-through while the player stands in the trigger behind it.
class FadeWall final : public Component, public ContactListener {
public:
    std::shared_ptr<Material> baseMaterial;
    std::shared_ptr<Material> fadeMaterial;

private:
    void OnTriggerEnter(Collider& other) override { Wear(other, fadeMaterial); }
    void OnTriggerExit(Collider& other) override { Wear(other, baseMaterial); }

    void Wear(const Collider& visitor, const std::shared_ptr<Material>& material) {
        if (visitor.Self().tag == "Player") Self().Get<MeshRenderer>().SetMaterial(material);
    }
};

} // namespace Quillmont
