#pragma once

#include <string>
#include <vector>

#include "game/kernel/Declarations.h"

namespace Engine {
class Animator;
class MeshRenderer;
} // namespace Engine

namespace Quillmont {

/// Sits at a desk and shows its state: typing, dozing for want of paper, or fuming at broken equipment.
class Worker final : public Component {
public:
    void SetfeverModeparticle(bool show);

    Ref<PaperToMoneyTable> _paperToMoneyTable;
    Ref<Animator> _animator;
    Ref<MeshRenderer> _rendrer;
    Ref<Object> _idleParticle;
    Ref<Object> feverModeParticle; ///< May be absent.
    Color angryColor;
    std::vector<std::string> looks;    ///< Models. The desk's id picks one, so each desk keeps its faces.
    int seat = 0;                      ///< Its place at the desk, from 0.
    bool activeGoJoyroomEvent = false; ///< Away from the desk.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    void StartWorking();
    void Idle();
    void GetAngry(bool canWork);
    void OnDeactiveFeverMode();
};

} // namespace Quillmont
