/*
 * Merges the catalogue, the installed models and the added files into one list of rows, fills in
 * what follows from each row's name and file, then sorts and narrows the list. Rows refer to their
 * sources by position, so they are good only beside the lists they were built from. A caller
 * compares the result of key with the one it kept and runs build when they differ.
 */
#include "windows/engine_setup/model_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <system_error>

#include "moriv/base/text.h"
#include "moriv/engine/model_info.h"

#include "file_browser/entries.h"

namespace moriv::app::windows::engine_setup::model_rows {
namespace {

namespace fs = std::filesystem;
namespace manifest = moriv::engine::manifest;
namespace model_info = moriv::engine::model_info;

// Compares the spelling alone: "a/./b" equals "a/b", but the disk is not asked, so two links to
// one file count as different.
bool same_file(const fs::path& a, const fs::path& b) {
    return a.lexically_normal() == b.lexically_normal();
}

// Minus infinity stands for no rating, so unrated models and those outside the catalogue sort
// below rated ones and tie with each other.
double elo_of(const manifest::ModelAsset* m) {
    return m != nullptr && m->elo ? *m->elo : -INFINITY;
}

std::string upload_of(const manifest::ModelAsset* m) {
    return m != nullptr ? m->upload_time : std::string();
}

// FNV-1a over the bytes of each field, each ended by its length.
struct Hasher {
    std::uint64_t h = 14695981039346656037ULL;

    void bytes(std::string_view s) {
        for (const unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        // Without the length, the fields "ab", "c" and "a", "bc" would feed the same bytes and
        // give one key.
        number(s.size());
    }

    void number(std::uint64_t n) {
        for (int i = 0; i < 8; ++i) {
            h ^= (n >> (8 * i)) & 0xFF;
            h *= 1099511628211ULL;
        }
    }
};

}  // namespace

std::optional<std::array<std::uint64_t, 3>> parse_version(std::string_view text) {
    text = moriv::text::trim(text);
    while (!text.empty() && text.front() == 'v')
        text.remove_prefix(1);
    std::size_t n = 0;
    while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.'))
        ++n;
    text = text.substr(0, n);
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t dot = text.find('.');
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        text.remove_prefix(dot + 1);
    }
    std::array<std::uint64_t, 3> out{0, 0, 0};
    for (std::size_t i = 0; i < std::min<std::size_t>(parts.size(), 3); ++i) {
        const auto v = parts[i].empty() ? std::nullopt : moriv::text::parse_unsigned(parts[i]);
        if (!v)
            return std::nullopt;
        out[i] = *v;
    }
    return out;
}

std::vector<ModelRow> build(const Inputs& in) {
    static const std::vector<manifest::ModelAsset> no_models;
    static const std::vector<moriv::engine::install::InstalledModel> no_installed;
    static const std::vector<fs::path> no_files;
    const auto& catalogue = in.catalogue != nullptr ? *in.catalogue : no_models;
    const auto& installed = in.installed != nullptr ? *in.installed : no_installed;
    const auto& added = in.added != nullptr ? *in.added : no_files;

    // A repeated id keeps its last position: with the same id at 0 and 2 the map holds 2, and the
    // check in the loop over the installed models then makes one row, for 2.
    std::map<std::string, std::size_t> installed_by_id;
    for (std::size_t i = 0; i < installed.size(); ++i)
        installed_by_id[installed[i].id] = i;
    std::set<std::string> catalogue_ids;
    for (const auto& m : catalogue)
        catalogue_ids.insert(m.id);

    // The cost of the first recommended model is the measure for all speeds. When there is none,
    // or its cost is unknown, every row goes without a speed.
    std::optional<double> baseline;
    for (const auto& m : catalogue)
        if (m.recommended) {
            baseline = model_info::cost(model_info::read(m.id));
            break;
        }
    const auto running = in.katago_version ? parse_version(*in.katago_version) : std::nullopt;

    std::vector<ModelRow> rows;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        ModelRow r;
        r.catalogue = i;
        r.name = catalogue[i].id;
        if (const auto it = installed_by_id.find(r.name); it != installed_by_id.end())
            r.installed = it->second;
        rows.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < installed.size(); ++i) {
        if (catalogue_ids.contains(installed[i].id) || installed_by_id[installed[i].id] != i)
            continue;
        ModelRow r;
        r.installed = i;
        r.name = installed[i].id;
        rows.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < added.size(); ++i) {
        const bool is_installed =
            std::any_of(installed.begin(), installed.end(),
                        [&](const auto& m) { return same_file(m.file, added[i]); });
        if (is_installed)
            continue;
        ModelRow r;
        r.added = i;
        const std::string last = added[i].filename().string();
        // A file name that is not valid UTF-8 leaves the name empty, and the table draws no row
        // without a name.
        r.name = moriv::text::is_valid_utf8(last) ? last : std::string();
        rows.push_back(std::move(r));
    }
    for (ModelRow& r : rows) {
        const model_info::ModelInfo info = model_info::read(r.name);
        r.architecture = info.size;
        // The ratio is above 1 for a model cheaper than the recommended one: baseline 10 and cost
        // 20 give 0.5, cost 5 gives 2.
        if (const auto cost = model_info::cost(info); cost && baseline && *cost > 0)
            r.speed = *baseline / *cost;
        std::optional<fs::path> file;
        if (r.installed)
            file = installed[*r.installed].file;
        else if (r.added)
            file = added[*r.added];
        // A row found only in the catalogue has no file, so a row in use is also installed or
        // added, and the funnel keeps it for that.
        r.in_use = file && in.in_use && same_file(*file, *in.in_use);
        if (r.installed) {
            r.on_disk = true;
        } else if (r.added) {
            std::error_code ec;
            r.on_disk = fs::is_regular_file(added[*r.added], ec);
        }
        if (r.catalogue && running) {
            // Versions compare from the first number on: a need of 1.16.0 is above a running
            // 1.15.3. If either is missing or unreadable the flag stays false.
            const auto& min = catalogue[*r.catalogue].min_engine_version;
            if (const auto need = min ? parse_version(*min) : std::nullopt)
                r.needs_newer_katago = *need > *running;
        }
    }

