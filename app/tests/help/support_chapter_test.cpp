// The support chapter's figures as a reader meets them on a help page (the table runs of
// chapter_figures.h), and what they work out: the typing figure's steps from the reader's own
// keys, the presets shown side by side, and the working copies of the feedback and Logs
// windows, whose edits and clears stay in the figure.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "areas.h"
#include "help/chapter_figures.h"
#include "help/examples/anim.h"
#include "help/examples/support.h"
#include "help/search.h"
#include "i18n/i18n.h"
#include "input/actions.h"
#include "translate/editor.h"
#include "windows/logs/rows.h"

namespace moriv::app::help::examples::support_chapter_tests {
namespace {

using chapter_figures::Case;
using input::actions::Action;
using support::SupportFigure;
namespace km = input::keymap;

// Both enums are narrowed to one byte each, and the pair is all a figure is known by. A figure
// outside the enum can therefore be made by writing the bytes directly, as the unknown-figure test
// does.
HelpFigure support_figure(SupportFigure figure) {
    return {static_cast<std::uint8_t>(Family::Support), static_cast<std::uint8_t>(figure)};
}

// The one figure that plays on a clock. The 4 agrees with the four steps that typing_steps gives
// for the fixture's keymap, a count asserted again where the playing figure is read.
const Case SCRIPTED[] = {
    {support_figure(SupportFigure::Typing), support::TYPING_HEIGHT, 4},
};

// Figures with no steps to play. Their captions come from support::captions by index, not from the
// reader's keys.
const Case STILL[] = {
    {support_figure(SupportFigure::Presets), support::PRESETS_HEIGHT},
    {support_figure(SupportFigure::Feedback), support::FEEDBACK_HEIGHT},
    {support_figure(SupportFigure::Logs), support::LOGS_HEIGHT, 0, 1},
    {support_figure(SupportFigure::Translate), support::TRANSLATE_HEIGHT, 0, 1},
};

// The entries are copied one by one, so a row added to either table above must be added here as
// well or the click test does not reach it. The copies rely on both tables being defined earlier
// in this file.
const Case EVERY_BUILT[] = {SCRIPTED[0], STILL[0], STILL[1], STILL[2], STILL[3]};

// Looks figures up the way a screen reader meets them, by role and name in the nodes of the last
// drawn frame. The pointers lead into what access::last_frame() gives, so the tests look a node up
// again after drawing instead of keeping it.
class SupportChapter : public chapter_figures::ChapterFigures {
protected:
    // Keeps the order of the frame, which is what lets a test say that the sixth Row is the sixth
    // log line.
    std::vector<const access::Node*> nodes(access::Role role) const {
        std::vector<const access::Node*> out;
        for (const access::Node& n : access::last_frame())
            if (n.role == role)
                out.push_back(&n);
        return out;
    }

    // The name has to match in full and the first match wins. The null for no match is a result in
    // its own right: tests use it to show that a control or a row is absent.
    const access::Node* find(access::Role role, const std::string& name) const {
        for (const access::Node& n : access::last_frame())
            if (n.role == role && n.name == name)
                return &n;
        return nullptr;
    }

    // The comparison rows as a screen reader has them: the command's name, then each shown
    // preset's keys.
    std::vector<std::string> preset_rows() const {
        std::vector<std::string> out;
        for (const access::Node* n : nodes(access::Role::Row))
            out.push_back(n->value);
        return out;
    }

