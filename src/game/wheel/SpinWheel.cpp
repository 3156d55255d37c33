/*
 * Builds a prize wheel from its list of pieces, then picks a prize by weight and turns the disc
 * until that piece stands at the top. The first frame settles the chances, derives the angles,
 * draws the pieces and sums the weights, once and in that order, so a later change to a chance
 * does not reach the pick. Each spin chooses the piece first and works out the end angle from it;
 * the tween then only plays the result, feeding the angle to the tick logic and finally calling
 * the end handler.
 */
#include "game/wheel/SpinWheel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/localization/LocalizationComponents.h"
#include "game/sound/AudioManager.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont::SpinWheelSpace {
namespace {

// With 12 pieces, half a piece is 15 degrees, so the pointer stops within 11.25 degrees of a
// centre, clear of the dividing lines.
constexpr float kPaddingShare = 0.75f; ///< The outer quarter of each half-piece is never a landing point.

void Turn(Object& object, float degrees) {
    object.SetLocalEuler({0, 0, degrees});
}

} // namespace

// Index and _weight are not read from the data; CalculateWeightsAndIndices fills them in.
WheelPiece::WheelPiece(const Data& data)
    : rewardType(EnumNamed<RewardsType>(data.Get<std::string>("rewardType"))),
      rewardID(EnumNamed<RewardsID>(data.Get<std::string>("rewardID"))),
      Icon(data.Get<std::string>("icon")),
      Label(data.Get<std::string>("label", "")),
      Amount(data.Get<int>("amount", 0)),
      Chance(data.Get<float>("chance", 100)) {}

void SpinWheel::OnFirstFrame() {
    if (!SetChances()) return;
    pieceAngle = float(360 / int(wheelPieces.size()));
    halfPieceAngle = pieceAngle / 2;
    halfPieceAngleWithPaddings = kPaddingShare * halfPieceAngle;
    DrawPieces();
    CalculateWeightsAndIndices();
    if (audioSource) {
        audioSource->volume = volume;
        audioSource->pitch = pitch;
    }
}

bool SpinWheel::SetChances() {
    const int freeSpins = Store::GetInt(kFreeSpinKey);
    // Piece numbers count from zero, so landing on piece 5 takes at least six pieces. With all
    // other chances at zero, the ordinary weighted pick can be used unchanged.
    const auto only = [this](int piece) {
        if (int(wheelPieces.size()) <= piece) {
            Errors::Report(fmt::format("The wheel has {} pieces, too few for a free spin onto piece {}",
                                       wheelPieces.size(), piece));
            return false;
        }
        for (WheelPiece& each : wheelPieces) each.Chance = 0;
        wheelPieces[size_t(piece)].Chance = 100;
        return true;
    };
    switch (freeSpins) {
        case 0: return only(kFirstFreePiece);
        case 1: return only(kSecondFreePiece);
        case 2:
            // The third spin gives every piece the same odds, whatever its data says; from then on
            // the configured chances apply.
            for (WheelPiece& each : wheelPieces) each.Chance = 100;
            return true;
        default: return true;
    }
}

void SpinWheel::DrawPieces() {
    const int count = int(wheelPieces.size());
    // Equal limits would divide by zero, so they give the largest size. With limits 2 and 12,
    // seven pieces give 0.5, halfway between the two sizes.
    const float t = piecesMax == piecesMin ? 0 : Clamp01(float(count - piecesMin) / float(piecesMax - piecesMin));
    const Vec2 size = pieceMinSize + (pieceMaxSize - pieceMinSize) * (1 - t);
    for (int i = 0; i < count; ++i) {
        const WheelPiece& piece = wheelPieces[size_t(i)];
        Object& copy = Instantiate(wheelPieceTemplate, wheelPiecesParent);
        Object& body = copy.Child(0);
        body.Get<RectTransform>().SetSize(size);
        UIExtension::SetImage(body.Child(2), piece.Icon);
        // A localized label takes the text as an ID to look up; a plain one shows it as it is.
        if (const auto label = body.Child(0).Find<LocalizationTextMeshProComponent>()) {
            label->ChangeID(piece.Label);
        } else {
            UIExtension::SetText(body.Child(0), piece.Label);
        }
        UIExtension::SetText(body.Child(1), float(piece.Amount));
        body.Child(1).SetActive(piece.Amount != 0);
        body.Child(0).SetActive(!piece.Label.empty());
        Turn(body, -pieceAngle * float(i));
        if (sliceTemplate) {
            // Filled clockwise from the top, so turned back by half a piece to be centred on it.
            Object& copied = Instantiate(sliceTemplate, slicesParent);
            Image& slice = *copied.FindInChildren<Image>();
            slice.SetFill(pieceAngle / 360);
            if (!pieceColours.empty()) slice.color = pieceColours[size_t(i) % pieceColours.size()];
            Turn(copied, halfPieceAngle - pieceAngle * float(i));
        }
        // Half a piece beyond the centre puts the line on the border with the next piece.
        Turn(Instantiate(lineTemplate, linesParent), -(halfPieceAngle + pieceAngle * float(i)));
    }
}

