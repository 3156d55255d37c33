/*
 * Moves what waits on a pile to the player's balance when he enters its zone, or from afar while
 * the magnet is active. Collect sweeps up what is there; for cash and gems it then starts a repeat
 * that takes newly laid tokens one by one while he stays. The balance is credited in one step,
 * while swept tokens are usually cleared over several frames by a routine with its own list. The
 * boss gifts at the end are thrown for show and touch no balance.
 */
#include "game/stacks/TokenZones.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Store.h"
#include "game/hud/FeedBackManager.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/economy/Economy.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

constexpr float kRepeatSeconds = 0.05f;
constexpr float kMagnetSeconds = 10;

/// Spreads the work of clearing a pile over about ten frames.
template <class Token>
Routine PutAway(std::vector<Ref<Token>> tokens, void (*putAway)(Token&)) {
    // A pile of 35 gives 3 a frame, after a first frame with one. The lower bound of 1 matters for
    // piles under 10, where the remainder below would otherwise divide by 0. The list is taken by
    // value, so it lives as long as the routine does.
    const size_t perFrame = std::max<size_t>(1, tokens.size() / 10);
    for (size_t i = 0; i < tokens.size(); ++i) {
        putAway(*tokens[i]);
        if (i % perFrame == 0) co_await NextFrame();
    }
}

void ReportIncome(const std::string& source, const CurrencyExchangeItem& income) {
    AnalyticsController::ItemAcquired("income", source, income.CurrenncyItem->Id, income.Amount);
}

} // namespace

void TokenController::OnFirstFrame() {
    // The zone streams its particles through this controller, so the link has to exist before the
    // first collection.
    _tokenHolderZone->_tokenController = this;
}

void TokenZone::OnTriggerEnter(Collider& body) {
    const Ref<Player> player = body.Self().Find<Player>();
    if (!player) return;
    // Set before Collect, because the repeat started there ends as soon as it finds this false.
    isInZone = true;
    Collect(*player);
}

void TokenZone::OnTriggerExit(Collider& body) {
    if (!body.Self().Find<Player>()) return;
    isInZone = false;
    _repeat.Stop();
}

void TokenZone::KeepCollecting(Player& player) {
    // One repeat at a time, or a second collection during the same stay would double the pace.
    // When the magnet collects with the player elsewhere, isInZone is false and the repeat ends
    // without taking anything.
    if (!_repeat.Running()) _repeat = StartRoutine(Repeat(player));
}

Routine TokenZone::Repeat(Ref<Player> player) {
    while (isInZone) {
        co_await Seconds(kRepeatSeconds);
        CollectNewToken(*player);
    }
}

void TokenZone::Stream(Player& player, int particles) {
    _tokenController->particleFlow->Play(*player.playerTokenReceivePoint, particles);
}

void TokenHohlderZone::OnEnabled() {
    WhileEnabled(ActiveMagnetEvent::OnExecute(), [this] {
        // Set before the routine starts, since its loop runs only while this is true.
        isActiveMagnet = true;
        StartRoutine(Magnet());
    });
    WhileEnabled(DeactiveMagnetEvent::OnExecute(), [this] { isActiveMagnet = false; });
}

TokenHolder::Tokens TokenHohlderZone::Credit(Player& player) {
    // Read and cleared in one step, so the same money cannot be credited again by the next
    // collection.
    const int amount = std::exchange(_tokenHolder->TokensAmount, 0);
    Simulation::Schedule<CollectMoneyEvent>();
    Balance::IncreamentCash(amount, _tokenHolder->ParentId());
    Stream(player, amount);
    CurrentOffice().feedBackManager->PlayTokenCollectFeedback(amount);
    // While the magnet is active there is no vibration, even if the player walks in himself.
    if (!isActiveMagnet) AudioManager::Vibrate();
    AudioManager::PlaySoundEffect(AudioType::Cash);
    KeepCollecting(player);
    // The pile is empty from here on, and new tokens start again at its first slot while the
    // caller puts these away.
    return _tokenHolder->TakeAll();
}

void TokenHohlderZone::Collect(Player& player) {
    if (_tokenHolder->TokensAmount != 0) StartRoutine(PutAway<TokenInstance>(Credit(player), ReturnToPool));
}

void TokenHohlderZone::CollectNewToken(Player& player) {
    // Without a token on the pile the amount stays where it is, for a later pass or sweep.
    if (!_tokenHolder->PopDestroy()) return;
    // One token brings the whole amount. If 30 wait on three tokens, the first pass credits 30 and
    // the next two credit 0, unless more was added in between.
    const int amount = std::exchange(_tokenHolder->TokensAmount, 0);
    Stream(player, amount);
    Balance::IncreamentCash(amount, _tokenHolder->ParentId());
}