    // A figure with two sets of chips gives the chosen ones of both in a single list. The presets
    // figure, for one, gives its open menu and its shown presets together, so that test searches
    // the list instead of comparing the whole of it.
    std::vector<std::string> chosen_chips() const {
        std::vector<std::string> out;
        for (const access::Node* n : nodes(access::Role::ListItem))
            if (n->selected == true)
                out.push_back(n->name);
        return out;
    }
};

TEST_F(SupportChapter, EachFigureDrawsInItsHeightWithItsCaptionsAndKeepsItsClock) {
    // The expected captions are worked out from the same keymap and platform flag the figure draws
    // with, so a change to the default keys changes both sides alike. The figure argument is
    // ignored because the table holds only the typing figure.
    each_figure_draws_in_its_height_and_keeps_its_clock(SCRIPTED, [&](HelpFigure) {
        return support::typing_keys(support::typing_steps(*env_.keymap, env_.apple_keys));
    });
}

TEST_F(SupportChapter, EachStillFigureDrawsInItsHeightAndAsksNoFrame) {
    each_figure_draws_in_its_height_and_keeps_its_clock(
        STILL, [&](HelpFigure f) { return support::captions(f.index); });
}

TEST_F(SupportChapter, ClicksAllOverTheFiguresLeaveTheProgramAsItWas) {
    clicks_all_over_leave_the_program_as_it_was(EVERY_BUILT);
}

TEST_F(SupportChapter, AnUnknownFigureDrawsNothingAndGivesNoCaptions) {
    // Covers the count itself, a value well past it and the largest a byte can hold. The braced
    // list needs one element type throughout, hence the explicit std::uint8_t on the literals.
    for (const std::uint8_t index : {support::FIGURE_COUNT, std::uint8_t{200}, std::uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(index));
        frames({static_cast<std::uint8_t>(Family::Support), index}, 2);
        // Exact equality is meant: a figure that draws nothing takes no height at all, not merely
        // a small one.
        EXPECT_EQ(max_.y - min_.y, 0.0F);
        EXPECT_TRUE(support::captions(index).empty());
    }
    // The search finds the presets figure by every preset's name and the typing figure by its
    // sentence and heading, never by the step captions, which name the reader's keys.
    const auto presets = support::captions(static_cast<std::uint8_t>(SupportFigure::Presets));
    // Ten preset names and then the label for the one in use: indexes 0 to 9 are presets and 10 is
    // the label. A new preset changes this count. It is an ASSERT because the lines below index
    // into the list.
    ASSERT_EQ(presets.size(), 11u);
    EXPECT_EQ(presets.front(), "KaTrain");
    EXPECT_EQ(presets[9], "AI Sensei");
    EXPECT_EQ(presets.back(), i18n::tr("help-support-fig-in-use"));
    EXPECT_EQ(support::captions(static_cast<std::uint8_t>(SupportFigure::Typing)),
              (std::vector<std::string>{i18n::tr("help-support-fig-typing-text"),
                                        i18n::tr("help-support-fig-typing-ran")}));
}

// The bindings keep the order they are given in. The joined key text further down depends on that
// order.
km::Keymap keys_of(std::vector<km::KeyBinding> bindings) {
    km::Keymap k;
    k.bindings = std::move(bindings);
    return k;
}

// A chord that does not parse fails the test with its text and then falls back to an empty chord,
// so the optional is never dereferenced empty. ASSERT cannot be used here, as it needs a function
// that returns void.
km::KeyBinding bind(const char* chord, Action a) {
    const auto c = km::parse_shortcut(chord);
    EXPECT_TRUE(c) << chord;
    return {c.value_or(km::KeyChord{}), a};
}

TEST(SupportFigures, TheTypingStepsComeFromTheReadersOwnKeys) {
    // A plain TEST has no fixture to choose the language, so each one that reads texts sets it
    // first.
    i18n::set_locales({"en"});
    using K = support::TypingStepKind;

    // Steps come in a fixed order of kinds, whatever the order of the bindings: F1, Ctrl+S, N
    // gives N, Ctrl+S, F1 and then Esc. The Esc step carries the text of the letter step, since
    // that is the key pressed again once the box is left. With no first step there is no Esc step
    // either, so Ctrl+Alt+P alone gives a single Chord.
    const struct {
        const char* name;
        km::Keymap keys;
        bool apple;
        std::vector<std::pair<K, std::string>> steps;
    } cases[] = {
        {"a letter, a chord and a function key",
         keys_of({bind("F1", Action::ShowHelp), bind("Ctrl+S", Action::Save),
                  bind("N", Action::StepForward)}),
         false,
         {{K::Letter, "N"}, {K::Chord, "Ctrl+S"}, {K::FunctionKey, "F1"}, {K::Esc, "N"}}},
        {"the chord written the macOS way",
         keys_of({bind("Ctrl+S", Action::Save), bind("N", Action::StepForward)}),
         true,
         {{K::Letter, "N"},
          {K::Chord, km::format_shortcut(*km::parse_shortcut("Ctrl+S"), true)},
          {K::Esc, "N"}}},
        {"no letter: Next Move's plain key stands in, F1 to F12 never",
         keys_of({bind("F5", Action::StepForward), bind("Right", Action::StepForward),
                  bind("F2", Action::ShowHelp)}),
         false,
         {{K::Letter, "Right"}, {K::FunctionKey, "F2"}, {K::Esc, "Right"}}},
        {"a chord on an editing key does not count, nor Shift alone",
         keys_of({bind("Ctrl+Left", Action::StepBack), bind("Shift+S", Action::Save),
                  bind("Ctrl+Alt+P", Action::Pass)}),
         false,
         {{K::Chord, "Ctrl+Alt+P"}}},
        {"nothing of the three kinds", keys_of({bind("Shift+Left", Action::StepBack)}), false, {}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<support::TypingStep> steps = support::typing_steps(c.keys, c.apple);
        // Kind and key text are gathered into pairs so that one comparison covers the number of
        // steps, their order and their contents, and a failure prints both lists.
        std::vector<std::pair<K, std::string>> got;
        got.reserve(steps.size());
        for (const auto& s : steps)
            got.emplace_back(s.kind, s.key_text);
        EXPECT_EQ(got, c.steps);
        // One caption for each step, which also means none when there are no steps. The playing
        // figure's captions are indexed by step on this footing.
        EXPECT_EQ(support::typing_keys(steps).size(), steps.size());
    }
}

// The four steps' captions, in the words the chapter gives them.
TEST(SupportFigures, TheTypingStepsSayWhatEachKeyDoesInABox) {
    i18n::set_locales({"en"});
    // The bindings are listed in the reverse of the order the captions come in, so the expected
    // list also shows that the steps are sorted by kind.
    const km::Keymap keys = keys_of({bind("F1", Action::ShowHelp), bind("Ctrl+S", Action::Save),
                                     bind("N", Action::StepForward)});
    std::vector<std::string> shown;
    // The captions hold markup around keys and commands. It is stripped so that the sentences can
    // be compared as a reader sees them.
    for (const std::string& caption : support::typing_keys(support::typing_steps(keys, false)))
        shown.push_back(search::strip_markup(caption));
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "In a text box, N goes to the box instead of running Next Move.",
                         "A key held with a modifier still works: Ctrl+S runs Save.",
                         "So do the function keys: F1 runs Moriv.AI Help.",
                         "Esc leaves the box. Now N runs Next Move again.",
                     }));
}

