/*
 * Decides whether a release document offers this computer something newer than the running
 * program. parse_release turns the document's bytes into a release with absolute addresses;
 * app_update_offer then compares versions, drops ignored ones and picks artifacts through
 * select_artifact, which passes over addresses that download_address_allowed refuses. Version
 * texts are parsed strictly, and one that does not parse yields no offer. Nothing here keeps state
 * between calls.
 */
#include "updates/offers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "moriv/engine/machine.h"
#include "moriv/engine/manifest/read.h"
#include "moriv/engine/manifest/signature.h"
#include "moriv/json/records.h"

#include "platform/spawn.h"

namespace moriv::app::updates {
namespace {

namespace manifest = moriv::engine::manifest;

// The views point into the text given to parse, so that text must outlive the value; is_newer
// keeps both only for the length of its call.
struct SemVer {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string_view> pre;  // dot-separated identifiers; empty for a release
    std::string_view build;
};

bool is_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '-';
    });
}

// A numeric part: digits without a leading zero (unless it is "0"), within 64 bits.
std::optional<std::uint64_t> number(std::string_view s) {
    // "0" and "10" pass, while "01" and the empty string do not.
    if (!is_digits(s) || (s.size() > 1 && s[0] == '0'))
        return std::nullopt;
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Digits alone do not guarantee a fit: 18446744073709551616 is one past the 64-bit range and
    // is refused here, not wrapped.
    if (ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Yields at least one part and keeps empty ones: "" gives one empty part and "1..2" gives "1", ""
// and "2". The callers' checks on each part therefore catch stray dots.
std::vector<std::string_view> split_dots(std::string_view s) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto dot = s.find('.');
        parts.push_back(s.substr(0, dot));
        if (dot == std::string_view::npos)
            return parts;
        s.remove_prefix(dot + 1);
    }
}

