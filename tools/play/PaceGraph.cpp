/*
 * Plots a bot's samples and arrivals and saves them as a PNG, using a small software canvas. One
 * scale turns seconds into pixels for all three bands. Each band is painted from back to front:
 * ground, time grid, curve, arrival lines, label. Scene names and minutes go into the margins
 * afterwards. All drawing ends in Canvas::Dot, which clips, so shapes may cross the picture's
 * edge.
 */
#include "play/PaceGraph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/platform/Bitmap.h"

namespace Quillmont {
namespace {

using Engine::Bitmap;
using Pixel = glm::ivec4;

constexpr glm::ivec2 kSize{1600, 1000};
constexpr int kLeft = 40, kRight = 30, kTop = 30, kBottom = 60, kGap = 40;
constexpr int kGlyphScale = 3;
constexpr double kMinute = 60;

constexpr Pixel kPaper{255, 255, 255, 255};
constexpr Pixel kBand{246, 246, 242, 255};
constexpr Pixel kTenMinutes{225, 225, 220, 255};
constexpr Pixel kHour{180, 180, 175, 255};
constexpr Pixel kInk{40, 40, 40, 255};
constexpr Pixel kArrival{200, 40, 40, 255};
constexpr Pixel kRevenue{40, 90, 200, 255};
constexpr Pixel kCash{30, 150, 60, 255};
constexpr Pixel kMissions{230, 130, 20, 255};

/// Three columns by five rows, the top row first, the left column in the highest bit.
struct Glyph {
    char letter;
    std::array<uint8_t, 5> rows;
};

// Write leaves a blank for a letter that is not listed, so a label with a new letter needs an
// entry here. There are only digits and capitals.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'C', {7, 4, 4, 4, 7}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'K', {5, 6, 4, 6, 5}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {7, 5, 5, 5, 7}},
    {'P', {7, 5, 7, 4, 4}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'U', {5, 5, 5, 5, 7}},
    {'V', {5, 5, 5, 5, 2}},
};

// Owns the picture while it is drawn. Coordinates start at the top left, and later strokes replace
// earlier ones without blending.
class Canvas {
public:
    Canvas() : _bitmap(Bitmap::Filled(kSize, kPaper)) {}

    void Dot(int x, int y, Pixel pixel) {
        if (x < 0 || y < 0 || x >= kSize.x || y >= kSize.y) return;
        // Rows lie one after another, so the pixel at (2, 1) starts 1602 pixels in, times the
        // channels.
        const size_t at = (size_t(y) * kSize.x + x) * Bitmap::kChannels;
        for (int channel = 0; channel < Bitmap::kChannels; ++channel)
            _bitmap.rgba[at + channel] = uint8_t(pixel[channel]);
    }

    // Right and bottom are left out, so the width is right minus left, and an empty or reversed
    // box draws nothing.
    void Box(int left, int top, int right, int bottom, Pixel pixel) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) Dot(x, y, pixel);
        }
    }

    /// A line three pixels thick.
    void Line(glm::vec2 from, glm::vec2 to, Pixel pixel) {
        // One step for each pixel of the longer side leaves no gaps: from (0, 0) to (10, 4) takes
        // 10 steps. At least one step keeps the division below from being by zero when both ends
        // are the same point.
        const int steps = std::max(1, int(std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)))));
        for (int step = 0; step <= steps; ++step) {
            const glm::vec2 at = glm::mix(from, to, float(step) / steps);
            Box(int(at.x) - 1, int(at.y) - 1, int(at.x) + 2, int(at.y) + 2, pixel);
        }
    }

    void Write(int left, int top, std::string_view text, Pixel pixel) {
        for (const char letter : text) {
            const auto glyph = std::ranges::find(kGlyphs, letter, &Glyph::letter);
            // For an unknown letter the loop never starts, but the cursor still moves on.
            for (int row = 0; glyph != std::end(kGlyphs) && row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Column 0 reads the bit worth 4, so a row of 6, binary 110, fills the left
                    // and middle columns.
                    if (!(glyph->rows[row] >> (2 - column) & 1)) continue;
                    const int x = left + column * kGlyphScale, y = top + row * kGlyphScale;
                    Box(x, y, x + kGlyphScale, y + kGlyphScale, pixel);
                }
            }
            // Three columns of glyph and one of space: 12 pixels a letter.
            left += 4 * kGlyphScale;
        }
    }

    const Bitmap& Picture() const { return _bitmap; }

private:
    Bitmap _bitmap;
};

/// 1234 as it stands, 12345 and more in thousands.
std::string Amount(int value) {
    // The division drops the remainder, so 12999 is written as 12K.
    return value < 10'000 ? std::to_string(value) : std::to_string(value / 1000) + "K";
}

} // namespace

