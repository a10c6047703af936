// JSON from outside, read under two nesting limits. Accepted documents nest no deeper
// than the limit, read the same into both document forms, and read back equal from their
// own dump; refused ones are refused the same way by both forms.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "moriv/json/parse.h"

namespace {

using moriv::json::JsonError;

void check(bool condition) {
    if (!condition)
        std::abort();
}

struct Shape {
    std::size_t depth = 0;
    bool non_finite = false;  // dumped as null, so it does not read back the same
};

// Walks the document with a work list, as deep documents must not reach the stack.
Shape shape_of(const nlohmann::json& doc) {
    Shape out;
    std::vector<std::pair<const nlohmann::json*, std::size_t>> work{{&doc, 0}};
    while (!work.empty()) {
        auto [v, level] = work.back();
        work.pop_back();
        if (v->is_structured()) {
            ++level;
            if (level > out.depth)
                out.depth = level;
            for (const auto& child : *v)
                work.emplace_back(&child, level);
        } else if (v->is_number_float()) {
            const double d = v->get<double>();
            if (d - d != 0.0)
                out.non_finite = true;
        }
    }
    return out;
}

void run(std::string_view text, std::size_t limit) {
    auto plain = moriv::json::parse_bounded(text, limit);
    auto ordered = moriv::json::parse_bounded_ordered(text, limit);
    check(plain.has_value() == ordered.has_value());
    if (!plain) {
        check(plain.error() == ordered.error());
        (void)moriv::json::display(plain.error());
        if (const auto* s = std::get_if<moriv::json::error::Syntax>(&plain.error()))
            check(s->offset <= text.size());
        if (const auto* u = std::get_if<moriv::json::error::InvalidUtf8>(&plain.error()))
            check(u->offset <= text.size());
        return;
    }
    const Shape shape = shape_of(*plain);
    check(shape.depth <= limit);
    if (shape.non_finite)
        return;
    check(nlohmann::json::parse(ordered->dump()) == *plain);
    auto again = moriv::json::parse_bounded(plain->dump(), limit);
    check(again.has_value() && *again == *plain);
    auto again_ordered = moriv::json::parse_bounded_ordered(ordered->dump(2), limit);
    check(again_ordered.has_value() && *again_ordered == *ordered);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    run(text, 8);
    run(text, 512);
    return 0;
}
