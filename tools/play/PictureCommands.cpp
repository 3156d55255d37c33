// The commands that draw.
#include "play/Command.h"

namespace Quillmont {

std::vector<Command> PictureCommands() {
    return {
        {"screenshot", "FILE", [](Request& r) { r.driver.Screenshot(r.arguments[0]); }},
    };
}

} // namespace Quillmont
