#include "describe.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/i18n.h"
#include "scoped_languages.h"

namespace moriv::app::i18n {
namespace {

// ---- a value of every alternative, nested variants expanded --------------------------------
//
// samples<T>() gives one value per alternative of every variant inside T. Variants are walked
// by index, so an alternative added to any of them is covered without touching this file;
// the structs that hold a variant say which member it is below.

template <class T>
struct Samples {
    static std::vector<T> all() { return {T{}}; }
};

template <class T>
std::vector<T> samples() {
    return Samples<T>::all();
}

template <class... Ts>
struct Samples<std::variant<Ts...>> {
    using V = std::variant<Ts...>;

    static std::vector<V> all() {
        std::vector<V> out;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (add<I>(out), ...);
        }
        (std::index_sequence_for<Ts...>{});
        return out;
    }

    template <std::size_t I>
    static void add(std::vector<V>& out) {
        using Alt = std::variant_alternative_t<I, V>;
        for (auto& value : samples<Alt>())
            out.emplace_back(std::in_place_index<I>, std::move(value));
    }
};

// Every member of T that is a variant, combined with the others at their first sample.
template <class T, class... Members>
std::vector<T> vary(const T& base, Members... members) {
    std::vector<T> out;
    auto one = [&](auto member) {
        using M = std::remove_cvref_t<decltype(base.*member)>;
        for (auto& value : samples<M>()) {
            T t = base;
            t.*member = std::move(value);
            out.push_back(std::move(t));
        }
    };
    (one(members), ...);
    return out;
}

template <>
struct Samples<IoError> {
    // One per kind: the number that falls in it.
    static std::vector<IoError> all() {
        return {{ENOENT, "No such file or directory (os error 2)"},
                {EACCES, "Permission denied"},
                {EROFS, "Read-only file system"},
                {ETIMEDOUT, "Connection timed out"},
                {ENOSPC, "No space left on device"},
                {EIO, "Input/output error (os error 5)"}};
    }
};

template <>
struct Samples<moriv::files::WriteError> {
    static std::vector<moriv::files::WriteError> all() {
        std::vector<moriv::files::WriteError> out;
        for (const auto& io : samples<IoError>())
            out.push_back({moriv::files::WriteError::Step::Rename, io.errno_value, "/g/x.sgf"});
        return out;
    }
};

template <>
struct Samples<TaskFailure> {
    static std::vector<TaskFailure> all() { return {{"save", "disk on fire"}}; }
};

template <>
struct Samples<settings::warning::Damaged> {
    static std::vector<settings::warning::Damaged> all() {
        return vary(settings::warning::Damaged{"/c/settings.json", settings::problem::Parse{"eof"},
                                               settings::aside::Full{}},
                    &settings::warning::Damaged::problem, &settings::warning::Damaged::aside);
    }
};

template <>
struct Samples<sgf::Warning> {
    static std::vector<sgf::Warning> all() { return vary(sgf::Warning{}, &sgf::Warning::kind); }
};

template <>
struct Samples<document::load_warning::Record> {
    static std::vector<document::load_warning::Record> all() {
        return vary(document::load_warning::Record{{}, 3},
                    &document::load_warning::Record::warning);
    }
};

template <>
struct Samples<sgf::Malformed> {
    static std::vector<sgf::Malformed> all() {
        return vary(sgf::Malformed{}, &sgf::Malformed::kind);
    }
};

template <>
struct Samples<document::load_failure::Malformed> {
    static std::vector<document::load_failure::Malformed> all() {
        return vary(document::load_failure::Malformed{}, &document::load_failure::Malformed::error);
    }
};

template <>
struct Samples<document::load_failure::Game> {
    static std::vector<document::load_failure::Game> all() {
        return vary(document::load_failure::Game{}, &document::load_failure::Game::error);
    }
};

template <>
struct Samples<document::load_failure::Unreadable> {
    static std::vector<document::load_failure::Unreadable> all() {
        return vary(document::load_failure::Unreadable{}, &document::load_failure::Unreadable::why);
    }
};

// A text the catalogue filled in: not the "[id]" of a missing message, no placeable left
// unfilled ("{$name}") or unresolved ("{???}").
void expect_filled(const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(text.front() == '[' && text.back() == ']');
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(text.find("[errors-"), std::string::npos);
    EXPECT_EQ(text.find("[files-"), std::string::npos);
}

template <class T, class Describe>
void expect_every_alternative_described(Describe describe, std::size_t at_least) {
    const auto values = samples<T>();
    EXPECT_GE(values.size(), at_least);
    for (const auto& v : values)
        expect_filled(describe(v));
}

TEST(Describe, EveryAlternativeOfEveryErrorHasEnglishWords) {
    using namespace describe;
    expect_every_alternative_described<IoError>(io_error, 6);
    expect_every_alternative_described<moriv::files::WriteError>(write_error, 6);
    expect_every_alternative_described<TaskFailure>(
        [](const TaskFailure& f) { return task_failed(f); }, 1);
    expect_every_alternative_described<settings::SettingsWarning>(settings_error, 4);
    expect_every_alternative_described<sgf::Warning>(
        [](const sgf::Warning& w) { return sgf_warning(w, 7); },
        std::variant_size_v<sgf::WarningKind>);
    expect_every_alternative_described<document::LoadWarning>(load_warning, 2);
    expect_every_alternative_described<game::GameError>(game_error, 2);
    expect_every_alternative_described<document::LoadFailure>(
        [](const document::LoadFailure& f) { return load_failure(f, "/g/x.sgf"); }, 5);
    expect_every_alternative_described<event::SaveFailure>(save_failure, 2);
    expect_every_alternative_described<event::SettingsSaveFailure>(settings_save_failure, 2);
    EXPECT_EQ(preview_error({}), "not a model");
    EXPECT_EQ(preview_error({"Permission denied"}), "Could not be read: Permission denied");
}

TEST(Describe, EveryErrorIsDescribedInEveryLanguage) {
    using namespace describe;
    constexpr overlay::OverlayError::Step OVERLAY_STEPS[] = {
        overlay::OverlayError::Step::CreateFolder, overlay::OverlayError::Step::Write,
        overlay::OverlayError::Step::SetAsideFailed};
    std::vector<std::string> english_overlay_texts;
    for (const auto step : OVERLAY_STEPS)
        english_overlay_texts.push_back(
            overlay_error(overlay::OverlayError{step, "/t/de.ftl", "No space left", ENOSPC}));
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        testing::ScopedLanguages language({}, {tag});
        ASSERT_EQ(current_langid(), tag);
        expect_every_alternative_described<IoError>(io_error, 6);
        expect_every_alternative_described<moriv::files::WriteError>(write_error, 6);
        expect_every_alternative_described<TaskFailure>(
            [](const TaskFailure& f) { return task_failed(f); }, 1);
        expect_every_alternative_described<settings::SettingsWarning>(settings_error, 4);
        expect_every_alternative_described<sgf::Warning>(
            [](const sgf::Warning& w) { return sgf_warning(w, 7); },
            std::variant_size_v<sgf::WarningKind>);
        expect_every_alternative_described<document::LoadWarning>(load_warning, 2);
        expect_every_alternative_described<game::GameError>(game_error, 2);
        expect_every_alternative_described<document::LoadFailure>(
            [](const document::LoadFailure& f) { return load_failure(f, "/g/x.sgf"); }, 5);
        expect_every_alternative_described<event::SaveFailure>(save_failure, 2);
        expect_every_alternative_described<event::SettingsSaveFailure>(settings_save_failure, 2);
        expect_filled(preview_error({}));
        expect_filled(preview_error({"Permission denied"}));
        for (std::size_t i = 0; i < std::size(OVERLAY_STEPS); ++i) {
            const std::string text = overlay_error(
                overlay::OverlayError{OVERLAY_STEPS[i], "/t/de.ftl", "No space left", ENOSPC});
            expect_filled(text);
            if (std::string_view(tag) != "en") {
                EXPECT_NE(text, english_overlay_texts[i]);
            }
        }
    }
}

