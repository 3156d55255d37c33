#pragma once

#include "game/stations/BoxMakingTable.h"
#include "game/upgrades/UpgradeValues.h"

namespace Quillmont {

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

} // namespace Quillmont
