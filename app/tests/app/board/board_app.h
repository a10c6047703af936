#pragma once
// An App without a window or runtime holding a record given as SGF text, for the tests of the
// board's pointer input.
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/engine.h"
#include "document.h"

namespace moriv::app::board::testing {

// Replaces the App's record with the one the text holds, at the end of its main line.
inline void open_record(App& app, std::string_view sgf) {
    auto loaded = document::load(sgf, std::nullopt);
    ASSERT_TRUE(loaded);
    engine::replace_game(app, std::move(loaded->game), std::move(loaded->stored),
                         document::new_document());
}

}  // namespace moriv::app::board::testing
