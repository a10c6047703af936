/*
 * Checks that the errors, warnings and engine reports given to the describe functions come out as
 * readable words in English and in the translations. Test values come from samples<T>(), which
 * walks the alternatives of a variant, uses a default value for a plain type and relies on a
 * specialisation of Samples for a struct that holds a variant or needs real contents.
 * expect_every_alternative_described() passes these values through a describe function and hands
 * the texts to expect_filled(), which rejects missing messages and unfilled placeables. The other
 * tests pin exact sentences. ScopedLanguages sets the language for a scope, and tests that do not
 * use it expect English.
 */
#include "describe.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "moriv/engine/resolve.h"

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
    // The general case is one value-initialised T. A struct with a variant inside that ends up
    // here is tried with that variant's first alternative alone, so such a struct needs a
    // specialisation below.
    static std::vector<T> all() { return {T{}}; }
};

// The work is in a class template because the variant case needs a partial specialisation, which
// function templates do not allow.
template <class T>
std::vector<T> samples() {
    return Samples<T>::all();
}

template <class... Ts>
struct Samples<std::variant<Ts...>> {
    using V = std::variant<Ts...>;

    static std::vector<V> all() {
        // The lambda, called on the spot, turns the index sequence into the pack I, and the fold
        // then calls add<0>, add<1> and so on in order. A variant of three alternatives whose
        // second has four samples gives 1 + 4 + 1 = 6 values.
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
        // samples<Alt>() leads back to this template when the alternative is itself a variant,
        // which is how nested ones are expanded. Building by index and not by conversion keeps
        // alternatives apart even if two have the same or convertible types.
        for (auto& value : samples<Alt>())
            out.emplace_back(std::in_place_index<I>, std::move(value));
    }
};

