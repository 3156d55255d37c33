#pragma once

#include "game/kernel/UpgradeValues.h"
#include "game/stations/BoxMakingTable.h"

namespace Quillmont {

class ActiveBoosterReaction;
class BaseUpgradableItemsList;
struct PaperTransportToHolderStart;

/// The binding machine: every third sheet that it takes makes a box of books.
class PaperToBoxTable : public BoxMakingTable {
public:
    void Transport(BoxHolder& targetHolder) override;

    Ref<PaperHolderZoneReceive> _paperHolderZone;
    PaperToBoxData data; ///< A run keeps the rate that it began with.
    BookTypeOffice1 _bookType = BookTypeOffice1::WhiteBook;

protected:
    void RegisterPaperZone();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPaperSent(const PaperTransportToHolderStart& transport);
    Routine Convert() override;

    int numberofDestroyedpaper = 0;
};

/// A binding machine that answers fever mode by itself, and whose boxes staff do not fetch.
class PaperToWhiteBookTable final : public PaperToBoxTable {
public:
    void ActiveFeverMode() { ShowFever(true); }
    void DeactiveFeverMode() { ShowFever(false); }

    Ref<BaseUpgradableItemsList> upgradeZoneView;
    Ref<ActiveBoosterReaction> activeBoosterReaction; ///< On the same object.
    Ref<Object> feverModeParticle;

private:
    void OnFirstFrame() override;
    void ShowFever(bool on);
};

} // namespace Quillmont
