#include "app/windows/pending_edits.h"

#include "app/bodies/comment.h"
#include "app/document_edits.h"
#include "app/windows/game_windows.h"

namespace moriv::app::windows {

void commit_pending_edits(App& app) {
    editor_bodies::flush_comment_edits(app);
    document::apply_property_edits(app);
    game_windows::flush_game_info(app);
}

}  // namespace moriv::app::windows