// Every member of T that is a variant, combined with the others at their first sample.
template <class T, class... Members>
std::vector<T> vary(const T& base, Members... members) {
    // The results are the sum over the members and not each combination: members with 2 and 3
    // samples give 5 values. The member being varied loses its value from base, and the others
    // keep theirs.
    std::vector<T> out;
    // A generic lambda, since each pointer to member has its own type. The member need not be a
    // variant itself: samples<M>() expands whatever it holds. The decltype is a reference to const
    // because base is one, hence remove_cvref_t.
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

// Specialisations of Samples have to stand before the first use that would instantiate the general
// template for the same type, so a new one belongs up here with these, ahead of the tests.
template <>
struct Samples<IoError> {
    // One per kind: the number that falls in it.
    static std::vector<IoError> all() {
        // The number selects the words. For EIO the text itself is what the reader gets, so that
        // sample needs a real message.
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
        // Reuses the numbers of the IoError samples, so a kind added there is tried for failed
        // writes as well. The step and the path are the same in all of them.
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
    // Both members are variants. The problems are tried with the aside of this base value, Full,
    // and the asides with its problem, Parse.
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
    // Each sample keeps the 3 given here while the warning inside changes.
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
    // The error goes through samples<>() in turn, so alternatives nested in it are reached from
    // the outer LoadFailure.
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
    // Catches a text that is missing as a whole. The searches for "[errors-" and "[files-" below
    // catch a missing piece set inside a longer sentence.
    EXPECT_FALSE(text.front() == '[' && text.back() == ']');
    // Any opening brace counts as a failed placeable, so sample values that end up in a text must
    // not contain one.
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(text.find("[errors-"), std::string::npos);
    EXPECT_EQ(text.find("[files-"), std::string::npos);
}

template <class T, class Describe>
void expect_every_alternative_described(Describe describe, std::size_t at_least) {
    const auto values = samples<T>();
    // A lower bound, so that the loop cannot pass on too few samples, while alternatives added
    // later do not break the test.
    EXPECT_GE(values.size(), at_least);
    for (const auto& v : values)
        expect_filled(describe(v));
}

TEST(Describe, EveryAlternativeOfEveryErrorHasEnglishWords) {
    using namespace describe;
    // Six is the number of IoError samples, and each of them gives one WriteError.
    expect_every_alternative_described<IoError>(io_error, 6);
    expect_every_alternative_described<moriv::files::WriteError>(write_error, 6);
    expect_every_alternative_described<TaskFailure>(
        [](const TaskFailure& f) { return task_failed(f); }, 1);
    expect_every_alternative_described<settings::SettingsWarning>(settings_error, 4);
    // The lambda supplies the line number that sgf_warning() takes besides the warning. The bound
    // is the number of kinds and so grows with the variant.
    expect_every_alternative_described<sgf::Warning>(
        [](const sgf::Warning& w) { return sgf_warning(w, 7); },
        std::variant_size_v<sgf::WarningKind>);
    expect_every_alternative_described<document::LoadWarning>(load_warning, 2);
    expect_every_alternative_described<game::GameError>(game_error, 2);
    expect_every_alternative_described<document::LoadFailure>(
        [](const document::LoadFailure& f) { return load_failure(f, "/g/x.sgf"); }, 5);
    expect_every_alternative_described<event::SaveFailure>(save_failure, 2);
    expect_every_alternative_described<event::SettingsSaveFailure>(settings_save_failure, 2);
    // EFBIG has words of its own here, which state the limit; the byte count in the error's
    // message does not appear.
    EXPECT_EQ(settings_save_failure(IoError{EFBIG, "the settings take 5000000 bytes"}),
              "the settings would take more than 4 MiB, more than the next start reads; the "
              "file keeps what it held before");
    // Without a reason the file is said not to be a model; with one, the reason is appended.
    EXPECT_EQ(preview_error({}), "not a model");
    EXPECT_EQ(preview_error({"Permission denied"}), "Could not be read: Permission denied");
}

TEST(Describe, EveryErrorIsDescribedInEveryLanguage) {
    using namespace describe;
    // Steps are an enum, which samples<T>() cannot walk, so they are listed by hand and a new step
    // has to be added here.
    constexpr overlay::OverlayError::Step OVERLAY_STEPS[] = {
        overlay::OverlayError::Step::CreateFolder, overlay::OverlayError::Step::Write,
        overlay::OverlayError::Step::SetAsideFailed};
    // Filled before the loop sets a language, while English is still current, and in the order of
    // OVERLAY_STEPS, so that one index serves both arrays below.
    std::vector<std::string> english_overlay_texts;
    for (const auto step : OVERLAY_STEPS)
        english_overlay_texts.push_back(
            overlay_error(overlay::OverlayError{step, "/t/de.ftl", "No space left", ENOSPC}));
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(tag);
        testing::ScopedLanguages language({}, {tag});
        // Stops the test if the requested language did not become the current one; otherwise the
        // checks below would say nothing about the tag in the trace.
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
        expect_filled(settings_save_failure(IoError{EFBIG, "the settings take 5000000 bytes"}));
        expect_filled(preview_error({}));
        expect_filled(preview_error({"Permission denied"}));
        for (std::size_t i = 0; i < std::size(OVERLAY_STEPS); ++i) {
            const std::string text = overlay_error(
                overlay::OverlayError{OVERLAY_STEPS[i], "/t/de.ftl", "No space left", ENOSPC});
            expect_filled(text);
            // An English sentence would satisfy expect_filled(), so a translated text also has to
            // differ from its English counterpart.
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
    // Starting j after i compares each pair once and no text with itself.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_NE(texts[i], texts[j]);
    }
}

TEST(Describe, AWarningThatStandsForARunSaysHowMany) {
    // The line shown is the second argument of sgf_warning(), 3 here, and not the 12 held by the
    // warning. With the default count nothing is said about repeats.
    sgf::Warning once{sgf::warning::EmptyVariation{}, 12};
    EXPECT_EQ(describe::sgf_warning(once, 3), "skipped an empty variation (line 3)");
    sgf::Warning run = once;
    run.count = 1200;
    EXPECT_EQ(describe::sgf_warning(run, 3),
              "skipped an empty variation (line 3), 1,200 times in a row");
}

TEST(Describe, LayoutNumbersTakeTheLanguagesFormAndAtMostSixDecimals) {
    struct Case {
        const char* lang;
        float value;
        const char* text;
    };

    // Whole numbers lose their decimals, and rounding to six hides what a float cannot hold
    // exactly, such as 0.1. The grouping and decimal signs swap between English and German:
    // "12,345.5" and "12.345,5". The last value, 3e9, is beyond a signed 32-bit integer, so a
    // conversion through one would not give it.
    for (const Case& c :
         {Case{"en", 0.25F, "0.25"}, Case{"de", 0.25F, "0,25"}, Case{"en", 1.0F, "1"},
          Case{"en", -2.0F, "-2"}, Case{"en", 0.33333334F, "0.333333"}, Case{"de", 1.5F, "1,5"},
          Case{"de", 0.33333334F, "0,333333"}, Case{"en", 0.1F, "0.1"},
          Case{"en", 12345.5F, "12,345.5"}, Case{"de", 12345.5F, "12.345,5"},
          Case{"en", 3e9F, "3,000,000,000"}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.text);
        testing::ScopedLanguages language({}, {c.lang});
        EXPECT_EQ(describe::layout_number(c.value), c.text);
    }
}

// The engine's plain reports, as its library and the readiness watch write them, in words.
TEST(Describe, EngineReportsGetTheirWordsInEveryLanguage) {
    struct Case {
        std::string report;
        const char* english;
    };

    // Reports made with display() follow the engine library's wording if it changes; the rest are
    // written out as plain strings. Prefixes can be stacked: "restart failed: engine is not
    // running: spawn /e/katago: Permission denied" is reduced to the path and reason, with words
    // for a second start. The status in parentheses may hold parentheses of its own, as in
    // "signal: 6 (SIGABRT)", so it does not end at the first closing one. The last case matches no
    // known form and gets general words.
    const Case cases[] = {
        {moriv::engine::display(
             moriv::engine::ResolveError{moriv::engine::resolve_error::NoBinary{}}),
         "no KataGo program was found"},
        {moriv::engine::display(
             moriv::engine::ResolveError{moriv::engine::resolve_error::NoModel{}}),
         "no KataGo network file was found"},
        {moriv::engine::display(moriv::engine::ResolveError{
             moriv::engine::resolve_error::NoModel{std::filesystem::path("/m/gone.bin.gz")}}),
         "no KataGo network file was found at /m/gone.bin.gz"},
        {"tuning cancelled", "the engine's tuning was cancelled"},
        {moriv::engine::display(
             moriv::engine::ResolveError{moriv::engine::resolve_error::Io{"Permission denied"}}),
         "the engine's files could not be prepared: Permission denied"},
        {"engine died (exit code: 3): Uncaught exception: boom",
         "the engine stopped with exit code 3; its last message: Uncaught exception: boom"},
        {"engine died (exit code: 3)", "the engine stopped with exit code 3"},
        // The C++ runtime's "  what():  " in front of an exception's text is not the engine's.
        {"engine died (signal: 6 (SIGABRT)):   what():  Could not open model file",
         "the engine was stopped by signal 6 (SIGABRT); its last message: Could not open model "
         "file"},
        {"engine died (signal: 9 (SIGKILL))", "the engine was stopped by signal 9 (SIGKILL)"},
        // The program's own reasons for ending an engine are said as such, not as its words.
        {"engine died (signal: 9 (SIGKILL)): it stopped answering",
         "the engine has stopped answering"},
        {"engine died (signal: 9 (SIGKILL)): it closed its output and did not end",
         "the engine closed its output and did not end"},
        {"engine died (signal: 9 (SIGKILL)): it closed its input and did not end",
         "the engine stopped reading what it was sent"},
        {"engine died (signal: 9 (SIGKILL)): it wrote a line of more than 262144 bytes on its "
         "standard output",
         "the engine wrote a line longer than Moriv.AI reads (more than 262144 bytes)"},
        {"engine died (already reaped): last words",
         "the engine stopped; its last message: last words"},
        {"engine died (wait failed: No child processes)", "the engine stopped"},
        {"engine did not become ready in time (Starting { phase: LoadingModel })",
         "the engine did not become ready in time (it was still loading its network)"},
        {"engine did not become ready in time (Starting { phase: Tuning })",
         "the engine did not become ready in time (it was still tuning itself for this machine)"},
        {"engine is not running: spawn /e/katago: No such file or directory",
         "the engine could not be started: /e/katago: No such file or directory"},
        {"restart failed: engine is not running: spawn /e/katago: Permission denied",
         "the engine could not be started again: /e/katago: Permission denied"},
        {"the engine closed its input", "the engine stopped reading what it was sent"},
        {"failed to write to engine: Broken pipe", "the engine stopped reading what it was sent"},
        // A question refused because the engine is gone says why it went.
        {"engine is not running: engine died (exit code: 3)",
         "the engine stopped with exit code 3"},
        {"engine is not running: no KataGo binary found", "no KataGo program was found"},
        {"engine events dropped (3); re-request this position",
         "the engine answered faster than Moriv.AI could read, and some answers were lost; step "
         "away and back to ask again"},
        {"a report of a kind not seen before",
         "the engine stopped working; Help › Logs has the details"},
    };
    for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        testing::ScopedLanguages language({}, {tag});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(tag) + ": " + c.report);
            const std::string text = describe::engine_failure(c.report);
            expect_filled(text);
            // English is compared word for word. A translation is checked by what it must not be:
            // the English sentence, or a text with words of the raw report left in it.
            if (std::string_view(tag) == "en") {
                EXPECT_EQ(text, c.english);
                continue;
            }
            EXPECT_NE(text, c.english);
            // Text quoted from the engine or the system stays as it was in a translation, so the
            // quoted part of a case has to avoid these words, or the test would fail on a correct
            // sentence.
            for (const char* english :
                 {"engine", "binary", "died", "ready", "Starting", "phase", "exit code", "found"})
                EXPECT_EQ(text.find(english), std::string::npos) << text;
        }
    }
    // An empty report gives an empty text and not the general words for an unknown one.
    EXPECT_EQ(describe::engine_failure(""), "");
    {
        testing::ScopedLanguages language({}, {"de"});
        // The engine's own message stays in English inside the German sentence, with the runtime's
        // prefix taken off.
        const std::string text =
            describe::engine_failure("engine died (exit code: 134):   what():  Could not open");
        EXPECT_NE(text.find("ihre letzte Meldung: Could not open"), std::string::npos) << text;
        EXPECT_EQ(text.find("what()"), std::string::npos) << text;
    }
    // KataGo's own refusal of a position is its words, passed on; a question that failed
    // because the engine is gone gets ours.
    EXPECT_EQ(describe::engine_query_error("Komi 325 is not a valid komi"),
              "Komi 325 is not a valid komi");
    // A signal without its name in parentheses is accepted too and shown by its number.
    EXPECT_EQ(describe::engine_query_error("engine is not running: engine died (signal: 9)"),
              "the engine was stopped by signal 9");
}

