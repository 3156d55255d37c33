#include "game/stations/Worker.h"

#include <numeric>

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/AnimationEventContainer.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/stations/PaperToMoneyTable.h"

namespace Quillmont {
namespace {

// Values of the animator's "State".
constexpr int kIdle = 0;
constexpr int kWorking = 2;

constexpr float kFlushSeconds = 1;
constexpr float kFumeSeconds = 2;

} // namespace

void Worker::OnEnabled() {
    WhileEnabled(_paperToMoneyTable->OnStartConverting, &Worker::StartWorking);
    WhileEnabled(_paperToMoneyTable->OnStopConverting, &Worker::Idle);
    WhileEnabled(_paperToMoneyTable->OnBreackItem, &Worker::GetAngry);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), [this] { SetfeverModeparticle(true); });
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &Worker::OnDeactiveFeverMode);
    if (const auto relay = Self().FindInChildren<AnimationEventContainer>()) {
        WhileEnabled(relay->animationAction, [this] { _paperToMoneyTable->JumpTableObjects(); });
    }
}

void Worker::OnFirstFrame() {
    const std::string& id = _paperToMoneyTable->inventoryID;
    _rendrer->SetModel(looks.at(std::accumulate(id.begin(), id.end(), size_t(seat)) % looks.size()));
}

void Worker::SetfeverModeparticle(bool show) {
    if (feverModeParticle) feverModeParticle->SetActive(show);
}

void Worker::StartWorking() {
    if (activeGoJoyroomEvent || !_paperToMoneyTable->HasPaper()) return;
    _idleParticle->Hide();
    _animator->SetInteger("State", kWorking);
}

void Worker::Idle() {
    if (activeGoJoyroomEvent) return;
    _idleParticle->Show();
    _animator->SetInteger("State", kIdle);
}

void Worker::GetAngry(bool canWork) {
    if (activeGoJoyroomEvent || canWork) return;
    const auto flush = [this](Color from, Color to) {
        return Tween::Value(*this, from, to, kFlushSeconds,
                            [this](Color tint) { _rendrer->SetPartTint("head", tint); });
    };
    Tween::Sequence().Append(flush({}, angryColor)).AppendInterval(kFumeSeconds).Append(flush(angryColor, {}));
    _animator->SetTrigger("angry");
}

void Worker::OnDeactiveFeverMode() {
    SetfeverModeparticle(false);
    if (_paperToMoneyTable->upgradeZoneView) _paperToMoneyTable->upgradeZoneView->Show();
}

void Worker::NextAction() {}
void Worker::CallAction(JoyroomActionType) {}
void Worker::StopMoving() {}
void Worker::GoJoyroom() {}
void Worker::BackToWork() {}
void Worker::ArriveAt(JoyroomActionType) {}
void Worker::OnUpdate() {}

} // namespace Quillmont