TEST_F(SupportChapter, TheTypingFigureFollowsARebindingAndTheMacOsFlag) {
    const HelpFigure typing = support_figure(SupportFigure::Typing);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(typing, 2);
    // Worked out before anything is rebound, to be compared with the caption after the change.
    const auto first = support::typing_keys(support::typing_steps(*env_.keymap, false));
    EXPECT_EQ(shown_caption(), first.front());

    // The reader moves Next Move to another letter: the caption names it on the next frame.
    km::Keymap rebound = *env_.keymap;
    // A copy, not a reference: front() belongs to a temporary vector that is gone after this
    // statement. The copy also keeps the old key text and the command while the bindings change
    // below.
    const auto letter = support::typing_steps(rebound, false).front();
    // Every binding on the old letter is moved, not just the first, so the old letter can no
    // longer be picked. The comparison is with an optional, and a text that did not parse would
    // simply match nothing.
    for (km::KeyBinding& b : rebound.bindings)
        if (b.chord == km::parse_shortcut(letter.key_text))
            b.chord = *km::parse_shortcut("Q");
    // One more binding of Q to the same command, so that Q runs it even if the loop moved nothing.
    rebound.bindings.push_back(bind("Q", letter.command));
    // The environment holds only a pointer, so the local keymap has to outlive every frame drawn
    // with it. The same goes for the empty keymap at the end of this test.
    env_.keymap = &rebound;
    frames(typing, 1);
    const auto now = support::typing_keys(support::typing_steps(rebound, false));
    EXPECT_EQ(shown_caption(), now.front());
    // The caption shown and the one expected come from the same function, so their being equal
    // does not prove that the rebinding had an effect. This line and the next do: the text differs
    // from the old one and contains Q.
    EXPECT_NE(now.front(), first.front());
    EXPECT_NE(now.front().find('Q'), std::string::npos);

    // Written the macOS way, the chord's step names Cmd's sign.
    env_.apple_keys = true;
    const auto apple = support::typing_keys(support::typing_steps(rebound, true));
    // Playback is paused before a step is chosen, so the clock cannot carry the caption on from
    // that step before it is read.
    click_node(typing, access::Role::Button, "Pause");
    click_node(typing, access::Role::ListItem, "Step 2");
    // The chips count from 1 and the captions from 0, so "Step 2" is apple[1], the chord's step.
    // That is the one whose text changes with the platform.
    EXPECT_EQ(shown_caption(), apple[1]);
    EXPECT_NE(apple[1], now[1]);

    // With no binding of the three kinds the figure is absent.
    const km::Keymap none = keys_of({});
    env_.keymap = &none;
    frames(typing, 2);
    // No height and no request for another frame: an absent figure must not keep the page
    // redrawing.
    EXPECT_EQ(max_.y - min_.y, 0.0F);
    EXPECT_FALSE(repaint_);
}

