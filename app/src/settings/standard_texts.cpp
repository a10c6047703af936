/*
 * Holds three complete JSON layout files as raw string literals and hands one out by number. The
 * literals are gathered in a constexpr array in level order, and the single public function checks
 * the number it is given and returns the array entry. Nothing is parsed or built here: the caller
 * receives text, and the JSON inside the literals is not checked at compile time, so a slip in a
 * key or a brace still compiles and shows only when the text is read. There is no mutable state
 * and no set-up call that must come first.
 */
#include "settings/standard_texts.h"

#include <array>

#include "moriv/base/assert.h"

namespace moriv::app::layouts {
namespace {

// As the layout-file writer writes them: two-space indentation, the tree's keys in
// alphabetical order, every area's option record in full and the 32-bit numbers widened to
// 64 bits. Every option holds its default, except that the Advanced layout's Moves table shows
// the position after the move under the pointer.

constexpr std::string_view SIMPLE = R"({
  "version": 1,
  "name": "simple",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "players"
        },
        "fixed": {
          "half": "first",
          "size": 32.0
        },
        "fraction": 0.05000000074505806,
        "second": {
          "first": {
            "editor": "tools"
          },
          "fraction": 0.051092494279146194,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "vertical"
        },
        "split": "horizontal"
      },
      "fraction": 0.7020312547683716,
      "second": {
        "first": {
          "chart": {
            "eval": true,
            "findings": true,
            "hover_moves": true,
            "hover_position": false,
            "legend": true,
            "measure": "points",
            "measure_buttons": true,
            "phase_lines": true,
            "plot": true,
            "score_band": true,
            "x_axis": true,
            "x_labels": true,
            "y_axis": true,
            "y_labels": true
          },
          "editor": "chart"
        },
        "fraction": 0.18019746243953705,
        "second": {
          "first": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.16223326325416565,
            "second": {
              "editor": "summary"
            },
            "split": "horizontal"
          },
          "fraction": 0.5851999521255493,
          "second": {
            "editor": "comment"
          },
          "split": "horizontal"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
})";

// In the tree, an object with "split" has two children, "first" and "second", and an object with
// "editor" is a leaf. This text has 11 splits and 12 leaves, one more leaf than splits, which is a
// quick check after an edit. Removing an area therefore means putting its sibling in the place of
// their common parent. The two graph areas each carry their own "force" record with equal values,
// so a changed default must be written in both. Long decimals are floats written as doubles:
// 0.949999988079071 is 0.95F and -1.2000000476837158 is -1.2F.
constexpr std::string_view ADVANCED = R"({
  "version": 1,
  "name": "advanced",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "tools"
        },
        "fixed": {
          "half": "first",
          "size": 63.04906463623047
        },
        "fraction": 0.10590329021215439,
        "second": {
          "first": {
            "editor": "players"
          },
          "fixed": {
            "half": "first",
            "size": 32.0
          },
          "fraction": 0.05000000074505806,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "horizontal"
        },
        "split": "vertical"
      },
      "fraction": 0.5278125405311584,
      "second": {
        "first": {
          "first": {
            "chart": {
              "eval": true,
              "findings": true,
              "hover_moves": true,
              "hover_position": false,
              "legend": true,
              "measure": "points",
              "measure_buttons": true,
              "phase_lines": true,
              "plot": true,
              "score_band": true,
              "x_axis": true,
              "x_labels": true,
              "y_axis": true,
              "y_labels": true
            },
            "editor": "chart"
          },
          "fraction": 0.2651331424713135,
          "second": {
            "first": {
              "first": {
                "editor": "summary"
              },
              "fraction": 0.4986371695995331,
              "second": {
                "candidates": {
                  "hover_moves": true,
                  "shape_help": true
                },
                "editor": "candidates"
              },
              "split": "vertical"
            },
            "fraction": 0.4523683488368988,
            "second": {
              "editor": "moves",
              "moves": {
                "hover_moves": true,
                "hover_position": true,
                "shape_help": true
              }
            },
            "split": "horizontal"
          },
          "split": "horizontal"
        },
        "fraction": 0.6243371367454529,
        "second": {
          "first": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.6655125021934509,
            "second": {
              "editor": "comment"
            },
            "split": "vertical"
          },
          "fraction": 0.2926420271396637,
          "second": {
            "first": {
              "editor": "graph_board",
              "force": {
                "board_pull": false,
                "board_stones": true,
                "first": 5,
                "line": 3,
                "loss": -1.2000000476837158,
                "second": 3,
                "third": 2,
                "zoom_to_fit": true
              }
            },
            "fraction": 0.5400785803794861,
            "second": {
              "editor": "graph_layered",
              "force": {
                "board_pull": false,
                "board_stones": true,
                "first": 5,
                "line": 3,
                "loss": -1.2000000476837158,
                "second": 3,
                "third": 2,
                "zoom_to_fit": true
              }
            },
            "split": "vertical"
          },
          "split": "horizontal"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
})";

