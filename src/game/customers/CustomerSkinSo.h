#pragma once

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// The looks that customers come in, as model keys. The same index in both lists is the same character.
struct CustomerSkinSo : Referable {
    explicit CustomerSkinSo(const Data& data)
        : AnimalMesh(data.Get<std::vector<std::string>>("AnimalMesh")), HumanMesh(data.Get("HumanMesh", AnimalMesh)) {}

    const std::string& GetAnimalMesh() const { return Random::Pick(AnimalMesh); }
    const std::string& GetHumanMesh() const { return Random::Pick(HumanMesh); }
    /// The first human for a look that is not listed.
    const std::string& GetHumanFromAnimalMesh(const std::string& mesh) const {
        const auto found = std::ranges::find(AnimalMesh, mesh);
        return HumanMesh.at(found == AnimalMesh.end() ? 0 : size_t(found - AnimalMesh.begin()));
    }

    std::vector<std::string> AnimalMesh; ///< How they arrive.
    std::vector<std::string> HumanMesh;  ///< What they may turn into; the same, unless the data says otherwise.
};

} // namespace Quillmont
