#pragma once

#include "game/kernel/messages/Message.h"

// Boosters being offered, starting and ending.
namespace Quillmont {

/// A booster of that kind is now offered on the floor.
struct XIncomeEvent final : Message<XIncomeEvent> {};
struct ScooterEvent final : Message<ScooterEvent> {};
struct FeverModeEvent final : Message<FeverModeEvent> {};
struct MagnetEvent final : Message<MagnetEvent> {};
struct VIPhelperEvent final : Message<VIPhelperEvent> {};
struct SuitcaseEvent final : Message<SuitcaseEvent> {};

/// A booster started a second ago.
struct ActiveBoosterEvent final : Message<ActiveBoosterEvent> {
    BoosterName boosterName{};
};

/// That booster started.
struct Active2xIncomeEvent final : SoundMessage<Active2xIncomeEvent> {};
struct ActiveFeverModeEvent final : SoundMessage<ActiveFeverModeEvent> {};
struct ActiveMagnetEvent final : SoundMessage<ActiveMagnetEvent> {};
struct ActiveScooterEvent final : SoundMessage<ActiveScooterEvent> {};
struct ActiveVipHelperEvent final : SoundMessage<ActiveVipHelperEvent> {};

/// That booster ended.
struct Deactive2xIncomeEvent final : SoundMessage<Deactive2xIncomeEvent> {};
struct DeactiveFeverModeEvent final : SoundMessage<DeactiveFeverModeEvent> {};
struct DeactiveMagnetEvent final : SoundMessage<DeactiveMagnetEvent> {};
struct DeactiveScooterEvent final : SoundMessage<DeactiveScooterEvent> {};
struct DeactiveVipHelperEvent final : SoundMessage<DeactiveVipHelperEvent> {};
struct DeactiveSuitcaseEvent final : SoundMessage<DeactiveSuitcaseEvent> {};

/// The booster of that floor zone ended.
struct DeactiveBoosterModeEvent final : Message<DeactiveBoosterModeEvent> {
    Ref<BoosterZoneObject> boosterObj;
};

/// A VIP helper went to work.
struct UnlockVIPHelperEvent final : SoundMessage<UnlockVIPHelperEvent> {};

/// A VIP helper went back to waiting.
struct LockVIPHelperEvent final : SoundMessage<LockVIPHelperEvent> {};

} // namespace Quillmont
