/*
 * Ties each settings struct to a compile-time tuple of rows, and each plain enum to an array of
 * names, through specialisations of two templates that are otherwise only declared. Generic code
 * asks the concepts which kind a type is, then walks a record's rows with for_each_field, which
 * hands over a key, a member pointer and rule bits. The checks at the end use the same walk,
 * counting members by trial brace initialisation and comparing keys pairwise, and a single
 * static_assert turns a mismatch into a build error. A record's specialisation must come before
 * any code that walks it.
 */
#pragma once
// Every settings record described once: its type name and its fields as (key, member) pairs
// in file order. The one reader and the one writer of settings.json walk these lists, and so
// do the tests. A member added to a record without a row here fails the build: the number of
// rows is checked against the number of the record's members.
//
// Thread contract: compile-time tables; safe everywhere.
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "settings/settings.h"

namespace moriv::app::settings::fields {

// How a field departs from the common rules.
enum Rule : unsigned {
    // Each rule is a bit of its own, so a row can combine them with | and the tests in Field pick
    // them out with &. A further rule needs the next free bit, 4.
    PLAIN = 0,
    REQUIRED = 1,      // the key must be given; the record has no default for it
    OMIT_IF_NONE = 2,  // an empty optional is left out of the file, not written as null
};

// One field: its key in the file, the member it is stored in, and its rules.
template <class R, class T>
struct Field {
    using Record = R;
    using Value = T;
    // The view owns no text. The rows give it string literals, which live as long as the program;
    // a temporary string would leave it dangling.
    std::string_view key;
    // Names a member without naming an object, so one constexpr row serves every instance:
    // record.*field.member reaches the value for reading or writing.
    T R::*member;
    // Rows with two arguments leave this at PLAIN, which means that the key may be absent and an
    // empty optional is written as null.
    unsigned rules = PLAIN;

    constexpr bool required() const { return (rules & REQUIRED) != 0; }