// The left side and the outermost split repeat the advanced text except for the size beside
// "tools", 70.0 here and 63.04906463623047 there. The literals share nothing, so a change to the
// common part, such as a new board "view" option, has to be made in each of them by hand. The
// right side differs: "game_info", "engine_stats" and "properties" appear, while "summary",
// "moves", "comment" and both graph areas are absent, which leaves 10 leaves under 9 splits.
// Inside a raw literal quotes need no escape, but a closing parenthesis directly followed by a
// quote would end the text early.
constexpr std::string_view DEVELOPER = R"({
  "version": 1,
  "name": "developer",
  "layout": {
    "first": {
      "first": {
        "first": {
          "editor": "tools"
        },
        "fixed": {
          "half": "first",
          "size": 70.0
        },
        "fraction": 0.10590329021215439,
        "second": {
          "first": {
            "editor": "players"
          },
          "fixed": {
            "half": "first",
            "size": 32.0
          },
          "fraction": 0.05000000074505806,
          "second": {
            "editor": "board",
            "view": {
              "buttons": true,
              "candidates": true,
              "coordinates": true,
              "death_marks": false,
              "eval_dots": false,
              "hover_pv": false,
              "margin": 0,
              "next_move": true,
              "numbers": "Off",
              "numbers_last": 10,
              "orientation": {
                "mirrored": false,
                "turns": 0
              },
              "ownership": false,
              "policy": false,
              "variation_letters": true
            }
          },
          "split": "horizontal"
        },
        "split": "vertical"
      },
      "fraction": 0.5278125405311584,
      "second": {
        "first": {
          "first": {
            "chart": {
              "eval": true,
              "findings": true,
              "hover_moves": true,
              "hover_position": false,
              "legend": true,
              "measure": "points",
              "measure_buttons": true,
              "phase_lines": true,
              "plot": true,
              "score_band": true,
              "x_axis": true,
              "x_labels": true,
              "y_axis": true,
              "y_labels": true
            },
            "editor": "chart"
          },
          "fraction": 0.32556983828544617,
          "second": {
            "first": {
              "editor": "tree",
              "tree": {
                "good_colors": false,
                "mistake_colors": true
              },
              "tree_orientation": "auto"
            },
            "fraction": 0.18470099568367004,
            "second": {
              "first": {
                "candidates": {
                  "hover_moves": true,
                  "shape_help": true
                },
                "editor": "candidates"
              },
              "fraction": 0.5046209096908569,
              "second": {
                "editor": "game_info"
              },
              "split": "vertical"
            },
            "split": "horizontal"
          },
          "split": "horizontal"
        },
        "fraction": 0.5554032325744629,
        "second": {
          "first": {
            "editor": "engine_stats"
          },
          "fraction": 0.504471480846405,
          "second": {
            "editor": "properties"
          },
          "split": "vertical"
        },
        "split": "horizontal"
      },
      "split": "vertical"
    },
    "fixed": {
      "half": "second",
      "size": 28.0
    },
    "fraction": 0.949999988079071,
    "second": {
      "editor": "move_controls"
    },
    "split": "horizontal"
  }
})";

// The position in this list is the level index, and it matches the order of the Experience values
// Simple, Advanced, Developer in values.h. Swapping two entries would still compile and would give
// a level the wrong layout. The declared size guards one direction only: a fourth text with the
// count at 3 does not compile, but a count of 4 with three texts does, and TEXTS[3] would then be
// an empty view that passes the range check below. Change the count and the list together. Being
// constexpr, the array is ready before any dynamic initialisation runs.
constexpr std::array<std::string_view, STANDARD_LAYOUT_COUNT> TEXTS{SIMPLE, ADVANCED, DEVELOPER};

}  // namespace

// The result is a pointer and a length into a string literal, not a copy. Literals live as long as
// the program, so a caller may keep the view without owning or freeing anything, and repeated
// calls with one index give the same characters.
std::string_view standard_layout_text(std::size_t level_index) {
    // Valid indexes are 0, 1 and 2. The parameter is unsigned, so a negative number converted to
    // it becomes very large and fails this same test; no separate check for below zero is needed.
    // The bound comes from the array itself and follows it when the count changes. The check has
    // to come before the lookup, because operator[] on std::array does not promise one.
    MORIV_ASSERT(level_index < TEXTS.size());
    // Index 1, for example, yields the text whose "name" is "advanced", from its opening brace to
    // its closing brace with no line break before or after.
    return TEXTS[level_index];
}

}  // namespace moriv::app::layouts
