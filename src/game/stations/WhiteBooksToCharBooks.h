#pragma once

#include "game/stations/BoxMakingTable.h"

namespace Quillmont {

struct BoxTransportToHolderStart;

/// A genre desk: its character writes each box of white books into a box of one genre.
class WhiteBooksToCharBooks final : public BoxMakingTable {
public:
    void Transport(BoxHolder& targetHolder) override;

    Ref<BoxHolderZoneReceive> _WhiteBookHolderZone;
    Ref<BoxHolder> whiteBookHolder;
    BookTypeOffice1 _outputBookType = BookTypeOffice1::ScienceBook;
    Ref<Object> lastWhiteBookPoint; ///< Where a box lies while it is written.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnBoxSent(const BoxTransportToHolderStart& transport);
    Routine Convert() override;
};

} // namespace Quillmont
