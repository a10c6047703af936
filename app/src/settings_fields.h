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

#include "settings.h"

namespace moriv::app::settings::fields {

// One field: its key in the file and the member it is stored in.
template <class R, class T>
struct Field {
    using Record = R;
    using Value = T;
    std::string_view key;
    T R::*member;
};

template <class R, class T>
Field(std::string_view, T R::*) -> Field<R, T>;

// Record<R>::NAME is the type name that reading errors give ("struct UiSection");
// Record<R>::FIELDS lists its fields in file order.
template <class R>
struct Record;

template <>
struct Record<EngineSection> {
    static constexpr std::string_view NAME = "EngineSection";
    static constexpr std::tuple FIELDS{
        Field{"executable", &EngineSection::executable},
        Field{"model", &EngineSection::model},
        Field{"cache_memory_mb", &EngineSection::cache_memory_mb},
        Field{"fast_visits", &EngineSection::fast_visits},
        Field{"max_visits", &EngineSection::max_visits},
        Field{"max_time", &EngineSection::max_time},
        Field{"wide_root_noise", &EngineSection::wide_root_noise},
        Field{"report_every", &EngineSection::report_every},
        Field{"launch_options", &EngineSection::launch_options},
        Field{"query_options", &EngineSection::query_options},
    };
};

template <>
struct Record<AnalysisSection> {
    static constexpr std::string_view NAME = "AnalysisSection";
    static constexpr std::tuple FIELDS{
        Field{"analyze_on_load", &AnalysisSection::analyze_on_load},
    };
};

template <>
struct Record<DisplaySection> {
    static constexpr std::string_view NAME = "DisplaySection";
    static constexpr std::tuple FIELDS{
        Field{"language", &DisplaySection::language},
        Field{"coordinates", &DisplaySection::coordinates},
        Field{"renderer", &DisplaySection::renderer},
    };
};

template <>
struct Record<UiSection> {
    static constexpr std::string_view NAME = "UiSection";
    static constexpr std::tuple FIELDS{
        Field{"window_width", &UiSection::window_width},
        Field{"window_height", &UiSection::window_height},
    };
};

template <>
struct Record<UpdateSection> {
    static constexpr std::string_view NAME = "UpdateSection";
    static constexpr std::tuple<> FIELDS{};
};

template <>
struct Record<SaveSection> {
    static constexpr std::string_view NAME = "SaveSection";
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
    static constexpr std::tuple<> FIELDS{};
};

template <>
struct Record<CoachSection> {
    static constexpr std::string_view NAME = "CoachSection";
    static constexpr std::tuple<> FIELDS{};
};

template <>
struct Record<ContributeSection> {
    static constexpr std::string_view NAME = "ContributeSection";
    static constexpr std::tuple<> FIELDS{};
};

template <>
struct Record<PrivacySection> {
    static constexpr std::string_view NAME = "PrivacySection";
    static constexpr std::tuple FIELDS{
        Field{"crash_reports", &PrivacySection::crash_reports},
        Field{"statistics", &PrivacySection::statistics},
    };
};

template <>
struct Record<Settings> {
    static constexpr std::string_view NAME = "Settings";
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

template <>
struct Choice<Renderer> {
    static constexpr std::array<std::string_view, 3> NAMES{"auto", "opengl", "gpu"};
};

template <class T>
concept IsRecord = requires {
    Record<T>::FIELDS;
};

template <class T>
concept IsChoice = requires {
    Choice<T>::NAMES;
};

// Calls f(field) for every field of R, in file order.
template <IsRecord R, class F>
constexpr void for_each_field(F&& f) {
    std::apply([&f](const auto&... field) { (f(field), ...); }, Record<R>::FIELDS);
}

template <IsRecord R>
inline constexpr std::size_t FIELD_COUNT =
    std::tuple_size_v<std::remove_const_t<decltype(Record<R>::FIELDS)>>;

namespace detail {

// Converts to anything; only ever named in unevaluated brace initialisation.
struct AnyMember {
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor)
};

// The number of members of an aggregate: the most initialisers its braces accept.
template <class T, class... Given>
constexpr std::size_t member_count() {
    if constexpr (requires { T{Given{}..., AnyMember{}}; }) {
        return member_count<T, Given..., AnyMember>();
    } else {
        return sizeof...(Given);
    }
}

template <IsRecord R>
constexpr bool keys_are_distinct() {
    std::array<std::string_view, FIELD_COUNT<R> + 1> keys{};
    std::size_t n = 0;
    for_each_field<R>([&](const auto& field) { keys[n++] = field.key; });
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (keys[i] == keys[j])
                return false;
        }
    }
    return true;
}

template <IsRecord R>
constexpr bool well_described() {
    return FIELD_COUNT<R> == member_count<R>() && keys_are_distinct<R>();
}

// Settings and every section inside it.
constexpr bool every_record_well_described() {
    bool ok = well_described<Settings>();
    for_each_field<Settings>([&](const auto& field) {
        using Section = typename std::remove_cvref_t<decltype(field)>::Value;
        ok = ok && well_described<Section>();
    });
    return ok;
}

}  // namespace detail

static_assert(detail::every_record_well_described(),
              "every member of every settings record needs exactly one row with its own key");

}  // namespace moriv::app::settings::fields
