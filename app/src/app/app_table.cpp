#include "app/app_table.h"

#include "app/app.h"
#include "app/events.h"
#include "app/frame.h"
#include "app/startup.h"

namespace moriv::app::app_table {
namespace {

// The frame drains the channel once more at its start, for frames run without the table (the
// headless tests): that finds it empty, or holding only what arrived in between, in order.
void before_frame(App& app) {
    events::drain(app);
}

void frame(App& app, FrameIo& io) {
    if (app.shell.pending_geometry) {
        io.restore_geometry = app.shell.pending_geometry;
        app.shell.pending_geometry.reset();
    }
    frame::update(app, io);
}

void save_to_storage(App&) {}

}  // namespace

const AppTable& table() {
    static const AppTable TABLE{
        before_frame,
        frame,
        save_to_storage,
        startup::on_exit,
        std::chrono::seconds(30),
        {8.0F / 255, 8.0F / 255, 8.0F / 255, 180.0F / 255},
        false,
    };
    return TABLE;
}

}  // namespace moriv::app::app_table