void SpinWheel::CalculateWeightsAndIndices() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (size_t i = 0; i < wheelPieces.size(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        accumulatedWeight += piece.Chance;
        // Running totals: chances 100, 0, 50 give 100, 100, 150. A draw of 120 passes the first
        // two and picks the third.
        piece._weight = accumulatedWeight;
        piece.Index = int(i);
        if (piece.Chance > 0) nonZeroChancesIndices.push_back(int(i));
    }
    if (nonZeroChancesIndices.empty()) Errors::Report("You can't set all pieces chance to zero");
}

int SpinWheel::GetRandomPieceIndex() {
    const double r = double(Random::Value()) * accumulatedWeight;
    for (const WheelPiece& piece : wheelPieces) {
        if (r <= piece._weight) return piece.Index;
    }
    return 0;
}

void SpinWheel::Spin() {
    if (_isSpinning || wheelPieces.empty()) return;
    _isSpinning = true;
    if (OnSpinStart) OnSpinStart();

    _picked = GetRandomPieceIndex();
    // A draw of exactly 0 matches a leading piece of zero chance, whose total is also 0, so the
    // pick is repeated among the pieces that can win.
    if (wheelPieces[size_t(_picked)].Chance <= 0 && !nonZeroChancesIndices.empty()) {
        _picked = Random::Pick(nonZeroChancesIndices);
    }
    const float p = halfPieceAngleWithPaddings;
    const float centre = -pieceAngle * float(_picked);
    const float landing = Random::Range(std::fmod(centre + p, 360.0f), std::fmod(centre - p, 360.0f));
    // The duration adds whole turns, 5760 degrees for 8 seconds, which leave the landing place
    // unchanged. Piece 2 of 12 is drawn at -60, so the wheel must end near +60 to bring it to the
    // top.
    _targetAngle = -(landing + float(spinDuration * 720));

    _previousTick = _angle;
    _indicator = false;
    Tween::Value(*this, _angle, _targetAngle, float(spinDuration), [this](float angle) { Turned(angle); })
        .Ease(Ease::InOutQuart)
        .OnComplete(*this, [this] { Landed(); });
}

void SpinWheel::Turned(float angle) {
    // Compares with the angle of the previous call, as _angle is updated below. Every second
    // half-piece crossed ticks, and one call gives at most one tick.
    if (std::abs(_previousTick - _angle) >= halfPieceAngle) {
        if (_indicator) {
            if (audioSource && tickAudioClip) audioSource->PlayOneShot(tickAudioClip);
            AudioManager::Vibrate();
        }
        _previousTick = _angle;
        _indicator = !_indicator;
    }
    _angle = angle;
    if (wheelCircle) Turn(*wheelCircle, std::fmod(angle, 360.0f));
}

void SpinWheel::Landed() {
    _isSpinning = false;
    // Both handlers serve one spin only and must be set again for the next. Emptying them before
    // the call lets the end handler install new ones or start another spin.
    const auto end = std::exchange(OnSpinEnd, {});
    OnSpinStart = {};
    if (end) end(Picked());
}

} // namespace Quillmont::SpinWheelSpace
