#pragma once

#include <gtest/gtest.h>

#include "play/Driver.h"
#include "support/TestRuntime.h"

namespace Quillmont {

/// The real game, started on a fresh data folder. Fails the test on any error that it did not take.
class Play : private TemporaryFolder, public Driver {
public:
    explicit Play(PlayOptions options = {}) : TemporaryFolder(), Driver(InFolder(std::move(options), Path())) {
        Start();
    }
    ~Play() {
        Quit();
        EXPECT_EQ(TakeErrors(), 0) << "the runtime caught errors; they are on standard error";
    }

    /// How many errors were caught since the last call. They no longer fail the test.
    int TakeErrors() { return ErrorCount() - std::exchange(_errorsTaken, ErrorCount()); }
    const std::string& DataFolder() const { return Options().runtime.dataFolder; }

private:
    static PlayOptions InFolder(PlayOptions options, const std::string& folder) {
        if (options.runtime.dataFolder.empty()) options.runtime.dataFolder = folder;
        return options;
    }

    int _errorsTaken = 0;
};

} // namespace Quillmont
