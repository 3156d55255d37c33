#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Quillmont {

class BookShelf;
class Cashier;
class CustomerBase;

/// Sends customers into an office at a steady pace, up to a limit.
class CustomerManagerBase : public Component {
public:
    virtual bool CanMove() const { return false; }
    void Destroy(CustomerBase& customer);
    /// Makes the shelf one of the book store's, unless it is already.
    static void AddToShelfList(BookShelf& shelf);

    Ref<Object> customerSpawnPoint;
    Ref<Object> customerExitPoint;
    int createTime = 1; ///< Seconds between two looks at whether there is room.

protected:
    /// The spawn loop, which runs for as long as the spawner exists.
    virtual Routine Create() = 0;
    /// How many may be in the office at once.
    virtual int GetTotalCustomer() const = 0;
    virtual CustomerBase& Instantiate();

    bool HasRoom() const;
    static bool HasCashier();
    /// Any one of the office's.
    static Cashier& GetCashier();

private:
    void OnFirstFrame() override;
};

} // namespace Quillmont
