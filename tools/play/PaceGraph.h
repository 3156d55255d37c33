#pragma once

#include <filesystem>
#include <span>

#include "play/bot/Bot.h"

namespace Quillmont {

/// Draws a bot's play as a picture: the company's revenue, the cash in hand and the missions ended, each in its own
/// band over the same minutes, with a line where it came into each office. Every band is scaled to its own highest
/// value, which is written at its top left; the minutes are written under the bands.
void DrawPaceGraph(std::span<const Bot::Sample> trace, std::span<const Bot::Arrival> arrivals,
                   const std::filesystem::path& file);

} // namespace Quillmont
