#pragma once
// Rows laid out the way toolkits with a layout direction do it: a horizontal row as wide as
// the space left and at least as tall as an interactive widget, whose items sit centred on its
// middle, and a group of items placed from a right edge leftwards.
//
// Thread contract: UI thread only, inside the toolkit's frame.
#include <imgui.h>

namespace moriv::app::panels::widgets {

// Items placed from the right end of the current area leftwards, each centred on the row's
// middle. Before each item, `place` moves the cursor to where an item of that size goes;
// `space` leaves a gap.
class RightToLeft {
public:
    // The row starts at the cursor and spans the width still available; `height` 0 takes the
    // toolkit's interactive widget height.
    explicit RightToLeft(float height = 0);

    void place(ImVec2 size);

    void space(float points) { right_ -= points; }

    // Where the next item's right edge goes.
    float right() const { return right_; }

    float top() const { return top_; }

    float height() const { return height_; }

private:
    float left_ = 0;
    float right_ = 0;
    float top_ = 0;
    float height_ = 0;
};

// The size a button of this label takes.
ImVec2 button_size(const char* label);
// The size a plain label of this text takes.
ImVec2 label_size(const char* text);

}  // namespace moriv::app::panels::widgets
