#pragma once

#include "game/kernel/messages/Message.h"

// The player and his control.
namespace Quillmont {

/// An office started; the player gets control 0.2 s later.
struct PlayerSpawn final : Message<PlayerSpawn> {
    void Execute() override;
};

/// Hands the player back to the joystick.
struct EnablePlayerInput final : Message<EnablePlayerInput> {
    void Execute() override;
};

/// Takes the joystick away from the player.
struct DisablePlayerInput final : Message<DisablePlayerInput> {
    void Execute() override;
};

/// The player is to walk, by himself, to a numbered onboarding target.
struct PlayerMoveTowardTargetEvent final : Message<PlayerMoveTowardTargetEvent> {
    int targetIndex = 0;
};

/// The player touched a cash token.
struct PlayerTokenCollision final : Message<PlayerTokenCollision> { // Waits for a listener.
    Ref<PlayerMovementController> player;
    Ref<TokenInstance> token;
};

/// The player touched a gem token.
struct PlayerTokenCollision_Gem final : Message<PlayerTokenCollision_Gem> { // Waits for a listener.
    Ref<PlayerMovementController> player;
    Ref<TokenInstance_Gem> token;
};

/// The player put a sheet onto a stack.
struct PlayerTransportingPaper final : Message<PlayerTransportingPaper> {
    HolderName toHolder{};
    int PaperLvl = 0;
};

/// The player put a box onto a stack.
struct PlayerTransportingBox final : Message<PlayerTransportingBox> {
    BookTypeOffice1 bookType{};
};

/// The player put a white book onto the desk that turns it into this genre.
struct PlayerTransportingRawBook final : Message<PlayerTransportingRawBook> {
    BookTypeOffice1 bookType{};
};

/// The player put a book onto a stack.
struct PlayerTransportingBook final : Message<PlayerTransportingBook> {
    BookTypeOffice1 bookType{};
};

/// The player put a book onto a shelf of the store.
struct PlayerTransportingBookToShelfOffice2 final : Message<PlayerTransportingBookToShelfOffice2> {
    BookTypeOffice1 bookType{};
};

/// The player put a book into a storage of the store.
struct PlayerTransportingBookToStorageOffice2 final : Message<PlayerTransportingBookToStorageOffice2> {
    BookTypeOffice1 bookType{};
};

} // namespace Quillmont
