// Rings on the floor that open an upgrade window for as long as one stands in them.
#pragma once

#include "game/stacks/Zone.h"
#include "packages/windows/WindowType.h"

namespace Quillmont {

/// Opens its window, unless another is showing, when a body that can be upgraded enters; closes it when that leaves.
class DialogZone : public Zone {
public:
    /// If set, has the view while the visitor stays, even with the window closed.
    Ref<Object> camera;

protected:
    enum class Visitors { AnyUpgradable, PlayerOnly };

    DialogZone(WindowType kind, Visitors visitors) : _kind(kind), _visitors(visitors) {}

    virtual void ShowDialog() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Serves(const Object& visitor) const;

    WindowType _kind;
    Visitors _visitors;
};

class UpgradeZone final : public DialogZone {
public:
    UpgradeZone() : DialogZone(WindowType::UpgradePlayer, Visitors::AnyUpgradable) {}

private:
    void ShowDialog() override;
};

class HelperUpgradeZone final : public DialogZone {
public:
    HelperUpgradeZone() : DialogZone(WindowType::HelperUpgrade, Visitors::PlayerOnly) {}

private:
    void ShowDialog() override;
};

class ManagerUpgradeZone final : public DialogZone {
public:
    ManagerUpgradeZone() : DialogZone(WindowType::ManagerUpgrade, Visitors::PlayerOnly) {}

private:
    void ShowDialog() override;
};

class SupplyUpgradeZone final : public DialogZone {
public:
    SupplyUpgradeZone() : DialogZone(WindowType::SupplyUpgrade, Visitors::AnyUpgradable) {}

private:
    void ShowDialog() override;
};

} // namespace Quillmont
