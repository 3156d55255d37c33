#pragma once

#include "game/stacks/BoxHolder.h"
#include "game/stations/Table.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

/// The stored number of boxes of each genre in the racks, from which they are refilled at the next start.
namespace StorageCounters {
inline constexpr BookTypeOffice1 kGenres[] = {BookTypeOffice1::ScienceBook, BookTypeOffice1::MagicBook,
                                              BookTypeOffice1::MusicBook, BookTypeOffice1::ComicBook};
int Get(BookTypeOffice1 genre);
void Set(BookTypeOffice1 genre, int count);
/// Boxes of any other kind are not counted.
void Add(BookTypeOffice1 kind, int change);
} // namespace StorageCounters

/// One rack of the storage. It hands its boxes to trucks.
class BoxStorage final : public Table, public BoxTransporter {
public:
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_boxHolder; }
    void Transport(BoxHolder& newHolder) override;
    /// Puts back a box that was there when the game was left.
    void Creat(BookTypeOffice1 genre);
    bool IsFullStorage() const { return _boxHolder->Room() <= 0; }

    Ref<BoxHolder> _boxHolder;

private:
    void OnEnabled() override;
};

/// The sign that tells how full the storage is.
class StorageView final : public Component {
public:
    void SetView(bool isActive) { Self().SetActive(isActive); }
    /// Also reports the fill to the home page.
    void UpdateView(int total, int current);
    void ShowFill(int total, int current);

    Ref<Text> AmountTxt;
    Ref<Image> progress;
};

} // namespace Quillmont
