#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/UpgradeValues.h"
#include "game/repair/TableItemHolder.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"
#include "game/stacks/TokenHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

class Worker;
struct PaperTransportToHolderStart;

/// The desk at which workers turn paper into cash or, as a binding desk, into boxes of white books.
/// It works only while its equipment is whole, its workers are in the mood and its first worker is seated.
class PaperToMoneyTable final : public Table, public BrokenItemTransporter, public BoxTransporter {
public:
    /// Raised by each desk as it starts.
    static Notification<Table&>& OnTableCreate();

    bool HasPaper() const { return paperHolder->HasPaper(); }
    void TableCanWork(bool whole);
    void WorkerState(bool isShow);
    /// Makes the paper and the equipment hop.
    void JumpTableObjects();
    /// Changes the wait between sheets, but not `convertingDelay`.
    void SetDeskDelay(float seconds) { convertDelay = Seconds(seconds); }
    void SetProfitData();

    /// The desk keeps no stack of broken items, so this raises an error.
    BrokenTableItemHolder& HolderOf(Kind<BrokenTableItemHolder>) override;
    void Transport(BrokenTableItemHolder& newHolder) override;
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *bookHolder; }
    void Transport(BoxHolder& targetHolder) override;

    std::vector<Ref<Worker>> worker; ///< At least one.
    Ref<TokenHolder> _tokenHolder;
    Ref<MakeToken> makeToken;
    std::vector<Ref<TableItemHolder>> _ItemHolders;
    Ref<BrokenTableItemHolderZoneSend> _brokenTableItemHolderZone; ///< May be absent.
    Ref<Object> profitPs;                                          ///< Shown during double income.
    Ref<Object> upgradeZoneView;

    bool isActiveFeverMode = false;
    bool isActive2XInComeMode = false;
    bool canWork = true;          ///< Its equipment is whole.
    bool moodStopped = false;     ///< Its workers' mood has run out.
    float convertingDelay = 0.5f; ///< Seconds per sheet at the desk's level.
    Wait convertDelay;            ///< The wait in force.
    int productionRate = 1;       ///< Tokens per sheet.

    // Only for a binding desk
    bool makeBook = false;
    Ref<BoxHolder> bookHolder;
    PaperToBoxData bookData;
    Ref<BoxHolderZoneSend> _boxHolderZone;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { StartRoutine(Initialize()); }

    Routine Initialize();
    void Register();
    void GetBackToSceneEarningToken();
    void CreateTokenAfterBacktoGame(int amount);
    void OnTokenTransported(const PaperTransportToHolderStart& arrival);
    bool IsManned() const;
    void LayToken(const CurrencyExchangeItem& worth);
    Routine MakeMoney();
    Routine MakeBooks();

    bool _converting = false;
    int _boundSheets = 0;
    Tween _hop;
};

} // namespace Quillmont