// As the typing figure plays, a screen reader reads what its Comment box holds, the key whose
// cap shows and the commands run so far, as the scene paints them.
TEST_F(SupportChapter, TheTypingFigureReadsTheBoxTheKeyAndTheCommandsAsItPlays) {
    const HelpFigure typing = support_figure(SupportFigure::Typing);
    ui_.pointer(chapter_figures::AWAY, false);
    const auto steps = support::typing_steps(*env_.keymap, false);
    // Everything below indexes steps 0 to 3, so a default keymap lacking one of the three kinds
    // has to stop the test here.
    ASSERT_EQ(steps.size(), 4u);
    const std::string sentence = i18n::tr("help-support-fig-typing-text");
    const std::string letter = steps[0].key_text;
    // The cap shows the capital but the key without Shift types the small letter: 'N' is 78, less
    // 65 plus 97 is 110, 'n'. This holds only while the first step's key is a single capital from
    // A to Z.
    const std::string lower(1, static_cast<char>(letter[0] - 'A' + 'a'));
    const auto command = [&](std::size_t i) {
        return input::actions::texts(steps[i].command).first;
    };

    struct Moment {
        const char* what;
        std::size_t step;
        float fraction;
        std::string box;  // empty: nothing typed; "…": part of the sentence
        std::vector<std::string> keys;
        std::vector<std::string> commands;
    };

    // Each moment is a step and a fraction of it. The letter of step 0 adds no command because it
    // goes into the box; only the chord, the function key and the letter after Esc do. By the last
    // moment the list therefore holds the commands of steps 1, 2 and 3, while the box still holds
    // the sentence and the one letter.
    const Moment moments[] = {
        {"before typing", 0, 0.05F, "", {}, {}},
        {"typing the sentence", 0, 0.35F, "…", {}, {}},
        {"the letter typed", 0, 0.9F, sentence + lower, {letter}, {}},
        {"the chord", 1, 0.6F, sentence + lower, {steps[1].key_text}, {command(1)}},
        {"Esc, then the letter",
         3,
         0.9F,
         sentence + lower,
         {"Esc", letter},
         {command(1), command(2), command(3)}},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        anim::AnimClock& clock = figure_clock(typing, "typing");
        // Paused before the time is set, so the frames drawn below all show the same moment.
        clock.paused = true;
        // The chord's moment, step 1 at 0.6, is 1.6 times STEP_SECONDS. Steps are of equal length,
        // so the whole part picks the step and the rest is how far it has played.
        clock.elapsed = (static_cast<double>(m.step) + m.fraction) * anim::STEP_SECONDS;
        frames(typing, 2);
        // The optional tells a box that is missing from one that is there and empty, which is what
        // the first moment expects.
        std::optional<std::string> box;
        std::vector<std::string> keys;
        std::vector<std::string> commands;
        // Zero stands for no list found yet. Commands are gathered only once the list's node has
        // been met, so the list has to come before its children in the frame.
        access::NodeId list = 0;
        for (const access::Node& n : access::last_frame()) {
            if (n.role == access::Role::Text && n.name == areas::name(areas::Editor::Comment))
                box = n.value;
            else if (n.role == access::Role::Text &&
                     (n.name == "Esc" ||
                      std::any_of(steps.begin(), steps.end(),
                                  [&](const auto& s) { return s.key_text == n.name; })))
                keys.push_back(n.name);
            else if (n.role == access::Role::List &&
                     n.name == i18n::tr("help-support-fig-typing-ran"))
                list = n.id;
            else if (list != 0 && n.parent == list)
                commands.push_back(n.name);
        }
        ASSERT_TRUE(box);
        // Part of the sentence is asked for as a non-empty, strictly shorter prefix, not as an
        // exact text, so the pace of the typing may change without breaking the test.
        if (m.box == "…") {
            EXPECT_FALSE(box->empty());
            EXPECT_LT(box->size(), sentence.size());
            EXPECT_TRUE(sentence.starts_with(*box)) << *box;
        } else {
            EXPECT_EQ(*box, m.box);
        }
        EXPECT_EQ(keys, m.keys);
        // The list has to be there even when nothing has run. Otherwise an empty commands vector
        // could just as well mean that the list was not drawn.
        EXPECT_NE(list, 0u);
        EXPECT_EQ(commands, m.commands);
    }
}