TEST(Describe, EachKindOfAWarningHasItsOwnWords) {
    // No kind falls through to another's text: the catalogue lists every kind.
    std::vector<std::string> texts;
    for (const auto& w : samples<sgf::Warning>()) {
        if (std::holds_alternative<sgf::warning::FieldNotOfType>(w.kind))
            continue;  // the importers' form of not-of-type shares its words
        texts.push_back(describe::sgf_warning(w, 1));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_NE(texts[i], texts[j]);
    }
}

TEST(Describe, AWarningThatStandsForARunSaysHowMany) {
    sgf::Warning once{sgf::warning::EmptyVariation{}, 12};
    EXPECT_EQ(describe::sgf_warning(once, 3), "skipped an empty variation (line 3)");
    sgf::Warning run = once;
    run.count = 1200;
    EXPECT_EQ(describe::sgf_warning(run, 3),
              "skipped an empty variation (line 3), 1,200 times in a row");
}

TEST(Describe, SaveFailuresKeepTheirWords) {
    EXPECT_EQ(describe::save_failure(moriv::files::WriteError{
                  moriv::files::WriteError::Step::Create, ENOSPC, "/g/x.sgf"}),
              "the disk is full");
    EXPECT_EQ(describe::settings_save_failure(IoError{EROFS, "Read-only file system"}),
              "the disk is read-only");
    EXPECT_EQ(describe::save_failure(TaskFailure{"save", "boom"}),
              "something went wrong inside Moriv.AI; Help › Logs has the details");
}

}  // namespace
}  // namespace moriv::app::i18n
