#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// The shop's sliding glass door. It opens for the first body that stands in it and closes when a body of that name
/// leaves; the guard passes through without opening it.
class Office2Door final : public Component, public ContactListener {
public:
    void Open();
    void Close();

    Ref<Object> door;        ///< Slides along its local x.
    bool leftToRight = true; ///< Opens toward +x.
    float moveScale = 1;     ///< Units.
    float duration = 0.4f;   ///< Seconds a slide takes.
    std::string firstPerson; ///< The name of the body that opened it; empty while it is shut.
    float startX = 0;        ///< Where it is shut.

private:
    void OnCreated() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Slide(float to);
};

} // namespace Quillmont
