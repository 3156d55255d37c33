// The models that a station can be upgraded through, and the ring on the floor that sells the next one.
#pragma once

#include <vector>

#include "game/kernel/Declarations.h"
#include "game/kernel/MissionID.h"
#include "game/stacks/Zone.h"
#include "game/upgrades/UpgradeFactors.h"
#include "packages/windows/WindowType.h"

namespace Engine {
class Image;
}

namespace Quillmont {

class BaseUpgradableItemsList;

/// The part of an upgrade popup that is told which station it sells for, right after it has opened.
class IStationUpgradeSeller {
public:
    virtual ~IStationUpgradeSeller() = default;
    virtual void Bind(BaseUpgradableItemsList& list) = 0;
};

/// Keeps a station's saved level, shows that level's model and applies its values. It sits on the station's ring.
class BaseUpgradableItemsList : public Component, public ContactListener {
public:
    /// The inventory id that the station was bought as.
    virtual const std::string& StationId() const = 0;

    bool IsMaxed() const { return currentIndex + 1 >= int(itemesList.size()); }
    UpgradableItemData& ModelAt(int index) const { return *itemesList.at(size_t(index)); }
    template <class Factors>
    Factors& FactorsAt(int index) const {
        return ModelAt(index).Self().Get<Factors>();
    }

    /// Moves on to the next model, saves that, and closes the popup. The caller has taken the payment.
    void Upgrade();
    /// Lends the station its top model and that model's values, or gives it back its own. The ring is away meanwhile.
    void ShowTopModel(bool show);
    bool ShowsTopModel() const { return _showsTopModel; }

    int currentIndex = 0;
    std::vector<Ref<UpgradableItemData>> itemesList; ///< By level; all hidden but the one in use.
    Ref<Object> canvas;                              ///< The ring's visible part.
    Ref<Image> filler;

protected:
    BaseUpgradableItemsList(WindowType popup, MissionID mission) : _popup(popup), _mission(mission) {}

    /// Gives the station the values of that model.
    virtual void Apply(int index) = 0;
    void ShowZone() { SetZoneShown(!IsMaxed()); }

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    Object& UseModel();
    void RefreshZone();
    void SetZoneShown(bool shown);
    void OpenPopup();

    const WindowType _popup;
    const MissionID _mission; ///< Once it is done, the ring is there from the start.
    bool _IsEnter = false;
    bool _showsTopModel = false;
};

/// The list of either kind of desk.
class DeskModelList : public BaseUpgradableItemsList {
public:
    const std::string& StationId() const override;

    Ref<PaperToMoneyTable> table;

protected:
    explicit DeskModelList(WindowType popup) : BaseUpgradableItemsList(popup, MissionID::UpgradeDesk) {}

private:
    void OnEnabled() override;
    void Apply(int index) override;
};

class UpgradableDeskList final : public DeskModelList {
public:
    UpgradableDeskList() : DeskModelList(WindowType::DeskSetupUpgradePopup) {}
};

class UpgradableFourDeskList final : public DeskModelList {
public:
    UpgradableFourDeskList() : DeskModelList(WindowType::FourDeskSetupUpgradePopup) {}
};

/// The rings of machines all appear with the first printer's.
class MachineModelList : public BaseUpgradableItemsList {
protected:
    explicit MachineModelList(WindowType popup) : BaseUpgradableItemsList(popup, MissionID::UpgradePrinter1) {}

private:
    void OnEnabled() override;
};

class UpgradablePrinterList final : public MachineModelList {
public:
    UpgradablePrinterList() : MachineModelList(WindowType::PrinterUpgradePopup) {}
    const std::string& StationId() const override;

    Ref<Printer> printer;
    Ref<PaperHolder> paperHolder; ///< Of the printer's table.

private:
    void Apply(int index) override;
};

class UpgradableBindingMachineList final : public MachineModelList {
public:
    UpgradableBindingMachineList() : MachineModelList(WindowType::BindingMechinePopup) {}
    const std::string& StationId() const override;

    Ref<PaperToBoxTable> table;

private:
    void Apply(int index) override;
};

} // namespace Quillmont
