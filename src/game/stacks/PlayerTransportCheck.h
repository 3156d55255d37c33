#pragma once

#include "game/Quillmont.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Quillmont {

/// The hold-to-take gauge: items move to or from the player only once he has lingered in a zone. The stacks below the
/// object that has it are the player's.
class PlayerTransportCheck final : public Component {
public:
    /// `stopped` tells whether the player stands still, which fills the gauge ten times as fast.
    void Initialize(std::function<bool()> stopped);

    /// Whether the gauge has filled; starts it if not.
    bool Passes();
    void StartTransportCheck();
    void StopTransportationCheck();

    float transportCheck = 0; ///< Full above 1.
    bool isChecking = false;  ///< Stays set once it has filled.
    Ref<Image> transportationImg;
    Ref<CanvasGroup> canvasGroup; ///< On a canvas that faces the camera.

private:
    Routine CheckRoutine();
    void ShowGauge(bool shown);

    std::function<bool()> _stopped;
    RoutineHandle _checkRoutine;
};

} // namespace Quillmont
