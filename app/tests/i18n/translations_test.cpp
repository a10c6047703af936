// The shipped translations against English: every file parses, carries only English
// identifiers with English's attributes and exactly English's variables, and the six
// languages hold the same identifiers, so that a message goes into all of them or none.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/assets.h"
#include "i18n/ftl.h"
#include "i18n/i18n.h"
#include "i18n/overlay.h"
#include "scoped_languages.h"

namespace moriv::app::i18n {
namespace {

// The first entry, "de", is the reference that the test of identifiers compares the others with.
// English is absent because it is what the translations are held against; the one test that needs
// it adds it to a copy.
const std::vector<std::string> TRANSLATED = {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant"};

// The variables a pattern uses, selectors and nested variants included, walked with a work
// list.
std::set<std::string> variables_of(const ftl::Pattern& root) {
    // A set, so a variable used in several variants counts once and the order of the walk does not
    // matter.
    std::set<std::string> out;
    // Both work lists hold plain pointers into the tree under root, which has to stay alive and
    // unchanged until the walk ends.
    std::vector<const ftl::Pattern*> patterns = {&root};
    std::vector<const ftl::Expression*> expressions;
    // Patterns are drained before the next expression is taken. For "{ $count -> [one] { $n }
    // *[other] many }" the root pattern yields the select, the select yields its selector and two
    // patterns, the "one" pattern yields $n, and the result is {count, n}.
    while (!patterns.empty() || !expressions.empty()) {
        if (!patterns.empty()) {
            const ftl::Pattern* p = patterns.back();
            patterns.pop_back();
            for (const auto& element : p->elements) {
                if (const auto* e = std::get_if<ftl::ExpressionPtr>(&element))
                    expressions.push_back(e->get());
            }
            continue;
        }
        const ftl::Expression* e = expressions.back();
        expressions.pop_back();
        std::visit(
            [&](const auto& node) {
                using T = std::decay_t<decltype(node)>;
                if constexpr (std::is_same_v<T, ftl::VariableRef>) {
                    out.insert(node.name);
                } else if constexpr (std::is_same_v<T, ftl::FunctionCall>) {
                    for (const auto& arg : node.positional)
                        expressions.push_back(arg.get());
                    for (const auto& [name, arg] : node.named)
                        expressions.push_back(arg.get());
                } else if constexpr (std::is_same_v<T, ftl::TermRef>) {
                    // Only the arguments passed to the term are walked; the term's own text is not
                    // looked up.
                    for (const auto& [name, arg] : node.named)
                        expressions.push_back(arg.get());
                } else if constexpr (std::is_same_v<T, ftl::Select>) {
                    expressions.push_back(node.selector.get());
                    for (const auto& v : node.variants)
                        patterns.push_back(&v.value);
                } else if constexpr (std::is_same_v<T, ftl::Placeable>) {
                    expressions.push_back(node.inner.get());
                } else {
                    // These kinds name no variable themselves, and a referenced message is not
                    // followed. The assertion makes a new kind of expression fail to compile here
                    // until it has a branch, where a plain else would skip its variables silently.
                    static_assert(std::is_same_v<T, ftl::StringLiteral> ||
                                  std::is_same_v<T, ftl::NumberLiteral> ||
                                  std::is_same_v<T, ftl::MessageRef>);
                }
            },
            e->node);
    }
    return out;
}

// What a message must keep from English: its parts (the value under "") and each part's
// variables.
using Shape = std::map<std::string, std::set<std::string>>;

Shape shape_of(const ftl::Message& m) {
    // A message with attributes only gets no "" entry, so having a value at all is part of the
    // shape. A value using $n with an attribute "tip" using nothing gives {"": {n}, ".tip": {}}.
    Shape out;
    if (m.value)
        out[""] = variables_of(*m.value);
    for (const auto& [name, pattern] : m.attributes)
        out["." + name] = variables_of(pattern);
    return out;
}

// Shapes are compared as text so that a failure prints the parts and variables that differ. Map
// and set are both sorted, so equal shapes give equal texts; the example above becomes "value($n )
// .tip() ".
std::string describe(const Shape& s) {
    std::string out;
    for (const auto& [part, vars] : s) {
        out += (part.empty() ? std::string("value") : part) + "(";
        for (const auto& v : vars)
            out += "$" + v + " ";
        out += ") ";
    }
    return out;
}

// Every message of one language, by file name then identifier.
std::map<std::string, std::map<std::string, Shape>> messages_of(const std::string& tag) {
    std::map<std::string, std::map<std::string, Shape>> out;
    for (const auto& [file, text] : assets::locale_sources(tag)) {
        // The entry is made even when the file holds no message, so such a file still counts as
        // shipped and is still looked up among the English ones.
        auto& into = out[std::string(file)];
        // Parse errors are dropped here; the first test parses the translated files again to
        // report them.
        for (const auto& [id, m] : ftl::parse(text).messages)
            into[id] = shape_of(m);
    }
    return out;
}

TEST(Translations, EveryMessageKeepsEnglishPartsAndVariables) {
    const auto english = messages_of("en");
    for (const auto& tag : TRANSLATED) {
        const auto own = messages_of(tag);
        // Without any file the loops below would have nothing to compare and the language would
        // pass.
        EXPECT_FALSE(own.empty()) << tag << " ships no files";
        for (const auto& [file, text] : assets::locale_sources(tag)) {
            const auto res = ftl::parse(text);
            for (const auto& e : res.errors)
                ADD_FAILURE() << tag << "/" << file << ":" << e.line << ": " << e.message;
        }
        // The loop runs over the translation's own messages, so one that English has and the
        // translation lacks is no failure here: tr takes it from English. Mismatches are recorded
        // without ending the test, so one run lists them all.
        for (const auto& [file, messages] : own) {
            const auto en_file = english.find(file);
            if (en_file == english.end()) {
                ADD_FAILURE() << tag << "/" << file << " has no English file";
                continue;
            }
            for (const auto& [id, shape] : messages) {
                const auto en = en_file->second.find(id);
                if (en == en_file->second.end()) {
                    ADD_FAILURE() << tag << " " << id << ": not in English " << file;
                    continue;
                }
                EXPECT_EQ(describe(shape), describe(en->second)) << tag << " " << id;
            }
        }
    }
}

TEST(Translations, TheSixLanguagesHoldTheSameFilesAndIdentifiers) {
    // The file name is part of the entry, so a message kept in different files by two languages
    // counts as a difference.
    std::map<std::string, std::set<std::string>> ids;  // "file id" per language
    for (const auto& tag : TRANSLATED) {
        for (const auto& [file, messages] : messages_of(tag)) {
            for (const auto& [id, shape] : messages)
                ids[tag].insert(file + " " + id);
        }
    }
    // This reference stays valid although ids[tag] below may insert an empty set for a language
    // without messages: inserting into a std::map does not move its other elements.
    const auto& first = ids[TRANSLATED.front()];
    // Two passes are needed, one for entries the language lacks and one for entries only it has.
    // The reference language is compared with itself and passes trivially.
    for (const auto& tag : TRANSLATED) {
        for (const auto& entry : first)
            EXPECT_TRUE(ids[tag].count(entry))
                << tag << " lacks " << entry << ", which " << TRANSLATED.front() << " has";
        for (const auto& entry : ids[tag])
            EXPECT_TRUE(first.count(entry))
                << tag << " has " << entry << ", which " << TRANSLATED.front() << " lacks";
    }
}

TEST(Translations, EveryMessageCarriesTheHashOfTheEnglishItTranslates) {
    // Stamped by scripts/stamp-translations.sh; a message whose English changed since is
    // stale until it is translated again and stamped.
    std::map<std::string, std::string> hashes;
    // The hashes are computed now from the current English texts, so a stamp matches only while
    // the English text behind it is the same. They are kept by identifier alone, without the file
    // name.
    for (const auto& [file, text] : assets::locale_sources("en")) {
        for (const auto& e : overlay::parse(text).entries) {
            if (e.kind == overlay::Entry::Kind::Message)
                hashes[e.id] = source_hash(e.id, e.message);
        }
    }
    for (const auto& tag : TRANSLATED) {
        for (const auto& [file, text] : assets::locale_sources(tag)) {
            const overlay::Document doc = overlay::parse(text);
            for (const auto& e : doc.errors)
                ADD_FAILURE() << tag << "/" << file << ":" << e.line << ": " << e.message;
            // Entries of other kinds are passed over here as they were for English, so both sides
            // cover messages only.
            for (const auto& e : doc.entries) {
                if (e.kind != overlay::Entry::Kind::Message)
                    continue;
                const overlay::OverlayEntry entry = overlay::entry_from_message(e);
                const auto en = hashes.find(e.id);
                if (en == hashes.end())
                    continue;  // reported by the test of identifiers
                EXPECT_EQ(entry.source, en->second)
                    << tag << " " << e.id << ": translated from another English text";
                // The search compares whole comment lines, so the marker has to stand on a line by
                // itself with nothing after it.
                EXPECT_NE(std::find(e.comment.begin(), e.comment.end(), "@by machine"),
                          e.comment.end())
                    << tag << " " << e.id << ": no \"@by machine\" line";
            }
        }
    }
}

// Verify Findings says which setting its searches run at, by the name the Settings window
// gives that setting, in every language.
TEST(Translations, VerifyFindingsNamesTheSettingItsSearchesUse) {
    std::vector<std::string> tags = TRANSLATED;
    tags.insert(tags.begin(), "en");
    for (const std::string& tag : tags) {
        SCOPED_TRACE(tag);
        // Each round replaces the language of the one before, and the last line of the test puts
        // English back. The checks in between do not end the test, so a failure still reaches that
        // line.
        i18n::set_locales({tag});
        const std::string description = i18n::tr("menu-verify-findings.description");
        // If a language lacks one of the two messages, tr gives the English text for it, and the
        // search then looks for one language's words in another's description.
        EXPECT_NE(description.find(i18n::tr("settings-budget-max-visits")), std::string::npos)
            << description;
    }
    i18n::set_locales({"en"});
}

TEST(Translations, TheLanguageAskedForIsTheOneInForce) {
    struct Case {
        const char* requested;
        const char* active;
        const char* file_title;
    };

    // Regional tags lead to the translation that covers them: zh-TW to the traditional script,
    // zh-CN to the simplified one, de-CH to plain German. French has no translation, so English is
    // in force.
    const Case cases[] = {
        {"ja", "ja", "ファイル"},     {"ko", "ko", "파일"},     {"zh-TW", "zh-Hant", "檔案"},
        {"zh-CN", "zh-Hans", "文件"}, {"de-CH", "de", "Datei"}, {"es-MX", "es", "Archivo"},
        {"fr", "en", "File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        // Destroyed at the end of each round, so every request starts from English alone.
        testing::ScopedLanguages langs({}, {c.requested});
        EXPECT_EQ(current_langid(), c.active);
        EXPECT_EQ(tr("menu-title-file"), c.file_title);
        // Messages a translation lacks still come from English, never as a bracketed key.
        EXPECT_NE(tr("menu-show-help").front(), '[');
    }
}

}  // namespace
}  // namespace moriv::app::i18n
