/*
 * Runs two machines that pay out on a timer. The cash machine drops a token and then waits for the
 * current rate, while the gem machine counts down in steps of a second. The gem countdown lives
 * both in time and in hackerCounter, so StartCountdown sets the two together and DecreaseTime
 * copies the counter's result back.
 */
#include "game/stations/VendingMachine.h"

#include "engine/platform/Store.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/stacks/ItemPools.h"
#include "game/stations/HackerCounter.h"
#include "game/upgrades/UpgradeSystem.h"
#include "game/zones/AdUpgradeZones.h"

namespace Quillmont {
namespace {

constexpr float kWarmUpSeconds = 1.5f;
constexpr float kFirstGemSeconds = 3;
constexpr int kFirstGemBatch = 5;

float Rate() {
    return CurrentOffice().upgradeSystem->vendingMachineData.Rate;
}

} // namespace

void VendingMachine::Initialized(PlayerInventoryItem& inventory) {
    _tokenHolder->SetParent(*this);
    StartRoutine(DropTokens());
    upgaradeZone->Initialized(inventory);
}

Routine VendingMachine::DropTokens() {
    co_await Seconds(kWarmUpSeconds);
    while (true) {
        _tokenHolder->AddTokenAmount(CurrentOffice().normalCurrency.Amount);
        makeToken->Creat(*_tokenHolder);
        OnDrop();
        // The rate is read after each drop, so an upgrade counts from the next wait.
        co_await Seconds(Rate());
    }
}

void VendingMachine_Gem::OnFirstFrame() {
    // With a rate of 90 seconds and an adCount of 3, a paid step takes off 30. The floor of 1
    // prevents a division by zero.
    counterAdd = Rate() / float(std::max(adCount, 1));
    StartRoutine(Craft());
    // Craft reads this mark only after its warm-up, so setting it here is still in time.
    if (Revenue::GetGemTotalRevenue() == 0) Store::SetInt("FirstGem", 0);
}

Routine VendingMachine_Gem::Craft() {
    co_await Seconds(kWarmUpSeconds);
    const bool firstGem = Store::GetInt("FirstGem") == 0;
    int batch = firstGem ? kFirstGemBatch : 1;
    StartCountdown(firstGem ? kFirstGemSeconds : Rate());
    while (true) {
        if (time <= 0) {
            // The exchange hands over the current batch and leaves 1 behind, so a first handful of
            // 5 is followed by single gems.
            DropGems(std::exchange(batch, 1));
            StartCountdown(Rate());
        }
        time -= 1;
        co_await Seconds(1);
    }
}

void VendingMachine_Gem::StartCountdown(float seconds) {
    time = seconds;
    hackerCounter->ResetCounter(seconds);
}

void VendingMachine_Gem::DropGems(int count) {
    for (int i = 0; i < count; ++i) _tokenHolder->AddGem(Self().Position());
    OnDrop();
}

void VendingMachine_Gem::DecreaseTime() {
    hackerCounter->SetCounter(counterAdd);
    time = hackerCounter->GetTime();
}

int VendingMachine_Gem::GetAdRemainingToCraft() const {
    const float remaining = hackerCounter->GetTime();
    for (int steps = 1; remaining > 0 && steps < adCount; ++steps) {
        // With steps of 30 seconds and 45 left, one step is too few and two are enough, so the
        // answer is 2. With 75 left the loop ends and adCount, 3, is returned.
        if (remaining <= counterAdd * float(steps)) return steps;
    }
    return adCount;
}

} // namespace Quillmont
