#pragma once
// The Count window in the application: its content read from the open document and the
// window itself while the Count tool is in hand; the body it draws is the panel's.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include "panels/count/window.h"

namespace moriv::app {
struct App;
}

namespace moriv::app::count {

// The window's content from the application: the current node counted with the count-as
// choice (the count kept from an earlier frame while nothing it depends on changed).
CountContent content_of(App& app);

// The window while the Count tool is in hand; closing it gives back the tool held before.
// Its commands run after it.
void show(App& app);

}  // namespace moriv::app::count