Routine TokenHohlderZone::Magnet() {
    while (isActiveMagnet) {
        // The first collection comes at once, and the ten-second wait follows it.
        CollectRemotely();
        co_await Seconds(kMagnetSeconds);
    }
}

void TokenHohlderZone::CollectRemotely() {
    // Credit does not test for an empty amount itself, so without this the sound and feedback
    // would come every ten seconds for nothing.
    if (_tokenHolder->TokensAmount == 0) return;
    for (const auto& token : Credit(CurrentOffice().player->Self().Get<Player>())) ReturnToPool(*token);
}

// The buyer of the machine stands here before its first gem drops, and his mission is to collect it.
void TokenHohlderZone_Gem::OnTriggerStay(Collider& body) {
    // Entering an empty pile starts no repeat, so the entry is tried again for as long as he
    // stands here, until a collection has begun.
    if (isInZone && !IsCollecting()) OnTriggerEnter(body);
}

void TokenHohlderZone_Gem::Collect(Player& player) {
    // Counted before the two parts are cleared: 9 gems shown and 4 unshown give 13.
    const int count = _tokenHolder->GemsCount();
    if (count == 0) return;
    _tokenHolder->unshownGems = 0;
    Simulation::Schedule<CollectGemEvent>();
    Balance::IncreamentGem(count, "VendingGem");
    Store::SetInt("FirstGem", 1);
    Stream(player, count);
    CurrentOffice().feedBackManager->PlayTokenCollectFeedbackGem(count);
    StartRoutine(PutAway<TokenInstance_Gem>(_tokenHolder->TakeAll(), ReturnToPool));
    AudioManager::Vibrate();
    AudioManager::PlaySoundEffect(AudioType::Gem);
    KeepCollecting(player);
}

void TokenHohlderZone_Gem::CollectNewToken(Player& player) {
    if (!_tokenHolder->HasToken()) return;
    // A copy, because the token goes back to its pool on the next line while its worth is still
    // needed below.
    const CurrencyExchangeItem gem = _tokenHolder->Top()->currency;
    _tokenHolder->PopDestroy();
    Stream(player, 1);
    Economy::IncrementBalance(gem);
    ReportIncome(_tokenHolder->ParentId(), gem);
}

void TokenPrintedZone::Collect(Player& player) {
    const int count = _tokenHolder->TokensCount();
    if (count == 0) return;
    const CurrencyExchangeItem& each = _tokenHolder->At(0)->currency;
    // The first token's currency and amount stand for the whole pile, so the tokens must be alike:
    // 12 tokens of 5 give 60.
    const CurrencyExchangeItem reward = Economy::CreateCurrencyInstance(each.CurrenncyItem, count * each.Amount);
    Economy::IncrementBalance(reward);
    Simulation::Schedule<TokenGetEvent>().currency = reward;
    ReportIncome("BossReward", reward);

    OfficeModel& office = CurrentOffice();
    // This particle flow belongs to the office, so it is moved to the zone before it plays.
    office.particleFlow->Self().SetPosition(Self().Position());
    office.particleFlow->Play(*player.playerTokenReceivePoint, count);
    office.feedBackManager->PlayTokenCollectFeedback(reward.Amount);
    // These tokens are destroyed and do not go back to a pool.
    StartRoutine(PutAway<TokenInstance>(_tokenHolder->TakeAll(), [](TokenInstance& token) { token.Self().Destroy(); }));
    AudioManager::Vibrate();
    AudioManager::PlaySoundEffect(AudioType::Cash);
}

Routine TokenCreator_BossGift::Throw() {
    co_await Seconds(1);
    while (true) {
        if (canCreate) {
            ThrowOne();
            ThrowOne();
            co_await NextFrame();
            // Gifts come in pairs; a printRate of 1 throws two about once a second.
            co_await Seconds(1 / printRate);
        }
        // This wait also runs when canCreate is false; without it the loop would spin inside one
        // frame and hang the game.
        co_await NextFrame();
    }
}

void TokenCreator_BossGift::ThrowOne() {
    constexpr float kScatter = 2, kHeight = 2, kFlightSeconds = 1, kLingerSeconds = 0.8f;
    Object& gift = CurrentOffice().tokenfactory_BossGift.Create(_tokenSpawnPoint->Position()).Self();
    // The landing point varies by up to 2 along x and z, so the gifts do not pile up on one spot.
    const Vec3 scatter{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
    // A gift is a cheer and is worth nothing: it goes soon after it lands, so that nobody walks over to pick it up.
    Tween::Sequence()
        .Append(Tween::Jump(gift, _tokenEndPoint->Position() + scatter, kHeight, 1, kFlightSeconds))
        .AppendInterval(kLingerSeconds)
        .AppendCallback([landed = Ref<Object>(gift)] {
            // This runs 1.8 seconds after the throw, and the gift may be gone by then.
            if (landed) ObjectStackJuicy::ShrinkAway(*landed);
        });
}

} // namespace Quillmont