TEST(SupportFigures, TheShownPresetsPutTheOneInUseFirstThenTheNewestBroughtIn) {
    using P = km::KeyPreset;

    // There are three columns: the preset in use, then the clicked ones from newest to oldest,
    // then KaTrain, Sabaki and CGoban as far as room remains and they are not shown already.
    // Clicking LizGoban, GoGui and LizGoban again leaves LizGoban the newest, so it stands before
    // GoGui. Clicking the preset in use takes up no second column.
    const struct {
        const char* name;
        P in_use;
        std::vector<P> clicks;
        std::vector<P> shown;
    } cases[] = {
        {"nothing clicked", P::Katrain, {}, {P::Katrain, P::Sabaki, P::Cgoban}},
        {"Sabaki in use", P::Sabaki, {}, {P::Sabaki, P::Katrain, P::Cgoban}},
        {"newest second", P::Katrain, {P::Lizgoban, P::Gogui}, {P::Katrain, P::Gogui, P::Lizgoban}},
        {"the one in use clicked", P::Katrain, {P::Katrain}, {P::Katrain, P::Sabaki, P::Cgoban}},
        {"clicked again moves up",
         P::Katrain,
         {P::Lizgoban, P::Gogui, P::Lizgoban},
         {P::Katrain, P::Lizgoban, P::Gogui}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty for each case and is changed in place by bring_in, one click at a time, as
        // the figure's own list would be.
        std::vector<P> clicked;
        for (const P p : c.clicks)
            support::bring_in(clicked, p);
        EXPECT_EQ(support::shown_presets(c.in_use, clicked), c.shown);
        // Each preset is listed once, however often it was clicked.
        for (const P p : clicked)
            EXPECT_EQ(std::count(clicked.begin(), clicked.end(), p), 1);
    }
}

TEST(SupportFigures, ACommandsKeysInAPresetAreItsChordsJoinedByTwoSpaces) {
    // The Save binding sits between the two for StepForward, so the result also shows that other
    // commands' chords are passed over and the order of the bindings is kept.
    const km::Keymap keys =
        keys_of({bind("Right", Action::StepForward), bind("Ctrl+S", Action::Save),
                 bind("Alt+Right", Action::StepForward)});
    EXPECT_EQ(support::command_keys_text(keys, Action::StepForward, false), "Right  Alt+Right");
    // An unbound command gives an empty text here. The dash a reader sees in its place is put in
    // by the figure's table.
    EXPECT_EQ(support::command_keys_text(keys, Action::Pass, false), "");
    EXPECT_EQ(support::command_keys_text(keys, Action::Save, true),
              km::format_shortcut(*km::parse_shortcut("Ctrl+S"), true));
}

TEST_F(SupportChapter, ThePresetsFigureComparesThePresetsOwnKeysAndBringsInAClickedOne) {
    const HelpFigure presets = support_figure(SupportFigure::Presets);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(presets, 2);
    // It opens on the Navigate menu, the preset in use first, and shows its own keys.
    const std::vector<std::string> chips = chosen_chips();
    EXPECT_NE(std::find(chips.begin(), chips.end(), i18n::tr("menu-title-go")), chips.end());
    for (const char* name : {"KaTrain", "Sabaki", "CGoban 3"})
        EXPECT_NE(std::find(chips.begin(), chips.end(), name), chips.end()) << name;
    // Rows are found by the command's own label, taken from the action texts, so a change of
    // wording does not break the lookup.
    const std::string next = input::actions::texts(Action::StepForward).first;
    const km::Keymap katrain = km::keymap_for(km::KeyPreset::Katrain, {});
    const km::Keymap gogui = km::keymap_for(km::KeyPreset::Gogui, {});
    // A missing row gives a text that no expected row begins with, so the check fails with a
    // readable message instead of dereferencing null.
    const auto row_of = [&](const std::string& name) -> std::string {
        const access::Node* n = find(access::Role::Row, name);
        return n != nullptr ? n->value : std::string("(none)");
    };
    // The bytes are the UTF-8 form of an em dash, which the table shows for a command the preset
    // leaves without a key.
    const auto keys = [](const km::Keymap& k) {
        const std::string t = support::command_keys_text(k, Action::StepForward, false);
        return t.empty() ? std::string("\xE2\x80\x94") : t;
    };
    // rfind with position 0 is a test for a prefix. The closing separator is part of it, so the
    // column has to match in full: "Right" alone would not pass for "Right  Alt+Right".
    EXPECT_EQ(row_of(next).rfind(next + " | " + keys(katrain) + " | ", 0), 0u) << row_of(next);

    // A key of the reader's own is in none of the columns.
    km::Keymap own = *env_.keymap;
    // Placed first among the bindings, where a figure that read the reader's keymap for the preset
    // in use would list it first. The columns must come from the presets themselves.
    own.bindings.insert(own.bindings.begin(), bind("Ctrl+Alt+J", Action::StepForward));
    env_.keymap = &own;
    frames(presets, 1);
    EXPECT_EQ(row_of(next).find('J'), std::string::npos) << row_of(next);

    // GoGui clicked: it takes the second column.
    click_node(presets, access::Role::ListItem, "GoGui");
    // KaTrain keeps the first column because it is in use, and GoGui pushes Sabaki out of the
    // second. The lists of chosen columns are tested on their own above; this checks the click
    // that leads to them.
    EXPECT_EQ(row_of(next).rfind(next + " | " + keys(katrain) + " | " + keys(gogui) + " | ", 0), 0u)
        << row_of(next);
    // Another menu lists its own commands.
    click_node(presets, access::Role::ListItem, i18n::tr("menu-title-file"));
    EXPECT_EQ(find(access::Role::Row, next), nullptr);
    EXPECT_NE(find(access::Role::Row, input::actions::texts(Action::Save).first), nullptr);
}

TEST_F(SupportChapter, TheFeedbackCopyKeepsEachKindsTextAndSendsNothing) {
    const HelpFigure feedback = support_figure(SupportFigure::Feedback);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(feedback, 2);
    const std::string bug = input::actions::texts(Action::ReportBug).first;
    const std::string idea = input::actions::texts(Action::MakeSuggestion).first;
    const std::string send = i18n::tr("files-feedback-send");
    // The whole list is compared, so exactly one kind is chosen when the figure opens.
    EXPECT_EQ(chosen_chips(), (std::vector<std::string>{bug}));
    EXPECT_NE(find(access::Role::Text, i18n::tr("files-feedback-bug-title")), nullptr);
    ASSERT_NE(find(access::Role::Button, send), nullptr);
    // Send's state is read from the value the screen reader gets: "disabled" while there is
    // nothing to send, and empty once there is.
    EXPECT_EQ(find(access::Role::Button, send)->value, "disabled");
    EXPECT_NE(find(access::Role::CheckBox, i18n::tr("files-feedback-include-game")), nullptr);

    // A suggestion typed, then the bug report and back: each kind keeps its own text.
    click_node(feedback, access::Role::ListItem, idea);
    EXPECT_NE(find(access::Role::Text, i18n::tr("files-feedback-suggestion-title")), nullptr);
    EXPECT_EQ(find(access::Role::CheckBox, i18n::tr("files-feedback-include-game")), nullptr);
    const std::string question = i18n::tr("files-feedback-suggestion-question");
    click_node(feedback, access::Role::TextInput, question);
    ui_.type("   ");
    frames(feedback, 2);
    EXPECT_EQ(find(access::Role::Button, send)->value, "disabled");  // spaces only
    ui_.type("Bigger stones");
    frames(feedback, 2);
    EXPECT_EQ(find(access::Role::Button, send)->value, "");
    // Send is pressed while it is enabled. The text found again at the end shows that the press
    // did not clear the box as well.
    click_node(feedback, access::Role::Button, send);
    click_node(feedback, access::Role::ListItem, bug);
    ASSERT_NE(find(access::Role::TextInput, i18n::tr("files-feedback-bug-question")), nullptr);
    // The bug report's box is still empty although the suggestion has text, so the two kinds do
    // not share a buffer.
    EXPECT_EQ(find(access::Role::TextInput, i18n::tr("files-feedback-bug-question"))->value, "");
    click_node(feedback, access::Role::ListItem, idea);
    ASSERT_NE(find(access::Role::TextInput, question), nullptr);
    // The leading spaces are still there: blank text keeps Send disabled, but what was typed is
    // not trimmed.
    EXPECT_EQ(find(access::Role::TextInput, question)->value, "   Bigger stones");
}

TEST_F(SupportChapter, TheLogsCopyShowsTheSampleLinesAndItsClearEmptiesOnlyTheCopy) {
    const HelpFigure logs = support_figure(SupportFigure::Logs);
    ui_.pointer(chapter_figures::AWAY, false);
    frames(logs, 2);
    // The same function feeds the figure, so its lines can be checked here in full and the drawn
    // rows only by count and by the last one.
    const std::vector<app::logs::LogEntry> lines = support::sample_log_lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].message,
              "Could not load /home/you/Go/club-night.ngf: the NGF record has 4 header lines "
              "where it needs 11");
    EXPECT_EQ(app::logs::time_of_day(lines[0]), "09:41:02");
    EXPECT_EQ(lines[0].target, "moriv_app::engine_setup::job");
    // Reads the rows afresh on every call, so it tells what the latest frame shows after each
    // click.
    const auto shown = [&] {
        std::vector<std::string> out;
        for (const access::Node* n : nodes(access::Role::Row))
            out.push_back(n->value);
        return out;
    };
    ASSERT_EQ(shown().size(), 6u);
    EXPECT_NE(shown()[5].find("Saved /home/you/Go/club-night.sgf"), std::string::npos);

    // GetClipboardText may return null, which a std::string must not be built from, so null is
    // read as an empty text here and in the comparison after the click.
    const std::string clip_before = ImGui::GetClipboardText() ? ImGui::GetClipboardText() : "";
    click_node(logs, access::Role::Button, i18n::tr("files-logs-copy"));
    EXPECT_EQ(shown().size(), 6u);
    // The button is there to be pressed but must leave the reader's own clipboard alone. The
    // comparison is with a std::string, so it compares contents and not pointers.
    EXPECT_EQ(ImGui::GetClipboardText() ? ImGui::GetClipboardText() : "", clip_before);

    click_node(logs, access::Role::Button, i18n::tr("files-logs-clear"));
    EXPECT_TRUE(shown().empty());
    EXPECT_NE(find(access::Role::Text, i18n::tr("files-logs-empty")), nullptr);
    // The copy stays cleared when the page is drawn again later.
    frames(logs, 3);
    EXPECT_TRUE(shown().empty());
    click_node(logs, access::Role::Button, i18n::tr("help-support-fig-logs-again"));
    // The way back from a cleared copy: all six sample lines return.
    EXPECT_EQ(shown().size(), 6u);
}

