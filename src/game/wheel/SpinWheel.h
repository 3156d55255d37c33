// The prize wheel itself: its pieces, the weighted pick and the turn.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Quillmont.h"
#include "packages/utility/NamedEnum.h"

namespace Engine {
class AudioSource;
class Data;
} // namespace Engine

namespace Quillmont::SpinWheelSpace {

/// The store's count of the currency prizes that the player has had from the wheel. The first two spins are free.
inline constexpr const char* kFreeSpinKey = "FreeSpin";

NAMED_ENUM(RewardsType, Currency, booster)
NAMED_ENUM(RewardsID, Money, Gem, SkipIt, Fever2x, Skate)

/// One prize of the wheel.
struct WheelPiece {
    using RewardsType = SpinWheelSpace::RewardsType;
    using RewardsID = SpinWheelSpace::RewardsID;

    WheelPiece() = default;
    explicit WheelPiece(const Data& data);

    RewardsType rewardType = RewardsType::Currency;
    RewardsID rewardID = RewardsID::Money;
    Sprite Icon;
    std::string Label; ///< Empty hides the label.
    int Amount = 0;    ///< Currency; 0 hides the amount.
    float Chance = 100;
    int Index = 0;
    double _weight = 0; ///< The chances up to and including this piece.
};

/// Draws its pieces from one template when it starts, picks one by weight, and turns to it for `spinDuration`
/// seconds, ticking once for each piece that passes the pointer.
class SpinWheel final : public Component {
public:
    /// The free spins land on these pieces; both must be currency, since only currency counts as a spin.
    static constexpr int kFirstFreePiece = 5;
    static constexpr int kSecondFreePiece = 2;
    static constexpr int kFewestPieces = 6;

    /// The pick is made here, so the prize is known from the moment the wheel starts to turn. Ignored while turning.
    void Spin();
    bool IsSpinning() const { return _isSpinning; }
    /// The piece that the running or last spin lands on.
    const WheelPiece& Picked() const { return wheelPieces.at(size_t(_picked)); }
    float PieceAngle() const { return pieceAngle; }
    /// Where the wheel will stand when the spin ends, in degrees; it turns clockwise, towards more negative angles.
    float TargetAngle() const { return _targetAngle; }

    std::function<void()> OnSpinStart;
    std::function<void(const WheelPiece&)> OnSpinEnd;

    Template lineTemplate;
    Ref<Object> linesParent;
    /// A piece: its first child holds the label, the amount and the icon.
    Template wheelPieceTemplate;
    Ref<Object> wheelPiecesParent;
    /// A wedge of the disc, an image that the wheel fills by a piece's share and tints from `pieceColours` in turn.
    Template sliceTemplate;
    Ref<Object> slicesParent;
    std::vector<Color> pieceColours;
    Ref<Object> wheelCircle; ///< The part that turns.
    Ref<AudioSource> audioSource;
    AudioClip tickAudioClip;
    float volume = 0.5f;
    float pitch = 1;
    int spinDuration = 8; ///< Seconds; also the number of double turns.
    std::vector<WheelPiece> wheelPieces;
    Vec2 pieceMinSize{81, 146}; ///< For the most pieces.
    Vec2 pieceMaxSize{144, 213};
    int piecesMin = 2;
    int piecesMax = 12;
    Ref<Object> rewardPoint; ///< Where the icons of a prize start.

private:
    void OnFirstFrame() override;
    /// Makes the free spins land on their pieces; false if the wheel has too few for that.
    bool SetChances();
    void DrawPieces();
    void CalculateWeightsAndIndices();
    int GetRandomPieceIndex();
    void Turned(float angle);
    void Landed();

    bool _isSpinning = false;
    float pieceAngle = 0, halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;
    double accumulatedWeight = 0;
    std::vector<int> nonZeroChancesIndices;
    int _picked = 0;
    float _targetAngle = 0;
    float _angle = 0; ///< The wheel's turn just now, through any number of turns.
    float _previousTick = 0;
    bool _indicator = false;
};

} // namespace Quillmont::SpinWheelSpace