    constexpr bool omit_if_none() const { return (rules & OMIT_IF_NONE) != 0; }
};

// Lets a row be written without template arguments: R and T both come from the member pointer, so
// Field{"model", &EngineSection::model} gets EngineSection as its Record and the type of that
// member as its Value.
template <class R, class T>
Field(std::string_view, T R::*) -> Field<R, T>;
// Serves rows that give rules. Rule has unsigned as its underlying type, so a single flag, or two
// joined with |, reaches this parameter without a narrowing error.
template <class R, class T>
Field(std::string_view, T R::*, unsigned) -> Field<R, T>;

// Record<R>::NAME is the type name that reading errors give ("struct UiSection");
// Record<R>::FIELDS lists its fields in file order.
template <class R>
struct Record;

// Numbers are described here as stored, not as used: scheduler_settings brings the visit, time,
// noise and report values into range later. A max_visits of 0 is thus a legitimate stored value
// that the engine sees as 1.
template <>
struct Record<EngineSection> {
    static constexpr std::string_view NAME = "EngineSection";
    // Each row has a type of its own, because Field depends on the member's type. That is why the
    // list is a tuple and not an array, and why code that walks it needs a generic callable.
    static constexpr std::tuple FIELDS{
        Field{"executable", &EngineSection::executable},
        Field{"model", &EngineSection::model},
        Field{"own_executable", &EngineSection::own_executable},
        Field{"added_models", &EngineSection::added_models},
        Field{"backend", &EngineSection::backend},
        Field{"cache_memory_mb", &EngineSection::cache_memory_mb},
        Field{"channel", &EngineSection::channel},
        Field{"fast_visits", &EngineSection::fast_visits},
        Field{"max_visits", &EngineSection::max_visits},
        Field{"max_time", &EngineSection::max_time},
        Field{"wide_root_noise", &EngineSection::wide_root_noise},
        Field{"report_every", &EngineSection::report_every},
        Field{"launch_options", &EngineSection::launch_options},
        Field{"query_options", &EngineSection::query_options},
    };
};

// Seven rows for one record nested in a section. The walk over Settings does not go this deep, so
// the record is checked through its entry in the list in every_record_well_described.
template <>
struct Record<CandidateText> {
    static constexpr std::string_view NAME = "CandidateText";
    static constexpr std::tuple FIELDS{
        Field{"line1", &CandidateText::line1},
        Field{"line2", &CandidateText::line2},
        Field{"line3", &CandidateText::line3},
        Field{"top_left", &CandidateText::top_left},
        Field{"top_right", &CandidateText::top_right},
        Field{"bottom_left", &CandidateText::bottom_left},
        Field{"bottom_right", &CandidateText::bottom_right},
    };
};

// The settle rows feed settle_limits, which takes its fallbacks from a default-constructed
// AnalysisSection. A changed default in the struct therefore also changes what replaces a negative
// or non-finite value. settle_winrate_percent holds percentage points: 0.5 in the file becomes the
// fraction 0.005.
template <>
struct Record<AnalysisSection> {
    static constexpr std::string_view NAME = "AnalysisSection";
    static constexpr std::tuple FIELDS{
        Field{"thresholds", &AnalysisSection::thresholds},
        Field{"class_colors", &AnalysisSection::class_colors},
        Field{"low_visits", &AnalysisSection::low_visits},
        Field{"play_visits", &AnalysisSection::play_visits},
        Field{"candidate_min_opacity_percent", &AnalysisSection::candidate_min_opacity_percent},
        Field{"ownership_threshold", &AnalysisSection::ownership_threshold},
        Field{"ownership_max_alpha", &AnalysisSection::ownership_max_alpha},
        Field{"class_names", &AnalysisSection::class_names},
        Field{"candidate_text", &AnalysisSection::candidate_text},
        Field{"findings_target", &AnalysisSection::findings_target},
        Field{"findings_floor_class", &AnalysisSection::findings_floor_class},
        Field{"highlight_margin", &AnalysisSection::highlight_margin},
        Field{"highlight_prior_rank", &AnalysisSection::highlight_prior_rank},
        Field{"analyze_on_load", &AnalysisSection::analyze_on_load},
        Field{"stop_when_settled", &AnalysisSection::stop_when_settled},
        Field{"settle_winrate_percent", &AnalysisSection::settle_winrate_percent},
        Field{"settle_score", &AnalysisSection::settle_score},
        Field{"settle_seconds", &AnalysisSection::settle_seconds},
        Field{"settle_visits", &AnalysisSection::settle_visits},
        Field{"settle_max_seconds", &AnalysisSection::settle_max_seconds},
        Field{"settle_max_visits", &AnalysisSection::settle_max_visits},
    };
};

// Keys need to be distinct only inside their own record, so short names such as color and image
// cannot clash with rows elsewhere.
template <>
struct Record<Background> {
    static constexpr std::string_view NAME = "Background";
    static constexpr std::tuple FIELDS{
        Field{"color", &Background::color},
        Field{"image", &Background::image},
        Field{"tile", &Background::tile},
        Field{"opacity", &Background::opacity},
    };
};

// The longest list, with 25 rows. Its order is the file order, so a row inserted in the middle
// moves the later keys down in the written file; the checks accept any order.
template <>
struct Record<DisplaySection> {
    static constexpr std::string_view NAME = "DisplaySection";
    static constexpr std::tuple FIELDS{
        Field{"candidate_count", &DisplaySection::candidate_count},
        Field{"candidate_threshold", &DisplaySection::candidate_threshold},
        Field{"candidate_min_visits", &DisplaySection::candidate_min_visits},
        Field{"shape_names", &DisplaySection::shape_names},
        Field{"shape_outlines", &DisplaySection::shape_outlines},
        Field{"tree_line_style", &DisplaySection::tree_line_style},
        Field{"animations", &DisplaySection::animations},
        Field{"result_halos", &DisplaySection::result_halos},
        Field{"animation_style", &DisplaySection::animation_style},
        Field{"drawing_colors", &DisplaySection::drawing_colors},
        Field{"recent_drawing_colors", &DisplaySection::recent_drawing_colors},
        Field{"board_theme", &DisplaySection::board_theme},
        Field{"stone_theme", &DisplaySection::stone_theme},
        Field{"last_move_mark", &DisplaySection::last_move_mark},
        Field{"interface_theme", &DisplaySection::interface_theme},
        Field{"language", &DisplaySection::language},
        Field{"coordinates", &DisplaySection::coordinates},
        Field{"label_sequence", &DisplaySection::label_sequence},
        Field{"accent_color", &DisplaySection::accent_color},
        Field{"interface_scale", &DisplaySection::interface_scale},
        Field{"separate_windows", &DisplaySection::separate_windows},
        Field{"renderer", &DisplaySection::renderer},
        Field{"window_background", &DisplaySection::window_background},
        Field{"panel_background", &DisplaySection::panel_background},
        Field{"board_background", &DisplaySection::board_background},
    };
};

template <>
struct Record<ViewOrientation> {
    static constexpr std::string_view NAME = "ViewOrientation";
    static constexpr std::tuple FIELDS{
        Field{"turns", &ViewOrientation::turns},
        Field{"mirrored", &ViewOrientation::mirrored},
    };
};

// The coordinates key also appears in DisplaySection. The two are separate settings, told apart by
// the record that holds them.
template <>
struct Record<BoardView> {
    static constexpr std::string_view NAME = "BoardView";
    static constexpr std::tuple FIELDS{
        Field{"buttons", &BoardView::buttons},
        Field{"next_move", &BoardView::next_move},
        Field{"hover_pv", &BoardView::hover_pv},
        Field{"candidates", &BoardView::candidates},
        Field{"eval_dots", &BoardView::eval_dots},
        Field{"ownership", &BoardView::ownership},
        Field{"policy", &BoardView::policy},
        Field{"death_marks", &BoardView::death_marks},
        Field{"coordinates", &BoardView::coordinates},
        Field{"numbers", &BoardView::numbers},
        Field{"numbers_last", &BoardView::numbers_last},
        Field{"variation_letters", &BoardView::variation_letters},
        Field{"margin", &BoardView::margin},
        Field{"orientation", &BoardView::orientation},
    };
};

// A key and its member share a name by habit, not by rule: the key is a literal, so renaming a C++
// member can leave the file format as it is, while changing the literal changes the format.
template <>
struct Record<ChartView> {
    static constexpr std::string_view NAME = "ChartView";
    static constexpr std::tuple FIELDS{
        Field{"plot", &ChartView::plot},
        Field{"phase_lines", &ChartView::phase_lines},
        Field{"score_band", &ChartView::score_band},
        Field{"findings", &ChartView::findings},
        Field{"x_axis", &ChartView::x_axis},
        Field{"y_axis", &ChartView::y_axis},
        Field{"x_labels", &ChartView::x_labels},
        Field{"y_labels", &ChartView::y_labels},
        Field{"measure", &ChartView::measure},
        Field{"measure_buttons", &ChartView::measure_buttons},
        Field{"legend", &ChartView::legend},
        Field{"eval", &ChartView::eval},
        Field{"hover_moves", &ChartView::hover_moves},
        Field{"hover_position", &ChartView::hover_position},
    };
};

template <>
struct Record<ForceView> {
    static constexpr std::string_view NAME = "ForceView";
    static constexpr std::tuple FIELDS{
        Field{"first", &ForceView::first},
        Field{"second", &ForceView::second},
        Field{"third", &ForceView::third},
        Field{"loss", &ForceView::loss},
        Field{"line", &ForceView::line},
        Field{"board_pull", &ForceView::board_pull},
        Field{"board_stones", &ForceView::board_stones},
        Field{"zoom_to_fit", &ForceView::zoom_to_fit},
    };
};

template <>
struct Record<TreeOptions> {
    static constexpr std::string_view NAME = "TreeOptions";
    static constexpr std::tuple FIELDS{
        Field{"good_colors", &TreeOptions::good_colors},
        Field{"mistake_colors", &TreeOptions::mistake_colors},
    };
};

template <>
struct Record<MovesOptions> {
    static constexpr std::string_view NAME = "MovesOptions";
    static constexpr std::tuple FIELDS{
        Field{"shape_help", &MovesOptions::shape_help},
        Field{"hover_moves", &MovesOptions::hover_moves},
        Field{"hover_position", &MovesOptions::hover_position},
    };
};

template <>
struct Record<CandidatesOptions> {
    static constexpr std::string_view NAME = "CandidatesOptions";
    static constexpr std::tuple FIELDS{
        Field{"shape_help", &CandidatesOptions::shape_help},
        Field{"hover_moves", &CandidatesOptions::hover_moves},
    };
};

// Only editor must be present. The other rows leave their key out when empty, so an area writes
// just the options it holds instead of a run of nulls.
template <>
struct Record<AreaJson> {
    static constexpr std::string_view NAME = "AreaJson";
    static constexpr std::tuple FIELDS{
        Field{"editor", &AreaJson::editor, REQUIRED},
        Field{"view", &AreaJson::view, OMIT_IF_NONE},
        Field{"chart", &AreaJson::chart, OMIT_IF_NONE},
        Field{"force", &AreaJson::force, OMIT_IF_NONE},
        Field{"tree_orientation", &AreaJson::tree_orientation, OMIT_IF_NONE},
        Field{"tree", &AreaJson::tree, OMIT_IF_NONE},
        Field{"moves", &AreaJson::moves, OMIT_IF_NONE},
        Field{"candidates", &AreaJson::candidates, OMIT_IF_NONE},
        Field{"background", &AreaJson::background, OMIT_IF_NONE},
    };
};

// Rows that share a line count from left to right, so the file order is key, layout, width,
// height, x, y. The position is left out of the file when it is empty, while the other four keys
// are written.
template <>
struct Record<PopoutJson> {
    static constexpr std::string_view NAME = "PopoutJson";
    static constexpr std::tuple FIELDS{
        Field{"key", &PopoutJson::key},           Field{"layout", &PopoutJson::layout},
        Field{"width", &PopoutJson::width},       Field{"height", &PopoutJson::height},
        Field{"x", &PopoutJson::x, OMIT_IF_NONE}, Field{"y", &PopoutJson::y, OMIT_IF_NONE},
    };
};

// Both keys are required, so a direction without a sort key, or a sort key without a direction, is
// not a complete record.
template <>
struct Record<Sort> {
    static constexpr std::string_view NAME = "Sort";
    static constexpr std::tuple FIELDS{
        Field{"key", &Sort::key, REQUIRED},
        Field{"ascending", &Sort::ascending, REQUIRED},
    };
};

// Uses the same three keys as RecentFolders. They remain separate records, so a key added to one
// does not appear in the other.
template <>
struct Record<Sorts> {
    static constexpr std::string_view NAME = "Sorts";
    static constexpr std::tuple FIELDS{
        Field{"executable", &Sorts::executable},
        Field{"model", &Sorts::model},
        Field{"record", &Sorts::record},
    };
};

template <>
struct Record<BrowserPrefs> {
    static constexpr std::string_view NAME = "BrowserPrefs";
    static constexpr std::tuple FIELDS{
        Field{"view", &BrowserPrefs::view},
        Field{"show_hidden", &BrowserPrefs::show_hidden},
        Field{"thumb_size", &BrowserPrefs::thumb_size},
        Field{"sorts", &BrowserPrefs::sorts},
        Field{"recent_collapsed", &BrowserPrefs::recent_collapsed},
        Field{"system_collapsed", &BrowserPrefs::system_collapsed},
        Field{"drives_collapsed", &BrowserPrefs::drives_collapsed},
    };
};

template <>
struct Record<RecentFolders> {
    static constexpr std::string_view NAME = "RecentFolders";
    static constexpr std::tuple FIELDS{
        Field{"executable", &RecentFolders::executable},
        Field{"model", &RecentFolders::model},
        Field{"record", &RecentFolders::record},
    };
};

// Read the rows across and then down: event, date, width, height and so on to overtime. Moving a
// row within a line changes the file order just as moving it between lines does.
template <>
struct Record<NewGamePrefs> {
    static constexpr std::string_view NAME = "NewGamePrefs";
    static constexpr std::tuple FIELDS{
        Field{"event", &NewGamePrefs::event},         Field{"date", &NewGamePrefs::date},
        Field{"width", &NewGamePrefs::width},         Field{"height", &NewGamePrefs::height},
        Field{"handicap", &NewGamePrefs::handicap},   Field{"placement", &NewGamePrefs::placement},
        Field{"rules", &NewGamePrefs::rules},         Field{"komi", &NewGamePrefs::komi},
        Field{"main_time", &NewGamePrefs::main_time}, Field{"overtime", &NewGamePrefs::overtime},
    };
};

// Neither row has a default to fall back on: a saved layout needs both its name and its content.
template <>
struct Record<SavedLayout> {
    static constexpr std::string_view NAME = "SavedLayout";
    static constexpr std::tuple FIELDS{
        Field{"name", &SavedLayout::name, REQUIRED},
        Field{"layout", &SavedLayout::layout, REQUIRED},
    };
};

// The three keys belong together and are all required, so a reference lacking its server, id or
// name is not filled in from defaults.
template <>
struct Record<PlayerRef> {
    static constexpr std::string_view NAME = "PlayerRef";
    static constexpr std::tuple FIELDS{
        Field{"server", &PlayerRef::server, REQUIRED},
        Field{"id", &PlayerRef::id, REQUIRED},
        Field{"name", &PlayerRef::name, REQUIRED},
    };
};

// These rows have no rule bits, so keys may be missing and the struct's own initial values stand.
// An empty optional among them is written as null, unlike the position in PopoutJson.
template <>
struct Record<UiSection> {
    static constexpr std::string_view NAME = "UiSection";
    static constexpr std::tuple FIELDS{
        Field{"window_width", &UiSection::window_width},
        Field{"window_height", &UiSection::window_height},
        Field{"window_x", &UiSection::window_x},
        Field{"window_y", &UiSection::window_y},
        Field{"window_maximized", &UiSection::window_maximized},
        Field{"layout", &UiSection::layout},
        Field{"saved_layouts", &UiSection::saved_layouts},
        Field{"experience", &UiSection::experience},
        Field{"windows", &UiSection::windows},
        Field{"autoplay_interval_ms", &UiSection::autoplay_interval_ms},
        Field{"guess_auto_advance", &UiSection::guess_auto_advance},
        Field{"last_directory", &UiSection::last_directory},
        Field{"recent_folders", &UiSection::recent_folders},
        Field{"recent_files", &UiSection::recent_files},
        Field{"file_browser", &UiSection::file_browser},
        Field{"new_game", &UiSection::new_game},
        Field{"server_source", &UiSection::server_source},
    };
};

template <>
struct Record<UpdateSection> {
    static constexpr std::string_view NAME = "UpdateSection";
    static constexpr std::tuple FIELDS{
        Field{"check", &UpdateSection::check},
        Field{"last_check", &UpdateSection::last_check},
        Field{"ignored_engines", &UpdateSection::ignored_engines},
        Field{"ignored_app_versions", &UpdateSection::ignored_app_versions},
        Field{"last_offered_model", &UpdateSection::last_offered_model},
        Field{"bundle_tried", &UpdateSection::bundle_tried},
    };
};

template <>
struct Record<SaveSection> {
    static constexpr std::string_view NAME = "SaveSection";
    // A single row still deduces to a tuple of one Field, because Field is not itself a tuple; the
    // walk then calls its function once.
    static constexpr std::tuple FIELDS{
        Field{"include_maps", &SaveSection::include_maps},
    };
};

template <>
struct Record<KeysSection> {
    static constexpr std::string_view NAME = "KeysSection";
    static constexpr std::tuple FIELDS{
        Field{"preset", &KeysSection::preset},
        Field{"custom", &KeysSection::custom},
    };
};

template <>
struct Record<TranslateSection> {
    static constexpr std::string_view NAME = "TranslateSection";
    static constexpr std::tuple FIELDS{
        Field{"submit_url", &TranslateSection::submit_url},
    };
};

template <>
struct Record<CoachSection> {
    static constexpr std::string_view NAME = "CoachSection";
    static constexpr std::tuple FIELDS{
        Field{"url", &CoachSection::url},
    };
};

template <>
struct Record<ContributeSection> {
    static constexpr std::string_view NAME = "ContributeSection";
    static constexpr std::tuple FIELDS{
        Field{"games", &ContributeSection::games},
        Field{"running", &ContributeSection::running},
        Field{"when", &ContributeSection::when},
        Field{"idle_minutes", &ContributeSection::idle_minutes},
    };
};

template <>
struct Record<PrivacySection> {
    static constexpr std::string_view NAME = "PrivacySection";
    static constexpr std::tuple FIELDS{
        Field{"crash_reports", &PrivacySection::crash_reports},
        Field{"statistics", &PrivacySection::statistics},
    };
};

// Settings also keeps the keys no section knows (`other_keys`), a member with no row.
template <>
struct Record<Settings> {
    // Every Value in this list must itself be a record, since the check at the end asks for
    // well_described of each one. A new section needs its own Record specialisation above as well
    // as a row here.
    static constexpr std::string_view NAME = "Settings";
    // Added to the row count before it is compared with the member count: 11 rows and 1 member
    // without a row must equal 12 members. Raise it only for a member that is meant to stay out of
    // the table.
    static constexpr std::size_t MEMBERS_WITHOUT_ROW = 1;
    static constexpr std::tuple FIELDS{
        Field{"engine", &Settings::engine},   Field{"analysis", &Settings::analysis},
        Field{"display", &Settings::display}, Field{"ui", &Settings::ui},
        Field{"update", &Settings::update},   Field{"save", &Settings::save},
        Field{"keys", &Settings::keys},       Field{"translate", &Settings::translate},
        Field{"coach", &Settings::coach},     Field{"contribute", &Settings::contribute},
        Field{"privacy", &Settings::privacy},
    };
};

// A choice that carries nothing, stored as its name; NAMES in enumerator order.
template <class E>
struct Choice;

// An enumerator's value is its index here, so value 3 is stored as "cuda". A new enumerator needs
// its name at the matching position, and the array size must grow with it; inserting a name
// elsewhere would change the meaning of the later ones.
template <>
struct Choice<BackendChoice> {
    static constexpr std::array<std::string_view, 8> NAMES{
        "auto", "metal", "open_cl", "cuda", "rocm", "direct_ml", "eigen", "eigen_avx2"};
};

template <>
struct Choice<Channel> {
    static constexpr std::array<std::string_view, 2> NAMES{"stable", "beta"};
};

// The layout in columns has no meaning; the index runs along each line, so "winrate" is 4 and
// "visit_share" is 6.
template <>
struct Choice<TextField> {
    static constexpr std::array<std::string_view, 11> NAMES{
        "none",        "score_delta", "winrate_delta", "score", "winrate", "visits",
        "visit_share", "behind_best", "prior",         "rank",  "order"};
};

template <>
struct Choice<TreeLineStyle> {
    static constexpr std::array<std::string_view, 4> NAMES{"curved", "manhattan", "straight",
                                                           "angled"};
};

template <>
struct Choice<AnimationStyle> {
    static constexpr std::array<std::string_view, 10> NAMES{
        "rainbow",     "blue_wave", "solid",      "pulse",      "solid_gray",
        "solid_green", "gray_wave", "gray_pulse", "green_wave", "green_pulse"};
};

template <>
struct Choice<LabelSequence> {
    static constexpr std::array<std::string_view, 5> NAMES{"upper", "lower", "iroha", "hangul",
                                                           "numbers"};
};

// The word "auto" is also a name in BackendChoice, at index 0, and in TreeOrientation, at index 2.
// A name has meaning only together with its enum type.
template <>
struct Choice<Renderer> {
    static constexpr std::array<std::string_view, 3> NAMES{"auto", "opengl", "gpu"};
};

// These names begin with a capital, unlike most of the other lists. The spelling is the stored
// form, so evening out the case would change what the file holds.
template <>
struct Choice<MoveNumbers> {
    static constexpr std::array<std::string_view, 3> NAMES{"Off", "Last", "All"};
};

template <>
struct Choice<ChartMeasure> {
    static constexpr std::array<std::string_view, 3> NAMES{"points", "winrate", "territory"};
};

template <>
struct Choice<TreeOrientation> {
    static constexpr std::array<std::string_view, 3> NAMES{"horizontal", "vertical", "auto"};
};

template <>
struct Choice<ViewMode> {
    static constexpr std::array<std::string_view, 2> NAMES{"List", "Thumbnails"};
};

// The names run across the lines: "White" is index 3 and "Result" is index 4.
template <>
struct Choice<SortKey> {
    static constexpr std::array<std::string_view, 8> NAMES{"Name",   "Size", "Black",   "White",
                                                           "Result", "Date", "Network", "Modified"};
};

template <>
struct Choice<Placement> {
    static constexpr std::array<std::string_view, 2> NAMES{"fixed", "free"};
};

template <>
struct Choice<Experience> {
    static constexpr std::array<std::string_view, 3> NAMES{"simple", "advanced", "developer"};
};

template <>
struct Choice<Server> {
    static constexpr std::array<std::string_view, 5> NAMES{"zorv", "fox", "tencent", "kgs", "yike"};
};

template <>
struct Choice<ContributeWhen> {
    static constexpr std::array<std::string_view, 2> NAMES{"always", "idle"};
};

// True exactly for types with a Record specialisation. For other types the primary template is
// incomplete, so naming FIELDS fails inside the requires expression and gives false instead of an
// error.
template <class T>
concept IsRecord = requires {
    Record<T>::FIELDS;
};

// Works as IsRecord does, with the Choice template, so generic code can select a branch by type at
// compile time.
template <class T>
concept IsChoice = requires {
    Choice<T>::NAMES;
};

// Calls f(field) for every field of R, in file order.
template <IsRecord R, class F>
constexpr void for_each_field(F&& f) {
    // std::apply unpacks the tuple and the comma fold calls f from left to right, dropping its
    // results. The lambda holds f by reference, so state in the callable carries over from row to
    // row; the key collector below depends on that. For Sort, f receives the key row and then the
    // ascending row.
    std::apply([&f](const auto&... field) { (f(field), ...); }, Record<R>::FIELDS);
}

// The constexpr list has a const type, which is stripped before its size is taken.
// FIELD_COUNT<Sort> is 2.
template <IsRecord R>
inline constexpr std::size_t FIELD_COUNT =
    std::tuple_size_v<std::remove_const_t<decltype(Record<R>::FIELDS)>>;

namespace detail {

// Converts to anything; only ever named in unevaluated brace initialisation.
struct AnyMember {
    // Declared without a body, which is enough because the conversion is only type-checked. T is
    // deduced from the member being initialised, so one placeholder fits members of differing
    // types.
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor)
};

// The number of members of an aggregate: the most initialisers its braces accept.
template <class T, class... Given>
constexpr std::size_t member_count() {
    // Tries one placeholder more than the last round. For Sort, one and two initialisers compile
    // and three do not, so the recursion stops with two in Given. A nested record counts as one
    // member, because the placeholder converts to it whole. The method relies on T being an
    // aggregate: with a user-declared constructor the braces would test constructor arguments
    // instead of members.
    if constexpr (requires { T{Given{}..., AnyMember{}}; }) {
        return member_count<T, Given..., AnyMember>();
    } else {
        return sizeof...(Given);
    }
}

template <IsRecord R>
constexpr bool keys_are_distinct() {
    // The extra slot keeps the array from having zero length when a record has no rows. It stays
    // unused, as the loops stop at n and not at the array's size.
    std::array<std::string_view, FIELD_COUNT<R> + 1> keys{};
    std::size_t n = 0;
    // The parameter is const auto& because each row has another type. The captured n advances with
    // each call and ends equal to FIELD_COUNT<R>.
    for_each_field<R>([&](const auto& field) { keys[n++] = field.key; });
    for (std::size_t i = 0; i < n; ++i) {
        // Starting at i + 1 compares each pair once and never a key with itself. The 25 rows of
        // DisplaySection take 300 comparisons, all during compilation.
        for (std::size_t j = i + 1; j < n; ++j) {
            if (keys[i] == keys[j])
                return false;
        }
    }
    return true;
}

template <IsRecord R>
constexpr std::size_t members_without_row() {
    // The constant is optional in a specialisation: a record that does not declare it counts as
    // having 0 such members, so a forgotten row cannot pass unnoticed there.
    if constexpr (requires { Record<R>::MEMBERS_WITHOUT_ROW; })
        return Record<R>::MEMBERS_WITHOUT_ROW;
    else
        return 0;
}

// Adding a member without a row makes the right side of the count larger, and adding a second row
// for a member makes the left side larger; both give false. Repeated keys are a separate test,
// since the counts can agree while two rows share a key.
template <IsRecord R>
constexpr bool well_described() {
    return FIELD_COUNT<R> + members_without_row<R>() == member_count<R>() && keys_are_distinct<R>();
}

// The fold joins the results with &&, so one false record makes the whole false. An empty list
// would give true.
template <class... R>
constexpr bool all_well_described() {
    return (well_described<R>() && ...);
}

// Settings, every section inside it, and every record nested in a section.
constexpr bool every_record_well_described() {
    // Settings is checked by itself first, because the walk that follows visits its sections and
    // not the record that holds them.
    bool ok = well_described<Settings>();
    for_each_field<Settings>([&](const auto& field) {
        using Section = typename std::remove_cvref_t<decltype(field)>::Value;
        // The section type comes from the row's Value alias, after the const reference is removed.
        // A section added to Settings is therefore checked without further edits here.
        ok = ok && well_described<Section>();
    });
    // The walk above goes one level deep, so records inside sections are listed by name. A new
    // nested record has to be added to this list to be checked.
    return ok &&
           all_well_described<CandidateText, Background, ViewOrientation, BoardView, ChartView,
                              ForceView, TreeOptions, MovesOptions, CandidatesOptions, AreaJson,
                              PopoutJson, Sort, Sorts, BrowserPrefs, RecentFolders, NewGamePrefs,
                              SavedLayout, PlayerRef>();
}

}  // namespace detail

// Evaluated wherever the header is included, so a mismatch stops the build before any reader or
// writer can run with it. The message does not name the failing record; the one whose members or
// rows changed last is the place to look.
static_assert(detail::every_record_well_described(),
              "every member of every settings record needs exactly one row with its own key");

}  // namespace moriv::app::settings::fields