void DrawPaceGraph(std::span<const Bot::Sample> trace, std::span<const Bot::Arrival> arrivals,
                   const std::filesystem::path& file) {
    Canvas canvas;
    // The last sample sets the length, so the trace must be in order of time. The minimum of one
    // minute keeps the scale from dividing by zero.
    const double length = trace.empty() ? kMinute : std::max(kMinute, trace.back().at);
    const int width = kSize.x - kLeft - kRight;
    // 830 pixels are left for three bands of 276, with tops at 30, 346 and 662; the last ends at
    // 938, just above the bottom margin.
    const int bandHeight = (kSize.y - kTop - kBottom - 2 * kGap) / 3;
    // The bands span 1530 pixels, so in a run of 1800 seconds, second 600 falls at 40 + 510 = 550.
    const auto x = [&](double seconds) { return float(kLeft + seconds / length * width); };

    struct Series {
        const char* name;
        Pixel pixel;
        std::function<int(const Bot::Sample&)> value;
    };
    // The order matters: the loop below draws the band with index 2 in steps.
    const Series bands[] = {
        {"REVENUE", kRevenue, [](const Bot::Sample& sample) { return sample.revenue; }},
        {"CASH", kCash, [](const Bot::Sample& sample) { return sample.cash; }},
        {"MISSIONS", kMissions, [](const Bot::Sample& sample) { return sample.missions; }},
    };
    for (int band = 0; band < 3; ++band) {
        const Series& series = bands[band];
        const int top = kTop + band * (bandHeight + kGap), bottom = top + bandHeight;
        canvas.Box(kLeft, top, kLeft + width, bottom, kBand);
        // Minute 0 is the band's own left edge and gets no line. Full hours get a darker line, two
        // pixels wide.
        for (int minute = 10; minute * kMinute < length; minute += 10) {
            const int at = int(x(minute * kMinute));
            canvas.Box(at, top, at + (minute % 60 ? 1 : 2), bottom, minute % 60 ? kTenMinutes : kHour);
        }
        // Starting from 1 avoids a division by zero when there are no samples or all values are 0.
        int highest = 1;
        for (const Bot::Sample& sample : trace) highest = std::max(highest, series.value(sample));
        // The highest value stays 30 pixels below the band's top. The label takes rows 8 to 22, so
        // the curve passes under it.
        const auto y = [&](int value) { return float(bottom - double(value) / highest * (bandHeight - 30)); };
        // It takes two samples to make a line; with fewer, the band stays without a curve.
        for (size_t i = 1; i < trace.size(); ++i) {
            // Missions count in steps; cash and revenue run between their samples.
            const float fromY = y(series.value(trace[i - 1])), toY = y(series.value(trace[i]));
            if (band == 2) {
                // The old value holds until the later sample's time, and then the line jumps
                // straight to the new one.
                canvas.Line({x(trace[i - 1].at), fromY}, {x(trace[i].at), fromY}, series.pixel);
                canvas.Line({x(trace[i].at), fromY}, {x(trace[i].at), toY}, series.pixel);
            } else {
                canvas.Line({x(trace[i - 1].at), fromY}, {x(trace[i].at), toY}, series.pixel);
            }
        }
        for (const Bot::Arrival& arrival : arrivals) {
            const int at = int(x(arrival.at));
            canvas.Box(at, top, at + 2, bottom, kArrival);
        }
        canvas.Write(kLeft + 8, top + 8, std::string(series.name) + " " + Amount(highest), series.pixel);
    }
    // The offices' names over the top band, at the minutes when the bot came in.
    for (const Bot::Arrival& arrival : arrivals) {
        std::string name = arrival.scene;
        // The glyphs have no small letters, which would come out as blanks.
        std::ranges::transform(name, name.begin(), [](char letter) { return char(std::toupper(letter)); });
        // Right of its line, or left of it where the picture ends.
        const int textWidth = int(name.size()) * 4 * kGlyphScale;
        // A name of 7 letters is 84 pixels wide. At x = 1550 it would end at 1638, past the 1600
        // of the picture, so it starts at 1462 instead.
        const int left =
            int(x(arrival.at)) + 4 + textWidth > kSize.x ? int(x(arrival.at)) - 4 - textWidth : int(x(arrival.at)) + 4;
        canvas.Write(left, kTop - 20, name, kArrival);
    }
    const int axis = kSize.y - kBottom + 12;
    // Unlike the grid, this includes the very end, so a run of exactly 20 minutes has a 20 under
    // its right edge.
    for (int minute = 0; minute * kMinute <= length; minute += 10) {
        // Six pixels are half a letter's cell, which roughly centres a single digit; longer
        // numbers reach further right.
        canvas.Write(int(x(minute * kMinute)) - 6, axis, std::to_string(minute), kInk);
    }
    canvas.Write(kSize.x / 2 - 40, axis + 26, "MIN", kInk);
    canvas.Picture().SavePng(file);
}

} // namespace Quillmont
