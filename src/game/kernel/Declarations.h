// The classes that records, factories and messages name. Only declaring them keeps the kernel free of the features.
#pragma once

#include "game/Quillmont.h"

namespace Engine {
class CameraRig;
} // namespace Engine

namespace Corvex {
class ParticleFlow;
} // namespace Corvex

namespace Quillmont {

// Kernel
class OfficeManager;
class Revenue;
struct BossRewardSo;
struct OfficeInformation;
struct ScooterData;

// The player, stacks and items
class BookHolder;
class BookInstance;
class BoxHolder;
class BoxInstance;
class FileHolder;
class FileInstance;
class PaperHolder;
class PaperInstance;
class PaperPoolSO;
class PlayerMovementController;
class TableItemHolder;
class TokenInstance;
class TokenInstance_Gem;
class TokenPoolSO;
class TokenPoolSO_Gem;
class Zone;

// Stations
class BoxDeliverySystem;
class BoxToMoneyDelieryTable;
class Cashier;
class ExchangeMachine;
class PaperToBoxTable;
class PaperToFileTable;
class PaperToMoneyTable;
class Printer;
class PrinterTable;
class StorageManager;
class Table;
class Truck;
class Unlockzone;
class VendingMachine;
class VendingMachine_Gem;
class WhiteBooksToCharBooks;

// The book store
class BookShelf;
class BookStorage;
class StorageManager_Office2;
struct ShelfAreaUpgradeSo;

// Staff and customers
class BookStorageToShelfHelper;
class BoxZoneHelper;
class CustomerBase;
class CustomerManagerBase;
class HRRoom;
class StorageHelper;
class TruckToStorageHelper;
struct CustomerSkinSo;

// Upgrades and boosters
class BoosterController;
class BoosterZoneObject;
class UpgradeSystem;

// HUD and services
class AdBreakInController;
class ExchangeManager;
class FeedBackManager;
class LeaderBoardManager;
class LockerRoomManager;
class MainPanel;
class ShopManager;

// Missions, quests and the boss
class BossController;
class GuideLineController;
struct MissionModel;
class QuestDeffination;
struct TutorialModel;

// Customisation
class CustomManager;
class EnvironmentItem;
class JoyroomtItem;
class JoyRoomManager;
class JoyRoomTutorial;
class MoodController;
class MoodStatus;
class SkinItem;
struct SkinPack;

} // namespace Quillmont