    const auto asset = [&](const ModelRow& r) -> const manifest::ModelAsset* {
        return r.catalogue ? &catalogue[*r.catalogue] : nullptr;
    };
    // Stable, so rows that tie in everything keep the order they were made in: catalogue,
    // installed, added. Upload times are compared as text, and an empty one comes last.
    std::stable_sort(rows.begin(), rows.end(), [&](const ModelRow& a, const ModelRow& b) {
        if (a.in_use != b.in_use)
            return a.in_use;
        const bool ra = asset(a) != nullptr && asset(a)->recommended;
        const bool rb = asset(b) != nullptr && asset(b)->recommended;
        if (ra != rb)
            return ra;
        const double ea = elo_of(asset(a)), eb = elo_of(asset(b));
        if (ea != eb)
            return ea > eb;
        return upload_of(asset(a)) > upload_of(asset(b));
    });

    if (!in.show_all) {
        // Finds the strongest row of each architecture, the later upload winning a tie. The first
        // row met is not enough, since the sort puts the one in use and the recommended ones ahead
        // of stronger ones: if the row in use has 13000 and a later one 13500, the later one takes
        // the place.
        std::map<std::string, std::size_t> best;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].architecture)
                continue;
            const auto [it, fresh] = best.try_emplace(*rows[i].architecture, i);
            if (fresh)
                continue;
            const ModelRow& held = rows[it->second];
            const double e = elo_of(asset(rows[i])), he = elo_of(asset(held));
            if (e > he || (e == he && upload_of(asset(rows[i])) > upload_of(asset(held))))
                it->second = i;
        }
        std::vector<ModelRow> kept;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ModelRow& r = rows[i];
            const bool recommended = asset(r) != nullptr && asset(r)->recommended;
            const bool best_of_kind = r.architecture && best[*r.architecture] == i;
            if (recommended || r.installed || r.added || best_of_kind)
                kept.push_back(r);
        }
        rows = std::move(kept);
    }

    // The search runs over what the funnel left, so a model the funnel dropped is found only with
    // show_all set. Case is ignored, and a match in the catalogue's notes counts as well as one in
    // the name.
    const std::string query = file_browser::lower_case(moriv::text::trim(in.search));
    if (!query.empty()) {
        std::erase_if(rows, [&](const ModelRow& r) {
            if (file_browser::lower_case(r.name).find(query) != std::string::npos)
                return false;
            return !(asset(r) != nullptr &&
                     file_browser::lower_case(asset(r)->notes).find(query) != std::string::npos);
        });
    }
    return rows;
}

std::uint64_t key(const Inputs& in, std::uint64_t catalogue_generation) {
    Hasher h;
    h.number(catalogue_generation);
    // Adding 1 tells an empty catalogue from a missing one. Its contents are covered only by the
    // generation, which has to change whenever they do.
    h.number(in.catalogue != nullptr ? in.catalogue->size() + 1 : 0);
    h.bytes(in.in_use ? moriv::text::path_to_utf8(*in.in_use) : std::string("\x01none"));
    if (in.installed != nullptr)
        for (const auto& m : *in.installed) {
            h.bytes(m.id);
            h.bytes(moriv::text::path_to_utf8(m.file));
        }
    h.number(in.added != nullptr ? in.added->size() : 0);
    if (in.added != nullptr)
        for (const auto& p : *in.added)
            h.bytes(moriv::text::path_to_utf8(p));
    h.bytes(in.katago_version.value_or("\x01none"));
    h.number(in.show_all ? 1 : 0);
    h.bytes(in.search);
    return h.h;
}

}  // namespace moriv::app::windows::engine_setup::model_rows