TEST(SupportFigures, TheSampleLinesFollowTheLanguageButTheFixedLineAndTheLevelsDoNot) {
    // The lines take their language when they are made, so it has to be set before each call.
    // English comes second, which also leaves the program in English for the tests that follow.
    i18n::set_locales({"de"});
    const auto german = support::sample_log_lines();
    i18n::set_locales({"en"});
    const auto english = support::sample_log_lines();
    ASSERT_EQ(german.size(), english.size());
    EXPECT_EQ(german[0].message, english[0].message);
    for (std::size_t i = 1; i < english.size(); ++i) {
        EXPECT_NE(german[i].message, english[i].message) << i;
        EXPECT_EQ(german[i].level, english[i].level);
    }
}

TEST(SupportFigures, TheTranslateCopyTranslatesIntoAShippedLanguageOtherThanEnglish) {
    // A shipped language translates into itself. English, the source, has nothing to translate
    // into, and French is not among the shipped ones here, so both fall back to Korean.
    EXPECT_EQ(support::translate_target("en"), "ko");
    EXPECT_EQ(support::translate_target("de"), "de");
    EXPECT_EQ(support::translate_target("zh-Hant"), "zh-Hant");
    EXPECT_EQ(support::translate_target("fr"), "ko");
    EXPECT_EQ(support::translate_target(""), "ko");
}