std::optional<SemVer> parse(std::string_view text) {
    SemVer v;
    // The build part is cut off before the dash is looked for, since it may hold dashes itself:
    // "1.0.0+a-b" has the build "a-b" and no pre-release.
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        v.build = text.substr(plus + 1);
        for (std::string_view id : split_dots(v.build)) {
            if (!is_identifier(id))
                return std::nullopt;
        }
        text = text.substr(0, plus);
    }
    // Only the first dash separates; later ones belong to the identifiers, so "1.0.0-x-y" has the
    // single identifier "x-y".
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        v.pre = split_dots(text.substr(dash + 1));
        for (std::string_view id : v.pre) {
            // An all-digit identifier must also pass as a number, so "rc.01" is refused.
            // compare_pre relies on this: there, an identifier that number() rejects is a word.
            if (!is_identifier(id) || (is_digits(id) && !number(id)))
                return std::nullopt;
        }
        text = text.substr(0, dash);
    }
    const auto core = split_dots(text);
    if (core.size() != 3)
        return std::nullopt;
    const auto major = number(core[0]);
    const auto minor = number(core[1]);
    const auto patch = number(core[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    return v;
}

// Pre-release precedence: a release outranks any of its pre-releases; identifiers compare one
// by one, numbers numerically and below words, words by their bytes; more identifiers win a tie.
int compare_pre(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // "beta.2" against "beta.10" ties on the word, then compares 2 with 10 and gives -1, where
        // a comparison by bytes would put "10" first. "beta" against "beta.1" runs out of pairs
        // and is settled by length, also -1.
        const auto na = number(a[i]);
        const auto nb = number(b[i]);
        if (na && nb) {
            if (*na != *nb)
                return *na < *nb ? -1 : 1;
        } else if (na || nb) {
            return na ? -1 : 1;
        } else if (const int c = a[i].compare(b[i]); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Maps the way the program is installed to the kind of artifact that can replace it. The switch
// has no default; the return after it covers a value that matches no case.
manifest::ArtifactKind kind_for(TargetKind target) {
    switch (target) {
        case TargetKind::AppImage:
            return manifest::ArtifactKind::Appimage;
        case TargetKind::DesktopFile:
            return manifest::ArtifactKind::Tarball;
        case TargetKind::MacBundle:
            return manifest::ArtifactKind::AppZip;
        case TargetKind::WindowsUser:
            return manifest::ArtifactKind::Setup;
        case TargetKind::WindowsMachine:
            return manifest::ArtifactKind::Msi;
    }
    return manifest::ArtifactKind::Other;
}

// The artifact a person downloads by hand on this system.
manifest::ArtifactKind page_kind(const SystemDescription& system) {
    if (system.os == "macos")
        return manifest::ArtifactKind::Dmg;
    if (system.os == "windows")
        return manifest::ArtifactKind::Setup;
    return manifest::ArtifactKind::Appimage;
}

}  // namespace

SystemDescription this_system() {
#if defined(__APPLE__)
    std::string os = "macos";
#elif defined(_WIN32)
    std::string os = "windows";
#else
    std::string os = "linux";
#endif
#if defined(__aarch64__) || defined(_M_ARM64)
    std::string arch = "arm64";
#else
    // Every target that is not 64-bit ARM is described as x64.
    std::string arch = "x64";
#endif
    // The version is not read here: a download with a minimum version is then accepted.
    return {std::move(os), std::move(arch), std::nullopt};
}

Result<manifest::LatestRelease, std::string> parse_release(std::string_view bytes,
                                                           std::string_view address) {
    auto read = manifest::latest_release_from_slice(bytes);
    if (!read)
        return fail(std::string(address) + ": " + moriv::json::display(read.error()));
    manifest::LatestRelease release = std::move(*read);
    // Checked before any address is touched, so a document of another format version is reported
    // as such and not as a bad address.
    if (release.manifest_version != 1) {
        return fail(std::string(address) + ": unsupported manifest version " +
                    std::to_string(release.manifest_version));
    }
    for (manifest::Artifact& a : release.artifacts) {
        // An artifact's address may be relative to the document's own. The absolute form replaces
        // it in place, so the later address checks and the offer see full addresses.
        auto absolute = manifest::resolve_url(address, a.url);
        if (!absolute)
            return fail(manifest::display(absolute.error()));
        a.url = std::move(*absolute);
    }
    return release;
}

bool is_newer(std::string_view version, std::string_view running) {
    const auto a = parse(version);
    const auto b = parse(running);
    if (!a || !b)
        return false;
    // The first differing part decides: "0.7.0-beta.1" against "0.6.2" ends at the minor numbers,
    // 7 over 6, and the pre-release is not looked at. Two identical versions fall through to the
    // end and give false.
    if (a->major != b->major)
        return a->major > b->major;
    if (a->minor != b->minor)
        return a->minor > b->minor;
    if (a->patch != b->patch)
        return a->patch > b->patch;
    if (const int c = compare_pre(a->pre, b->pre); c != 0)
        return c > 0;
    // Build metadata has no precedence of its own; it breaks a tie by its bytes.
    return a->build > b->build;
}

namespace {

// A download's lowest operating-system version, checked as an engine build's requirement is.
bool meets_minimum_os(const manifest::Artifact& a, const SystemDescription& system) {
    // An artifact that names no minimum suits any version of the system.
    if (!a.minimum_os)
        return true;
    moriv::engine::install::Machine machine;
    machine.os_version = system.os_version;
    return moriv::engine::resolve::requirement_met(manifest::requirement::OsVersion{*a.minimum_os},
                                                   machine);
}

}  // namespace

bool download_address_allowed(std::string_view url) {
    // The general check comes first and applies to https and local addresses alike; the tests
    // below only narrow what it lets through.
    if (!platform::spawn::safe_web_address(url))
        return false;
    if (url.starts_with("https://"))
        return true;
    // A test server on this machine answers at a port of its own; nothing else gets plain http.
    for (const std::string_view host : {"http://127.0.0.1:", "http://localhost:"}) {
        if (!url.starts_with(host))
            continue;
        const std::string_view rest = url.substr(host.size());
        const std::string_view port = rest.substr(0, rest.find_first_of("/?#"));
        return !port.empty() && port.size() <= 5 &&
               port.find_first_not_of("0123456789") == std::string_view::npos;
    }
    return false;
}

std::optional<manifest::Artifact> select_artifact(const manifest::LatestRelease& release,
                                                  manifest::ArtifactKind kind,
                                                  const SystemDescription& system) {
    // The first match in the document's order wins, so a "universal" build listed before one for
    // the exact architecture is taken. An artifact with a refused address is skipped, and a later
    // one may still match.
    for (const manifest::Artifact& a : release.artifacts) {
        if (a.kind == kind && a.os == system.os &&
            (a.arch == system.arch || a.arch == "universal") && meets_minimum_os(a, system) &&
            download_address_allowed(a.url))
            return a;
    }
    return std::nullopt;
}

std::vector<std::string> refused_addresses(const manifest::LatestRelease& release,
                                           const SystemDescription& system) {
    std::vector<std::string> out;
    for (const manifest::Artifact& a : release.artifacts) {
        // The kind and the minimum system version are not tested, so the list can name artifacts
        // that select_artifact would pass over for those reasons too.
        if (a.os == system.os && (a.arch == system.arch || a.arch == "universal") &&
            !download_address_allowed(a.url))
            out.push_back(a.url);
    }
    return out;
}

std::optional<AppUpdateOffer> app_update_offer(const manifest::LatestRelease& release,
                                               std::string_view running,
                                               const std::vector<std::string>& ignored_versions,
                                               std::optional<TargetKind> target,
                                               const SystemDescription& system) {
    if (!is_newer(release.version, running))
        return std::nullopt;
    // Compared as exact text: ignoring "0.7.0" does not ignore "0.7.0-beta.1".
    if (std::find(ignored_versions.begin(), ignored_versions.end(), release.version) !=
        ignored_versions.end())
        return std::nullopt;
    AppUpdateOffer offer;
    offer.version = release.version;
    // Without a target, or without an artifact of its kind, the update part stays empty and the
    // offer can still stand on the download page alone.
    if (target) {
        if (auto a = select_artifact(release, kind_for(*target), system))
            offer.update = UpdatePart{*target, a->url, a->sha256, a->size};
    }
    // Chosen by system, independently of the target: for WindowsMachine the update part is an Msi
    // while the page is a Setup.
    if (auto page = select_artifact(release, page_kind(system), system))
        offer.download_page = page->url;
    if (!offer.update && !offer.download_page)
        return std::nullopt;
    return offer;
}

}  // namespace moriv::app::updates
