#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A column of jointed links on a carrier, heavy at the foot and light at the top.
struct TestChain {
    static constexpr float kSpacing = 0.25f;

    explicit TestChain(int count) {
        while (int(links.size()) < count) Grow();
    }

    void Grow() {
        const float index = float(links.size());
        Object& link = carrier.AddChild("link", {0, index * kSpacing, 1});
        auto& body = link.Add<RigidBody>();
        body.mass = 30 / (1 + index);
        body.angularDrag = 100;
        auto& joint = link.Add<Joint>();
        joint.anchor = -kUp * kSpacing / 2.0f;
        joint.connectedAnchor = kUp * kSpacing / 2.0f;
        joint.limits[0] = {-2e9f, -2e9f};
        joint.spring = 55000;
        joint.damper = 25;
        if (!links.empty()) joint.Connect(links.back()->Get<RigidBody>());
        links.push_back(&link);
    }

    /// One frame's way round a circle.
    void Drive() {
        carrier.SetRotation(Euler(0, 3, 0) * carrier.Rotation());
        carrier.SetPosition(carrier.Position() + carrier.Forward() * 0.1f);
    }

    Object& carrier = Instantiate({"carrier", [](Object&) {}});
    std::vector<Object*> links;
};

} // namespace Engine
