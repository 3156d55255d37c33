#pragma once

#include "game/Quillmont.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

/// Makes a candidate fidget and speak up while he waits, and moves him like staff once he is hired.
class HireAnimController final : public Component {
public:
    /// `isOut` is true for one who still waits.
    void SetAnimator(bool isOut);
    void DialogeState(bool shown) { Dialoge->SetActive(shown); }

    std::string outAnimatorController;
    std::string inAnimatorController;
    Ref<Animator> animator;
    Ref<Object> Dialoge; ///< His speech bubble.
    bool hired = false;

private:
    void OnCreated() override { DialogeState(false); }
    Routine PassTime();
    Routine Speak();
    Routine Fidget();

    RoutineHandle _waiting;
};

} // namespace Quillmont
