// Layout files from outside: read, write back, read again; the second reading must
// succeed and give the same text.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "moriv/docking/tree.h"

namespace {

using namespace moriv::docking;

// An area that keeps its layout-file form as it was read.
class RawArea : public AreaValue {
public:
    explicit RawArea(std::string json) : json_(std::move(json)) {}

    std::unique_ptr<AreaValue> clone() const override { return std::make_unique<RawArea>(*this); }

    // Compares the stored text as well as the type, so two RawAreas with different JSON count as
    // different kinds.
    bool same_kind(const AreaValue& other) const override {
        const auto* o = dynamic_cast<const RawArea*>(&other);
        return o != nullptr && o->json_ == json_;
    }

    bool shows_board() const override { return false; }

    std::string to_json() const override { return json_; }

private:
    std::string json_;
};

// A plain substring search, not a parse: text with "editor" in quotes anywhere is accepted and
// kept verbatim, and the rest is refused.
std::optional<Area> read_area(std::string_view text) {
    if (text.find("\"editor\"") == std::string_view::npos)
        return std::nullopt;
    return Area(std::make_unique<RawArea>(std::string(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes have no terminating zero, so the view takes its length from size.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto file = read_layout_file(text, read_area);
    if (!file) {
        (void)display(file.error());
        // Bytes that fail as a whole file are tried again as a bare tree, which reaches the tree
        // reader without a valid file around it.
        auto node = tree::from_json(text, read_area);
        if (!node)
            return 0;
        std::string written = tree::to_json(*node);
        auto again = tree::from_json(written, read_area);
        if (!again || tree::to_json(*again) != written)
            std::abort();
        return 0;
    }
    // The input itself may be spaced or ordered differently, so the comparison is between the
    // first and second written texts. An abort is what the fuzzer records as a failure.
    std::string written = write_layout_file(file->name, file->tree);
    auto again = read_layout_file(written, read_area);
    if (!again || write_layout_file(again->name, again->tree) != written)
        std::abort();
    (void)tree::layout(again->tree, Rect{0, 0, 800, 600});
    return 0;
}
