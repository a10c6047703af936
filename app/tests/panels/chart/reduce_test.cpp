/*
 * Checks that thinning a chart's curve to a few points per pixel column loses nothing that could
 * be seen. Lines of optional values, made up from fixed seeds, go through the stages smooth_runs
 * or smooth_visible and then reduce_runs, and the result is held against the full curve. Later
 * tests use that staged result as the reference for reduced_curve, which does the same work in one
 * call on raw values and a limit. Comparisons of curves are exact, down to the last bit of a
 * coordinate, so both routes must do the same arithmetic. The last test asks the same of
 * reduce_areas, which thins two counts at once.
 */
#include "panels/chart/reduce.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <random>

#include <gtest/gtest.h>

namespace moriv::app::panels::chart {
namespace {

using Values = std::vector<std::optional<float>>;

// A plot 548 points wide, the whole of a line of `count` nodes in view.
render::PlotFrame plot_of(std::size_t count, float start = 0, float end = -1) {
    // A negative `end` stands for the last node, so plot_of(301) shows nodes 0 to 300. The count
    // must be at least 1 in that case: n is unsigned, and with 0 the n - 1 would wrap round to
    // 4,294,967,295.
    const auto n = static_cast<std::uint32_t>(count);
    return render::PlotFrame{
        144, 102, 692, 366, n, start, end < 0 ? static_cast<float>(n - 1) : end};
}

// Per pixel column, the lowest and highest screen y of the points of the runs.
std::map<long long, std::pair<float, float>> extremes(const std::vector<Polyline>& runs,
                                                      const render::PlotFrame& f,
                                                      float pixel) {
    // Keyed by column, so comparing two of these maps also fails when one curve has a point in a
    // column the other leaves empty.
    std::map<long long, std::pair<float, float>> out;
    for (const Polyline& run : runs) {
        for (const Vec2& p : run) {
            const float y = render::y_at(f, Measure::Points, p.y, 20.0F, 361.0F);
            // The first point of a column is stored as both its lowest and its highest y; later
            // ones find the entry there and only widen it. Points at 120, 90 and 200 give (120,
            // 120), then (90, 120), then (90, 200).
            const auto [at, fresh] = out.try_emplace(pixel_column(f, p.x, pixel), y, y);
            if (!fresh) {
                at->second.first = std::min(at->second.first, y);
                at->second.second = std::max(at->second.second, y);
            }
        }
    }
    return out;
}

// A long jagged line with gaps: a lead that swings every move, unknown at every 997th node.
Values jagged(std::size_t count) {
    // The fixed seed gives the same line on each call, so a failure can be repeated and two tests
    // asking for the same length share their values.
    std::mt19937 rng(71);
    std::uniform_real_distribution<float> lead(-30.0F, 30.0F);
    Values v(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The gaps fall at 500, 1,497, 2,494 and so on. A line of 20,000 has 20 of them and so 21
        // runs, while one of 301 or 50 has no gap at all.
        if (i % 997 != 500)
            v[i] = lead(rng);
    }
    return v;
}

TEST(ChartReduction, EachPixelColumnKeepsTheExtremesOfTheWholeCurve) {
    // Half a point per pixel doubles the columns over the same plot, as on a screen with two
    // pixels to a point.
    for (const float pixel : {1.0F, 0.5F}) {
        const Values values = jagged(20'000);
        const render::PlotFrame f = plot_of(values.size());
        const auto full = smooth_runs(values, 2);
        const auto reduced = reduce_runs(full, f, pixel);
        // The loop below reads full[r] for each reduced run, so the counts must agree before it
        // starts; a run may be thinned but not dropped or joined to another.
        ASSERT_EQ(reduced.size(), full.size());
        EXPECT_EQ(extremes(reduced, f, pixel), extremes(full, f, pixel)) << pixel;
        std::size_t points = 0;
        for (std::size_t r = 0; r < reduced.size(); ++r) {
            points += reduced[r].size();
            // The ends of each run stay, so the line meets its gaps where it did.
            EXPECT_EQ(reduced[r].front(), full[r].front());
            EXPECT_EQ(reduced[r].back(), full[r].back());
        }
        // At most four points a column (and a run's ends): a bound set by the plot, not the line.
        const auto columns = static_cast<std::size_t>(548.0F / pixel) + 1;
        // With 21 runs the bound is 4 * 549 + 42 = 2,238 points at whole pixels and 4 * 1,097 + 42
        // = 4,430 at half pixels, against nearly 40,000 points in the full curve.
        EXPECT_LE(points, 4 * columns + 2 * reduced.size()) << pixel;
    }
}

TEST(ChartReduction, AShortLineAndAZoomedWindowDrawAsBefore) {
    // 300 moves across 548 points: no column holds more than four points, nothing goes.
    const Values values = jagged(301);
    const auto full = smooth_runs(values, samples_per_move(548, 300));
    EXPECT_EQ(reduce_runs(full, plot_of(301), 1.0F), full);

    // A window of 40 moves of a long line smooths only its stretch, with the whole line's
    // points there.
    const Values line = jagged(5'000);
    // The window lies inside the run from 501 to 1,496, between the gaps at 500 and 1,497, so a
    // curve cut to it has no gap to deal with.
    const render::ViewRange window{1'000.0F, 1'040.0F};
    const auto visible = smooth_visible(line, 4, window);
    const auto whole = smooth_runs(line, 4);
    // Stops here on an empty result, since front() at the end of the test may not be called on an
    // empty vector.
    ASSERT_FALSE(visible.empty());
    const auto in_view = [&](const std::vector<Polyline>& runs) {
        Polyline out;
        for (const Polyline& run : runs) {
            for (const Vec2& p : run) {
                // One move more on each side is compared too, so the curve must already be exact
                // where it enters and leaves the window, not only in the middle.
                if (p.x >= window.start - 1.0F && p.x <= window.end + 1.0F)
                    out.push_back(p);
            }
        }
        return out;
    };
    EXPECT_EQ(in_view(visible), in_view(whole));
    // 40 moves at 4 points each make 161 points, which leaves some room for a margin past the
    // edges; the whole run of 996 values would have 3,981.
    EXPECT_LT(visible.front().size(), 200U);
}

// The curve as the chart built it when it stored each run whole before its pieces.
std::vector<Polyline> stored_runs(const Values& values, std::uint32_t samples) {
    std::vector<Polyline> out;
    std::size_t i = 0;
    while (i < values.size()) {
        if (!values[i]) {
            ++i;
            continue;
        }
        // Taken before the loop below moves i on: afterwards i is one past the run, and the run's
        // first place on the x axis could no longer be read from it.
        const auto x0 = static_cast<float>(i);
        std::vector<float> run;
        while (i < values.size() && values[i])
            run.push_back(*values[i++]);
        const std::size_t m = run.size();
        Polyline line;
        // A lone value has no neighbour to curve towards and becomes a run of one point. With 0 or
        // 1 samples the values themselves are the points, joined by straight lines.
        if (m == 1 || samples <= 1) {
            for (std::size_t k = 0; k < m; ++k)
                line.push_back(Vec2{x0 + static_cast<float>(k), run[k]});
            out.push_back(line);
            continue;
        }
        // One slope for each value of the run. The pieces on both sides of value k use the same
        // t[k], which is what makes them meet without a corner.
        const std::vector<float> t = run_tangents(run, run_secants(run));
        const auto s = static_cast<float>(samples);
        // Each piece leaves out its own end, because the next piece starts there; the last value
        // is added after the loop. Three values at 2 samples give x0, x0 + 0.5, x0 + 1, x0 + 1.5
        // and x0 + 2, so (m - 1) * samples + 1 points.
        for (std::size_t k = 0; k + 1 < m; ++k) {
            for (std::uint32_t l = 0; l < samples; ++l) {
                const float u = static_cast<float>(l) / s;
                const float u2 = u * u;
                const float u3 = u2 * u;
                // Cubic Hermite weights: h00 and h01 for the two values, h10 and h11 for their
                // slopes. At u = 0.5 they are 0.5, 0.5, 0.125 and -0.125, so values 2 and 4 with
                // slopes 4 and 0 give 3.5. Results are compared exactly, so even a reordering of
                // these terms that is equal on paper can fail the test.
                const float h00 = 2 * u3 - 3 * u2 + 1;
                const float h10 = u3 - 2 * u2 + u;
                const float h01 = -2 * u3 + 3 * u2;
                const float h11 = u3 - u2;
                line.push_back(Vec2{x0 + static_cast<float>(k) + u,
                                    h00 * run[k] + h10 * t[k] + h01 * run[k + 1] + h11 * t[k + 1]});
            }
        }
        line.push_back(Vec2{x0 + static_cast<float>(m - 1), run[m - 1]});
        out.push_back(line);
    }
    return out;
}

TEST(ChartReduction, TheOnePassCurveIsTheStoredCurveReduced) {
    // A jagged line with gaps, lone values, absurd and non-finite leads.
    Values line = jagged(30'000);
    // Puts gaps at 1, 1,235, 2,469 and so on, which leaves node 0 as a run of a single value. The
    // last one is at 29,617, still inside the line.
    for (std::size_t i = 0; i < line.size(); i += 1'234)
        line[i + 1] = std::nullopt;  // lone values between gaps
    // The step between these two is too large for a float and would become infinite, so a curve
    // must hold the values to the limit before it takes differences.
    line[4'000] = 3e38F;
    line[4'001] = -3e38F;
    line[7'000] = std::numeric_limits<float>::infinity();
    line[7'003] = std::nan("");
    Values held(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The test for finite values has to come before the clamp, which would turn infinity into
        // a plain 1e6 and let NaN through. Here 7,000 and 7,003 become gaps with a run of two
        // between them, and 4,000 and 4,001 become 1e6 and -1e6.
        if (line[i] && std::isfinite(*line[i]))
            held[i] = std::clamp(*line[i], -1e6F, 1e6F);
    }

    struct Case {
        float start;
        float end;
        std::uint32_t samples;
        float pixel;
    };

    const float last = static_cast<float>(line.size() - 1);
    // Besides the whole line, the windows look closely at the two huge values near 4,000, at the
    // gaps left near 7,000, and at both ends of the line. Twelve moves over 548 points put the
    // samples almost three pixels apart, so there nothing is crowded.
    for (const Case c : {Case{0, last, 2, 1.0F}, Case{0, last, 2, 0.5F}, Case{0, last, 1, 1.0F},
                         Case{3'990.5F, 4'010.2F, 16, 1.0F}, Case{6'990, 7'100, 4, 0.5F},
                         Case{0, 12, 16, 1.0F}, Case{last - 40, last, 7, 1.0F}}) {
        SCOPED_TRACE(::testing::Message() << c.start << " " << c.end << " " << c.samples);
        const render::PlotFrame f = plot_of(line.size(), c.start, c.end);
        const render::ViewRange window{c.start, c.end};
        // The one-pass side gets the raw line and the limit, the staged side the values already
        // held, so this also checks that reduced_curve leaves out and clamps the same values.
        EXPECT_EQ(reduced_curve(line, 1e6F, c.samples, f, c.pixel),
                  reduce_runs(smooth_visible(held, c.samples, window), f, c.pixel));
    }
    // Ties smooth_runs to the reference above; without this, the comparisons before it would only
    // show that two routes agree with each other.
    for (const std::uint32_t samples : {1U, 2U, 3U, 16U})
        EXPECT_EQ(smooth_runs(held, samples), stored_runs(held, samples)) << samples;
    // An empty line has no runs. The plot is made for 2 nodes because plot_of cannot be asked for
    // 0.
    EXPECT_TRUE(reduced_curve({}, 1e6F, 2, plot_of(2), 1.0F).empty());
}

TEST(ChartReduction, CrowdedColumnsOfRepeatedValuesKeepWhatTheStoredCurveKeeps) {
    // Lines whose columns hold the same piece many times over, or pieces that only touch what
    // the column already reaches: flat stretches with lone spikes, steps, a short repeated saw,
    // values about zero (both zeros, the smallest floats), plateaus at the held limit.
    const std::size_t n = 40'000;
    const auto line = [&](auto value) {
        Values v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = value(i);
        return v;
    };
    // With 40,000 moves over 548 points a column holds about 73 moves: one or two of the spikes,
    // some 24 rounds of the saw, or often a single level of the steps.
    const std::vector<std::pair<const char*, Values>> lines{
        {"spikes",
         line([](std::size_t i) -> std::optional<float> { return i % 50 == 0 ? 9.0F : 0.5F; })},
        {"steps", line([](std::size_t i) -> std::optional<float> {
             if (i % 701 == 350)
                 return std::nullopt;
             return static_cast<float>((i / 97) % 5) - 2.0F;
         })},
        {"saw", line([](std::size_t i) -> std::optional<float> {
             return std::array<float, 3>{-1.0F, 2.0F, 0.25F}[i % 3];
         })},
        {"about zero", line([](std::size_t i) -> std::optional<float> {
             constexpr float TINY = std::numeric_limits<float>::denorm_min();
             return std::array<float, 4>{0.0F, -0.0F, TINY, -TINY}[(i / 7) % 4];
         })},
        {"at the limit", line([](std::size_t i) -> std::optional<float> {
             // 3e7 is held to 1e6, so the upper plateau is perfectly flat, while the lower one
             // steps through -1,000,000, -999,999 and -999,998, just inside the limit.
             return (i / 300) % 2 == 0 ? 3e7F : -1e6F + static_cast<float>(i % 3);
         })},
    };

    struct Case {
        float start;
        float end;
        std::uint32_t samples;
        float pixel;
    };

    const float last = static_cast<float>(n - 1);
    for (const auto& [name, values] : lines) {
        Values held(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // These lines hold no infinity or NaN, so gaps are all that must be passed over before
            // clamping.
            if (values[i])
                held[i] = std::clamp(*values[i], -1e6F, 1e6F);
        }
        for (const Case c : {Case{0, last, 2, 1.0F}, Case{0, last, 3, 0.5F},
                             Case{0, last, 16, 1.0F}, Case{1'000.5F, 9'000.25F, 2, 1.0F}}) {
            SCOPED_TRACE(::testing::Message() << name << " " << c.start << " " << c.samples);
            const render::PlotFrame f = plot_of(n, c.start, c.end);
            EXPECT_EQ(reduced_curve(values, 1e6F, c.samples, f, c.pixel),
                      reduce_runs(smooth_visible(held, c.samples, {c.start, c.end}), f, c.pixel));
        }
    }
}

// The values as the chart holds them: non-finite ones left out, the others within ±1e6.
Values held_values(const Values& line) {
    // Places that are left out stay as gaps, so an index still means the same move as in the
    // original line.
    Values held(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] && std::isfinite(*line[i]))
            held[i] = std::clamp(*line[i], -1e6F, 1e6F);
    }
    return held;
}

TEST(ChartReduction, TheOnePassCurveMeetsColumnEdgesAsTheStoredCurve) {
    // Gaps and lone values just before, at and after the edges of the plot's columns, and
    // column-wide stretches of one value between two edges.
    const Values long_line = jagged(30'000);
    const render::PlotFrame whole = plot_of(long_line.size());
    Values edged = long_line;
    std::size_t edges = 0;
    // Starts at 1 and stops two short of the end because the body reads and writes the neighbours
    // i - 1 and i + 1.
    for (std::size_t i = 1; i + 2 < edged.size(); ++i) {
        // Only the first move of each column goes on to be altered. The edges are those of the
        // whole line at one point per column; half and quarter pixels keep them and add more
        // between.
        if (pixel_column(whole, static_cast<float>(i), 1.0F) ==
            pixel_column(whole, static_cast<float>(i - 1), 1.0F))
            continue;
        switch (edges++ % 5) {
            case 0:
                edged[i] = std::nullopt;
                break;
            case 1:
                edged[i - 1] = std::nullopt;
                break;
            case 2:  // a lone value at i
                edged[i - 1] = edged[i + 1] = std::nullopt;
                break;
            case 3:
                edged[i + 1] = std::nullopt;
                break;
            default:
                // A column is nearly 55 moves wide, so 50 equal values fill most of it and end
                // before the next edge is altered.
                for (std::size_t k = i; k < std::min(i + 50, edged.size()); ++k)
                    edged[k] = 4.0F;
                break;
        }
    }
    // More than 500 edges means that each of the five alterations was made at least 100 times, so
    // no kind of edge goes untried.
    ASSERT_GT(edges, 500U);
    const Values short_line = jagged(50);

    struct Case {
        const char* name;
        // Held by reference, so each case must name a vector that lives as long as the loop.
        const Values& line;
        float left;
        float right;
        float start;
        float end;
        std::uint32_t samples;
        float pixel;
    };

    const auto last = [](const Values& v) {
        return static_cast<float>(v.size() - 1);
    };
    // Braces list values here and do not give a size: this is a line of one value, 2.5.
    const Values one{2.5F};
    const Values two{std::nullopt, -3.0F};
    const Values pair{1.0F, -1.0F};
    // The cases run from about 1,200 moves a column in the narrow plot to 11 columns a move in the
    // short line. With a single value the window is 0 to 0, so its width in moves is zero and both
    // routes must still agree.
    for (const Case c : {
             Case{"edges", edged, 144, 692, 0, last(edged), 2, 1.0F},
             Case{"edges, half points", edged, 144, 692, 0, last(edged), 3, 0.5F},
             Case{"edges, no smoothing", edged, 144, 692, 0, last(edged), 1, 1.0F},
             Case{"edges, quarter points", edged, 144, 692, 0, last(edged), 2, 0.25F},
             Case{"a column a move or two", edged, 144, 692, 2'000, 2'800, 2, 1.0F},
             Case{"a narrow plot", long_line, 300, 325, 0, last(long_line), 2, 1.0F},
             Case{"a plot at odd points", long_line, 144.37F, 691.9F, 17.3F, 29'001.7F, 5, 1.0F},
             Case{"more columns than moves", short_line, 144, 692, 0, last(short_line), 4, 1.0F},
             Case{"zoomed in", long_line, 144, 692, 12'345.6F, 12'356.1F, 16, 0.5F},
             Case{"one value", one, 144, 692, 0, 0, 2, 1.0F},
             Case{"one value after a gap", two, 144, 692, 0, 1, 2, 1.0F},
             Case{"two values", pair, 144, 692, 0, 1, 16, 1.0F},
         }) {
        SCOPED_TRACE(c.name);
        const render::PlotFrame f{
            c.left, 102, c.right, 366, static_cast<std::uint32_t>(c.line.size()), c.start, c.end};
        EXPECT_EQ(reduced_curve(c.line, 1e6F, c.samples, f, c.pixel),
                  reduce_runs(smooth_visible(held_values(c.line), c.samples, {c.start, c.end}), f,
                              c.pixel));
    }
}

TEST(ChartReduction, TheCurveReadSixteenValuesALookMatchesTheWholeCurveReduced) {
    // Columns of about 15, 16, 17 and many moves, whose extremes and gaps fall at every place
    // within the sixteen values a look reads, over plots from 1 to 2000 points wide, at whole
    // and fractional pixels, whole and zoomed windows.
    const auto line = [](std::size_t n, auto value) {
        Values v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = value(i);
        return v;
    };
    std::mt19937 rng(16);
    std::uniform_real_distribution<float> lead(-5.0F, 5.0F);
    // The lines draw from one generator in the order they are listed, so adding or moving one
    // changes the values of those after it.
    const std::vector<std::pair<const char*, Values>> lines{
        {"peaks at every place", line(9'000,
                                      [&](std::size_t i) -> std::optional<float> {
                                          const float base = lead(rng);
                                          // 37 and 41 share no factor with 16, so the peaks move
                                          // through every place of a block of sixteen: 0, 37 and
                                          // 74 fall at places 0, 5 and 10. Where both conditions
                                          // hold, the high peak wins.
                                          return i % 37 == 0 ? 40.0F
                                                             : (i % 41 == 3 ? -40.0F : base);
                                      })},
        {"gaps at every place", line(6'000,
                                     [&](std::size_t i) -> std::optional<float> {
                                         if (i % 23 == 0 || i % 29 == 0)
                                             return std::nullopt;
                                         return lead(rng);
                                     })},
        {"lone values", line(3'000,
                             [&](std::size_t i) -> std::optional<float> {
                                 return i % 2 == 0 ? std::optional<float>(lead(rng)) : std::nullopt;
                             })},
        {"hostile values", line(5'000,
                                [&](std::size_t i) -> std::optional<float> {
                                    // Infinity and NaN become gaps, 5e6 is cut to the limit of
                                    // 1e6, and the other values stay within half of it.
                                    switch (i % 53) {
                                        case 0:
                                            return std::numeric_limits<float>::infinity();
                                        case 17:
                                            return std::nanf("");
                                        case 31:
                                            return 5e6F;
                                        default:
                                            return lead(rng) * 1e5F;
                                    }
                                })},
        {"level with steps", line(8'000,
                                  [](std::size_t i) -> std::optional<float> {
                                      // The level changes exactly at multiples of 16, so a step
                                      // can fall right between two blocks.
                                      return static_cast<float>((i / 16) % 3);
                                  })},
        {"all missing", Values(4'000)},
        {"one value", Values{7.0F}},
    };

    struct View {
        float width;
        float from;  // the window as parts of the line
        float to;
        float pixel;
    };

    for (const auto& [name, values] : lines) {
        const Values held = held_values(values);
        // The index of the last node, by which the fractions are scaled: 0.3 to 0.62 of 9,000
        // values is about 2,700 to 5,579. For the line of one value it is 0, and each window
        // shrinks to a single place.
        const auto n = static_cast<float>(values.size() - 1);
        for (const View v : {View{548, 0, 1, 1.0F}, View{1, 0, 1, 1.0F}, View{2'000, 0, 1, 0.5F},
                             View{333, 0, 1, 0.8F}, View{97, 0.3F, 0.62F, 1.0F / 1.5F},
                             View{1'200, 0.5F, 0.5021F, 1.0F}}) {
            SCOPED_TRACE(::testing::Message()
                         << name << " " << v.width << " " << v.from << " " << v.pixel);
            const render::PlotFrame f{
                100,        102,     100 + v.width, 366, static_cast<std::uint32_t>(values.size()),
                n * v.from, n * v.to};
            const render::ViewRange window{f.start, f.end};
            // Worked out from the width and the moves in view, so the views also vary how finely
            // the curve is smoothed.
            const std::uint32_t samples = samples_per_move(v.width, f.end - f.start);
            const auto expected = reduce_runs(smooth_visible(held, samples, window), f, v.pixel);
            EXPECT_EQ(reduced_curve(values, 1e6F, samples, f, v.pixel), expected);
            // The same curve again, read from a PlainStretch made for this window; it must not
            // differ from the one read straight from the optional values.
            EXPECT_EQ(reduced_curve(PlainStretch(values, window), 1e6F, samples, f, v.pixel),
                      expected);
        }
    }
}

TEST(ChartReduction, AreaStretchesKeepBothEdgesExtremesAndBreakAtGaps) {
    std::vector<std::optional<AreaCount>> areas(20'000);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> count(0.0F, 361.0F);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (i != 9'000)
            areas[i] = AreaCount{count(rng), count(rng)};
    }
    const render::PlotFrame f = plot_of(areas.size());
    const auto stretches = reduce_areas(areas, f, 1.0F);
    // The one gap at 9,000 must split the areas in two, and both stretches are read by index
    // below.
    ASSERT_EQ(stretches.size(), 2U);
    EXPECT_EQ(stretches[0].indices.front(), 0U);
    EXPECT_EQ(stretches[0].indices.back(), 8'999U);
    EXPECT_EQ(stretches[1].indices.front(), 9'001U);
    // Per column, both counts reach as low and as high as the whole list's.
    std::map<long long, std::array<float, 4>> whole;
    std::map<long long, std::array<float, 4>> kept;
    const auto add = [&](auto& into, std::size_t i, const AreaCount& a) {
        const auto [at, fresh] =
            into.try_emplace(pixel_column(f, static_cast<float>(i), 1.0F),
                             std::array<float, 4>{a.black, a.black, a.white, a.white});
        auto& e = at->second;
        // The order is lowest and highest black, then lowest and highest white. The new array is
        // complete before it is assigned, so reading e on the right is sound. A column's first
        // point is merged with itself, which changes nothing, so `fresh` is not needed.
        e = {std::min(e[0], a.black), std::max(e[1], a.black), std::min(e[2], a.white),
             std::max(e[3], a.white)};
        (void)fresh;
    };
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (areas[i])
            add(whole, i, *areas[i]);
    }
    std::size_t points = 0;
    for (const AreaStretch& s : stretches) {
        // indices and counts run side by side: counts[k] belongs to the node indices[k].
        for (std::size_t k = 0; k < s.indices.size(); ++k)
            add(kept, s.indices[k], s.counts[k]);
        points += s.indices.size();
    }
    EXPECT_EQ(kept, whole);
    // Six points for each of the 549 columns and two ends for each of the two stretches: at most
    // 3,298 points kept of 19,999.
    EXPECT_LE(points, 6U * 549U + 4U);
}

}  // namespace
}  // namespace moriv::app::panels::chart