// A recovery copy that does not read says why as the open of a file does, without the path.
TEST(Describe, ALoadReasonIsTheLoadFailureWithoutItsPath) {
    namespace lf = document::load_failure;
    // The 2 is the line on which the bracket was opened, and it reaches the text.
    EXPECT_EQ(describe::load_reason(lf::Unterminated{2}),
              "a bracket opened on line 2 is never closed");
    EXPECT_EQ(describe::load_reason(lf::NoGames{}), "the file contains no games");
    testing::ScopedLanguages german({}, {"de"});
    EXPECT_EQ(describe::load_reason(lf::Unterminated{2}),
              "eine in Zeile 2 geöffnete Klammer wird nie geschlossen");
    // The German scope lasts to the end of the test, so these texts are the translated ones.
    for (const auto& f : samples<document::LoadFailure>())
        expect_filled(describe::load_reason(f));
}

TEST(Describe, SaveFailuresKeepTheirWords) {
    // The number decides the words, the same as for a plain IoError with ENOSPC; the step and the
    // path are not shown.
    EXPECT_EQ(describe::save_failure(moriv::files::WriteError{
                  moriv::files::WriteError::Step::Create, ENOSPC, "/g/x.sgf"}),
              "the disk is full");
    EXPECT_EQ(describe::settings_save_failure(IoError{EROFS, "Read-only file system"}),
              "the disk is read-only");
    // The alternative for a failed task gives the general sentence and keeps "boom" out of it.
    EXPECT_EQ(describe::save_failure(TaskFailure{"save", "boom"}),
              "something went wrong inside Moriv.AI; Help › Logs has the details");
}

}  // namespace
}  // namespace moriv::app::i18n
