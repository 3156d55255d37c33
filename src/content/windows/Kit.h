#pragma once

#include <string>
#include <vector>

#include "content/windows/Theme.h"
#include "engine/ui/Ui.h"

namespace Quillmont {

struct WindowParts {
    RectTransform& panel; ///< The whole frame: the thing to scale or slide.
    Text& title;
    Button& close;
    RectTransform& body; ///< Inside the margins, below the ribbon.
};

struct ButtonParts {
    Button& button;
    Image& face;
    Image& icon; ///< Hidden if it was given no sprite.
    Text& label;
};

struct TileParts {
    Image& face;
    Image& icon;
};

struct RowParts {
    Image& face;
    Image& icon;
    Text& name;
    RectTransform& details; ///< Under the name, 46 high: for stars, a pill or a bar.
    LayoutGroup& actions;   ///< A row at the far end, for buttons of `Kit::kRowButton`.
};

struct StarsParts {
    LayoutGroup& row;
    std::vector<Ref<Object>> lit; ///< Each covers an empty star; they start hidden.
};

struct BarParts {
    Image& track;
    Image& fill; ///< Starts empty.
    Text& label;
};

struct LabelParts {
    Image& face;
    Text& label;
};

struct TabParts {
    Button& button;
    Object& selected; ///< Starts hidden.
    Text& label;
};

/// The pieces that every window and the HUD are assembled from. Lay them out for English: inside a window, or below
/// `SetMirroring(Mirroring::WithLanguage)`, they swap sides by themselves.
class Kit {
public:
    static constexpr float kWindowWidth = 504;
    static constexpr Vec2 kWindowTrim{28, 62}; ///< By how much a window's body is smaller than the window.
    static constexpr float kRowHeight = 113;
    static constexpr float kGap = 11;
    static constexpr Vec2 kRowButton{104, 80};

    /// Makes `root` a screen canvas, unless it is one, with a framed "panel" in its middle.
    static WindowParts AddWindow(Object& root, std::string title, float height, float width = kWindowWidth);
    static Text& AddRibbon(UiParent parent, const Place& place, std::string title);
    static Image& AddDimmer(UiParent parent, std::string name = "dimmer");
    static Image& AddPanel(UiParent parent, std::string name, const Place& place);
    /// A sunburst over a floor, to stand pictures on.
    static Image& AddStage(UiParent parent, std::string name, const Place& place);

    /// Makes any graphic a button that sinks and clicks.
    static Button& MakeButton(Graphic& face);
    /// Its icon, if any, stands before its label.
    static ButtonParts AddButton(UiParent parent, std::string name, const Place& place, std::string label,
                                 Tone tone = Tone::Green, Sprite icon = {});
    /// Its icon stands above its label; about `kRowButton` in size.
    static ButtonParts AddPriceButton(UiParent parent, std::string name, const Place& place, std::string price,
                                      Tone tone = Tone::Green, Sprite icon = Sprite("cash"));
    /// Only an icon, on a tone or else on a cream panel.
    static Button& AddIconButton(UiParent parent, std::string name, const Place& place, Sprite icon,
                                 std::optional<Tone> tone = {});
    static TabParts AddTab(UiParent parent, std::string name, const Place& place, std::string label);

    static TileParts AddTile(UiParent parent, std::string name, const Place& place, Sprite icon, Tone tone);
    /// A tile, a name with room under it, and room for `buttonCount` buttons. It is as wide as its parent.
    static RowParts AddListRow(UiParent parent, std::string name, Sprite icon, Tone tone, std::string title,
                               int buttonCount = 2);
    /// As high as `place`, from its start.
    static StarsParts AddStars(UiParent parent, std::string name, const Place& place, int count = 5);
    static BarParts AddBar(UiParent parent, std::string name, const Place& place, Tone tone = Tone::Yellow);
    /// A dark capsule with a short text, such as a level or a timer.
    static LabelParts AddPill(UiParent parent, std::string name, const Place& place, std::string text);
    /// A red dot on the parent's top corner.
    static LabelParts AddBadge(UiParent parent, std::string text = "!");

    /// About 84 by 44.
    static Toggle& AddToggle(UiParent parent, std::string name, const Place& place);
    /// About 44 high.
    static Slider& AddSlider(UiParent parent, std::string name, const Place& place, Tone tone = Tone::Green);
    static TextField& AddField(UiParent parent, std::string name, const Place& place, std::string placeholder = {});

    /// On a screen canvas of its own, behind all others.
    static Joystick& AddJoystick(Object& parent);
    static EdgeMarker& AddEdgeMarker(Object& target, Sprite icon);
    /// The edge marker of where the player is to go next: it stands out from the others, and covers them.
    static EdgeMarker& AddGoalMarker(Object& target);
};

} // namespace Quillmont
