#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "packages/Corvex.h"

namespace Corvex {

/// The direct event logger: starts its service, logs what each advert earned, and listens for push messages.
class FirebaseManager final : public Component {
public:
    static void LogEvent(std::string_view name);

private:
    void OnFirstFrame() override;
};

} // namespace Corvex