TEST(SupportFigures, TheTranslateCopyChecksSavesAndRevertsInMemory) {
    namespace tr = app::translate;
    i18n::set_locales({"en"});
    // A language tag that is not well formed gives no editor at all, so callers have to test the
    // result before using it.
    EXPECT_FALSE(tr::TranslateEditor::in_memory(support::SAMPLE_MESSAGE_IDS, "not a tag!"));
    auto made = tr::TranslateEditor::in_memory(support::SAMPLE_MESSAGE_IDS, "ko");
    ASSERT_TRUE(made);
    // Moved out of the optional once it is known to hold an editor; made is not used again after
    // this.
    tr::TranslateEditor e = std::move(*made);
    ASSERT_EQ(e.rows.size(), 6u);
    // The rows keep the order of SAMPLE_MESSAGE_IDS. The indexes 3 and 5 used below depend on
    // that, so reordering the ids means changing them too.
    for (std::size_t i = 0; i < e.rows.size(); ++i) {
        EXPECT_EQ(e.rows[i].id, support::SAMPLE_MESSAGE_IDS[i]);
        EXPECT_EQ(e.rows[i].status, tr::RowStatus::Shipped) << e.rows[i].id;
    }
    EXPECT_EQ(e.rows[5].translation, std::optional<std::string>("\ubcf4\ub0b4\uae30"));
    // Called on the spot: location() speaks of the selected row, so row 3 has to be selected
    // first.
    const auto location = [&] {
        e.select(3);
        return e.location();
    }();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->first, "panels-records.ftl");

    // A translation that drops the placeholder is refused and leaves the row as it was.
    e.select(3);
    e.buffer.value = "\ub2e8\ucd95\ud0a4";
    // The refusal has to name the placeholder that was dropped, so the reader knows what to put
    // back.
    EXPECT_FALSE(tr::keep_edit(e));
    ASSERT_TRUE(e.error);
    EXPECT_NE(e.error->find("$keys"), std::string::npos) << *e.error;
    EXPECT_EQ(e.rows[3].status, tr::RowStatus::Shipped);
    // Mended, the window's own Save keeps it as the row's edit, not yet submitted, and the
    // buffer is clean again.
    e.buffer.value = "\ub2e8\ucd95\ud0a4 { $keys }";
    ASSERT_TRUE(tr::save(e));
    EXPECT_FALSE(e.error);
    EXPECT_EQ(e.rows[3].status, tr::RowStatus::Edited);
    EXPECT_EQ(e.rows[3].translation, std::optional<std::string>("\ub2e8\ucd95\ud0a4 { $keys }"));
    EXPECT_FALSE(e.is_dirty());
    // A saved edit also counts as waiting to be submitted, which is why the Edited and Unsubmitted
    // views below both show row 3.
    EXPECT_EQ(e.unsubmitted.size(), 1u);

    // The numbers are indexes into e.rows, not places in the filtered view: searching for "send"
    // gives {5}, the Send message's own row. Filter and search apply together, and a search that
    // finds nothing gives an empty list.
    const struct {
        tr::TranslationFilter filter;
        std::string search;
        std::vector<std::size_t> rows;
    } views[] = {
        {tr::TranslationFilter::All, "", {0, 1, 2, 3, 4, 5}},
        {tr::TranslationFilter::Missing, "", {}},
        {tr::TranslationFilter::Edited, "", {3}},
        {tr::TranslationFilter::Unsubmitted, "", {3}},
        {tr::TranslationFilter::Stale, "", {}},
        {tr::TranslationFilter::All, "send", {5}},
        {tr::TranslationFilter::All, "nothing like it", {}},
    };

    // The last view leaves a search that matches no row. The steps after the loop still act on row
    // 3, so Revert goes by the selected row and not by what the view shows.
    for (const auto& v : views) {
        e.filter = v.filter;
        e.search = v.search;
        EXPECT_EQ(e.visible_rows(), v.rows) << v.search << static_cast<int>(v.filter);
    }

    // Reload reads no folder and leaves the catalogue alone; Revert brings the shipped
    // translation back.
    const std::string live = i18n::tr("board-tooltip-shortcut", {{"keys", std::string("F1")}});
    tr::reload(e);
    EXPECT_EQ(e.rows[3].status, tr::RowStatus::Edited);
    EXPECT_EQ(i18n::tr("board-tooltip-shortcut", {{"keys", std::string("F1")}}), live);
    ASSERT_TRUE(tr::revert(e));
    EXPECT_EQ(e.rows[3].status, tr::RowStatus::Shipped);
    // The shipped text has a colon before the placeholder and the saved edit had none, so this
    // tells the one from the other.
    EXPECT_EQ(e.buffer.value, "\ub2e8\ucd95\ud0a4: { $keys }");
    EXPECT_TRUE(e.unsubmitted.empty());
}

