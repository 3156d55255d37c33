/*
 * Sets up the quest manager with its lists and chests, the side quest banner on the HUD, the
 * camera rig for looking at a side quest, and the places of side quests in this office. The banner
 * hangs on the record's main panel and sends its tick to the to-do button, so both must be built
 * before BuildQuests runs.
 */
#include "content/scenes/office/Quests.h"

#include "content/scenes/office/MissionList.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/render/Camera.h"
#include "game/hud/MainPanel.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SideQuest.h"

namespace Quillmont {
namespace {

/// Below the mission bar and its hint, in the middle of the screen's top.
const Place kBannerPlace = Place::Top(4, 148, 300, 58);
constexpr ShapeStyle kDescBack{.face = {1, 1, 1, 1}, .radius = 14};
constexpr int kLookPriority = 20;

SideQuest& AddBanner(MainPanel& panel) {
    const Theme& theme = Theme::Get();
    Image& card = Kit::AddPanel(panel, "sideQuest", kBannerPlace);
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    auto& banner = card.Self().Add<SideQuest>();
    card.Self().Add<MarkerObstacle>();
    Kit::MakeButton(card).onClickAuthored.Add(banner, &SideQuest::OpenQuest);
    banner.descBack = AddShape(card, "back", Place::Fill(4, 4, 4, 4), kDescBack);
    // Keeps the back's starting colour, so that it can be restored after a change.
    banner.defaultColor = kDescBack.face;
    const TileParts tile = Kit::AddTile(card, "tile", Place::Left(6, 0, 48, 48), Sprite("star"), Tone::Violet);
    banner.icon = tile.icon;
    // The insets clear the neighbours: the tile ends at 6 + 48 = 54, and the text starts at 62. On
    // the right the tick takes 8 + 32 = 40 of the 44 left free.
    banner.desc = AddLocalizedText(card, "description", Place::Fill(62, 4, 44, 4), {}, theme.body.Sized(19));
    banner.doneObj = AddImage(card, "tick", Place::Right(8, 0, 32, 32), Sprite("check"));
    banner.doneObj->fillMethod = FillMethod::Clockwise;
    // The tick of a finished side quest flies into the to-do list, where its reward waits.
    banner.doneTarget = panel.QuestButton;
    card.Self().Hide();
    return banner;
}

CameraRig& AddLook(Object& root) {
    // Hidden from the start, with its priority set before it is first shown.
    auto& rig = root.AddChild("sideQuestLook").Hide().Add<CameraRig>();
    rig.priority = kLookPriority;
    return rig;
}

} // namespace

void BuildQuests(OfficeScene& scene) {
    QuestCatalogue& catalogue = QuestCatalogue::Load();
    Object& object = scene.root.AddChild("quests");
    auto& quests = object.Add<QuestManager>();
    for (size_t i = 0; i < catalogue.lists.size(); ++i) {
        // These are pointers into the catalogue, so its lists and chests must stay in place while
        // the manager lives. Both are read with the same index, which calls for at least as many
        // chests as lists.
        quests.officeQuestList[i] = &catalogue.lists[i];
        quests.questChestData.push_back(&catalogue.chests[i]);
    }
    SideQuest& banner = AddBanner(*scene.model.mainPanel);
    banner._cameraBlender = AddLook(object);
    quests._sideQuest = banner;
    Object& points = object.AddChild("points");
    // Only the offices that offer side quests have places for them.
    const Data places = Data::Load("data/Quests.json")["sideQuestPoints"];
    // Everything else is wired by now, and an office without an entry just keeps an empty
    // pointList. A step added below this line would be skipped in such an office.
    if (!places.Has(scene.layout.Key())) return;
    for (const auto& [name, point] : places[scene.layout.Key()].Members()) {
        // The member's name is the quest's id, so it must match a QuestID; its value is a [name,
        // kind] pair, as in the missions.
        const QuestID id = EnumNamed<QuestID>(name);
        quests.pointList.push_back({.Point = points.AddChild(name, PlaceOf(scene.layout, point)), .Id = id});
    }
}

} // namespace Quillmont
