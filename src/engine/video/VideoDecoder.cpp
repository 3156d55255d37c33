/*
 * Turns an Ogg file into RGBA pictures in three stages: a reader joins pages into the packets of
 * one Theora stream, the first three packets set up the decoder, and the rest are decoded one by
 * one as time advances. `AdvanceTo` only decodes; the colour conversion waits until `Pixels` is
 * called, so pictures that are skipped cost no conversion. Unreadable data does not stop playback
 * here but is remembered in flags that `Damaged` combines.
 */
#include "engine/video/VideoDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

constexpr long kReadSize = 16384;
constexpr int kHeaderPackets = 3;
constexpr int kBytesPerPixel = 4;

/// The packets of the first Theora stream in an Ogg file.
class PacketReader {
public:
    explicit PacketReader(const std::filesystem::path& file) : _file(file, std::ios::binary) { ogg_sync_init(&_sync); }
    PacketReader(const PacketReader&) = delete;
    ~PacketReader() {
        ogg_stream_clear(&_stream);
        ogg_sync_clear(&_sync);
    }

    bool Next(ogg_packet& packet) {
        // Empties the stream of complete packets before reading another page. A packet may span
        // pages, so several pages can go by before one comes out.
        while (true) {
            const int got = _found ? ogg_stream_packetout(&_stream, &packet) : 0;
            if (got == 1) return true;
            if (got < 0) damaged = true; // Packets are missing.
            ogg_page page;
            if (!NextPage(page)) return false;
            // The stream takes the serial number of the first page that opens a video. That same
            // page is then fed in below, since it carries the first header packet.
            if (!_found && OpensVideo(page)) _found = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
            // A stream ignores the pages of other streams.
            if (_found) ogg_stream_pagein(&_stream, &page);
        }
    }

    /// Some bytes or packets could not be read.
    bool damaged = false;

private:
    // A Theora stream begins with a page flagged as a beginning, whose first packet starts with
    // this signature. Audio streams in the same file fail the test.
    static bool OpensVideo(const ogg_page& page) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        return ogg_page_bos(&page) && body.starts_with("\x80theora");
    }

    bool NextPage(ogg_page& page) {
        while (true) {
            const int got = ogg_sync_pageout(&_sync, &page);
            if (got == 1) return true;
            if (got < 0) damaged = true; // Bytes were skipped to find the next page.
            // The last read is usually short and sets the fail state, but its bytes are still
            // counted and handed on; the next read yields none and ends the file. A file that
            // could not be opened ends the same way at once.
            _file.read(ogg_sync_buffer(&_sync, kReadSize), kReadSize);
            if (_file.gcount() == 0) return false;
            ogg_sync_wrote(&_sync, _file.gcount());
        }
    }

    std::ifstream _file;
    ogg_sync_state _sync{};
    ogg_stream_state _stream{};
    bool _found = false;
};

/// The three packets that open a stream, parsed.
struct Headers {
    Headers() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    Headers(const Headers&) = delete;
    ~Headers() {
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    bool Read(PacketReader& packets) {
        for (int i = 0; i < kHeaderPackets; ++i) {
            ogg_packet packet;
            // A positive result means a header was taken. Zero would mean picture data came too
            // early, and a negative one an error, so both fail. Stopping after three leaves the
            // first picture packet for `AdvanceTo`.
            if (!packets.Next(packet) || th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return false;
        }
        return true;
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
};

/// BT.601 with video range, in 8.8 fixed point.
void WriteRgba(int luma, int blue, int red, std::uint8_t* pixel) {
    // The added 128 is half of 256, so the shift by 8 rounds to nearest. With neutral chroma, luma
    // 16 gives 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255; values outside that range are
    // clamped.
    const int y = 298 * (luma - 16) + 128;
    const int cb = blue - 128;
    const int cr = red - 128;
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value >> 8, 0, 255)); };
    pixel[0] = channel(y + 409 * cr);
    pixel[1] = channel(y - 100 * cb - 208 * cr);
    pixel[2] = channel(y + 516 * cb);
    pixel[3] = 255;
}

} // namespace

struct VideoDecoder::Stream {
    explicit Stream(const std::filesystem::path& file) : packets(file) {}

    PacketReader packets;
    Headers headers;
    // Null until the headers have been read. Declared after `headers`, so it is freed before them.
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
    std::vector<std::uint8_t> pixels;
    int decodedFrames = 0;
    int pictures = 0;
    bool undecodable = false;
    bool ended = false;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : _stream(std::make_unique<Stream>(file)) {
    Headers& headers = _stream->headers;
    if (headers.Read(_stream->packets)) _stream->decoder.reset(th_decode_alloc(&headers.info, headers.setup));
    // One check covers a missing file, a file without a Theora stream and headers that cannot be
    // used, since each leaves the decoder null.
    if (!_stream->decoder) Raise("{}: not a readable Theora video", file.string());
    // Sized for the visible picture, not for the coded frame, which is padded to whole blocks of
    // 16 pixels.
    _stream->pixels.resize(size_t{kBytesPerPixel} * headers.info.pic_width * headers.info.pic_height);
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::AdvanceTo(double seconds) {
    const th_info& info = _stream->headers.info;
    const double dueFrame = seconds * info.fps_numerator / info.fps_denominator;
    bool changed = false;
    // Frame numbers start at 0, so the comparison includes the due one: at 30 frames a second, 0.1
    // seconds makes frame 3 due, and the loop stops once 4 are decoded. An earlier time than
    // before decodes nothing and keeps the picture.
    while (!_stream->ended && _stream->decodedFrames <= dueFrame) {
        ogg_packet packet;
        _stream->ended = !_stream->packets.Next(packet);
        if (_stream->ended) break;
        // Zero is a new picture, a positive result repeats the last one, and a negative one is an
        // error. Each packet still counts as a frame, so the timing holds after a bad one.
        const int result = th_decode_packetin(_stream->decoder.get(), &packet, nullptr);
        changed |= result == 0;
        _stream->pictures += result == 0;
        _stream->undecodable |= result < 0;
        ++_stream->decodedFrames;
    }
    return changed;
}

bool VideoDecoder::Ended() const {
    return _stream->ended;
}

bool VideoDecoder::Damaged() const {
    return _stream->packets.damaged || _stream->undecodable || (_stream->ended && _stream->pictures == 0);
}

glm::ivec2 VideoDecoder::Size() const {
    return {_stream->headers.info.pic_width, _stream->headers.info.pic_height};
}

std::span<const std::uint8_t> VideoDecoder::Pixels() {
    // Before the first packet there is no picture to fetch, and the buffer still holds its initial
    // zeros.
    if (_stream->decodedFrames == 0) return _stream->pixels;

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_stream->decoder.get(), planes);
    // Chroma planes may have half the luma resolution on either axis. With luma 640 wide and
    // chroma 320, the shift is 1 and pixel 5 reads chroma sample 2.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    // The visible picture can start inside the coded frame, so source coordinates begin at its
    // offset while the output is written without gaps.
    const glm::ivec2 first(_stream->headers.info.pic_x, _stream->headers.info.pic_y);
    const glm::ivec2 end = first + Size();

    std::uint8_t* pixel = _stream->pixels.data();
    for (int y = first.y; y < end.y; ++y) {
        // Rows are stepped by the stride, which can be larger than the width.
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (int x = first.x; x < end.x; ++x, pixel += kBytesPerPixel)
            WriteRgba(luma[x], blue[x >> shiftX], red[x >> shiftX], pixel);
    }
    return _stream->pixels;
}

} // namespace Engine
