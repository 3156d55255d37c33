// The commands that draw.
#include "play/Command.h"
#include "play/Gallery.h"
#include "play/Profile.h"

namespace Quillmont {

// The gallery's filter is optional, so the command has two entries: the shorter passes an empty
// filter. The number of frames to profile is read through Duration and cut to a whole number.
std::vector<Command> PictureCommands() {
    return {
        {"screenshot", "FILE", [](Request& r) { r.driver.Screenshot(r.arguments[0]); }},
        {"gallery", "DIR", [](Request& r) { r.answer["files"] = PaintGallery(r.driver, r.arguments[0], ""); }},
        {"gallery", "DIR FILTER",
         [](Request& r) { r.answer["files"] = PaintGallery(r.driver, r.arguments[0], r.arguments[1]); }},
        {"profile", "FRAMES", [](Request& r) { Profile(r.driver, int(r.Duration(0)), r.answer); }},
    };
}

} // namespace Quillmont