TEST_F(SupportChapter, TheTranslateCopysEditsStayInItsCopy) {
    const HelpFigure translate = support_figure(SupportFigure::Translate);
    // Rows are named by their English text, so this string, read while the language is English,
    // goes on finding the Send row after the switch to German.
    const std::string english = i18n::tr("files-feedback-send");
    ui_.pointer(chapter_figures::AWAY, false);
    // One frame is drawn before the snapshot, so whatever the first drawing sets up is already
    // part of it and does not count as a change.
    frame(translate);
    const chapter_figures::Snapshot before = snapshot();
    frames(translate, 2);
    // The language's own name for itself. It is both the value of the language button and the name
    // of the translation's input box.
    const std::string korean = "\ud55c\uad6d\uc5b4";
    ASSERT_NE(find(access::Role::Button, i18n::tr("translate-language")), nullptr);
    EXPECT_EQ(find(access::Role::Button, i18n::tr("translate-language"))->value, korean);
    // The numbers go in as doubles, and the expected line is built by the same message the window
    // uses. Six rows in all, none of them missing, edited or waiting.
    const std::string counts =
        i18n::tr("translate-counts",
                 {{"total", 6.0}, {"missing", 0.0}, {"edited", 0.0}, {"unsubmitted", 0.0}});
    EXPECT_NE(find(access::Role::Text, counts), nullptr);

    // The Send row, an exclamation mark typed after its translation, and Save.
    click_node(translate, access::Role::ListItem, english);
    click_node(translate, access::Role::TextInput, korean);
    // A lookup and not a stored pointer, because Save is read again after more frames have been
    // drawn.
    const auto save = [&] {
        return find(access::Role::Button, i18n::tr("translate-save"));
    };
    ASSERT_NE(save(), nullptr);
    // Disabled while the buffer equals the row's translation. After the typing the check is only
    // that it is not disabled, so a node that leaves the state unset passes too.
    EXPECT_EQ(save()->disabled, std::optional<bool>(true));
    ui_.type("!");
    frames(translate, 2);
    EXPECT_NE(save()->disabled, std::optional<bool>(true));
    click_node(translate, access::Role::Button, i18n::tr("translate-save"));
    const std::string saved =
        i18n::tr("translate-counts",
                 {{"total", 6.0}, {"missing", 0.0}, {"edited", 1.0}, {"unsubmitted", 1.0}});
    EXPECT_NE(find(access::Role::Text, saved), nullptr);
    // The row keeps its English name while its value changes to the new translation, so the same
    // name finds it before and after Save.
    const access::Node* row = find(access::Role::ListItem, english);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, "\ubcf4\ub0b4\uae30!");

    // The live catalogue, the program's files and settings are as they were; the copy keeps the
    // edit when the page is drawn again.
    EXPECT_EQ(i18n::tr("files-feedback-send"), english);
    EXPECT_TRUE(snapshot() == before);
    frames(translate, 3);
    EXPECT_EQ(find(access::Role::ListItem, english)->value, "\ubcf4\ub0b4\uae30!");
    click_node(translate, access::Role::Button, i18n::tr("translate-revert"));
    // The exclamation mark is gone, and the next line finds the first counts again, with nothing
    // edited and nothing waiting.
    EXPECT_EQ(find(access::Role::ListItem, english)->value, "\ubcf4\ub0b4\uae30");
    EXPECT_NE(find(access::Role::Text, counts), nullptr);

    // In German the copy translates into German, its labels in German too.
    i18n::set_locales({"de"});
    // The figure has been drawn in English with Korean as its target. Drawing it again after the
    // switch has to give the new language without a fresh start.
    frames(translate, 2);
    const access::Node* language = find(access::Role::Button, i18n::tr("translate-language"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->value, "Deutsch");
    ASSERT_NE(find(access::Role::ListItem, english), nullptr);
    // The live catalogue is German now, so it gives the same text as the copy's shipped German
    // translation.
    EXPECT_EQ(find(access::Role::ListItem, english)->value, i18n::tr("files-feedback-send"));
    // The language belongs to the whole program and not to this fixture, so it is put back for
    // whatever test runs next.
    i18n::set_locales({"en"});
}

}  // namespace
}  // namespace moriv::app::help::examples::support_chapter_tests
