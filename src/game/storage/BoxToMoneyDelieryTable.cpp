/*
 * Turns the number of boxes reported by the send zone into tokens on the token holder.
 */
#include "game/storage/BoxToMoneyDelieryTable.h"

#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {
namespace {

constexpr int kTokensPerBox = 3;

} // namespace

void BoxToMoneyDelieryTable::OnCreated() {
    _tableZoneSend->SetTransporter(*this, startToTransportDelaTime);
    _tokenHolder->SetParent(*this);
}

void BoxToMoneyDelieryTable::OnEnabled() {
    WhileEnabled(_tableZoneSend->OnHolderBecameEmpty, &BoxToMoneyDelieryTable::OnTruckBecameFull);
}

Routine BoxToMoneyDelieryTable::CreateToken(int numberOfBoxes) {
    // Four boxes give 3 * 4 = 12 tokens, one a frame, so the pay appears over 12 frames. The
    // currency amount is read anew for each token.
    for (int i = 0; i < kTokensPerBox * numberOfBoxes; ++i) {
        co_await NextFrame();
        _tokenHolder->AddTokenAmount(CurrentOffice().normalCurrency.Amount);
        makeToken->Creat(*_tokenHolder);
    }
}

void BoxDeliverySystem::SpawnDelierytable(const Vec3& position) {
    delieryTable = Simulation::GetModel<Office1Model>().boxDeliverTableFactory.Create(position);
}

} // namespace Quillmont
