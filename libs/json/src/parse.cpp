/*
 * Feeds the text to nlohmann's event parser through a handler that checks each event before
 * passing it on to nlohmann's document builder. An opening container meets the depth limit first,
 * then the watcher, then the builder; a scalar, key or closing bracket meets the watcher and then
 * the builder. The first step to return false ends the parse, and its cause is left in the
 * handler, where the calling function picks it up. The two public functions differ only in the
 * document type they ask for.
 */
#include "moriv/json/parse.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace moriv::json {

namespace {

// nlohmann's lexer names a string with bytes that are not UTF-8 this way.
constexpr std::string_view ILL_FORMED_UTF8 = "ill-formed UTF-8";

// Builds the document through nlohmann's own builder, counting the nesting as arrays and
// objects open and stopping the reading at the first one past the limit.
template <typename Json>
class BoundedSax {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    // The false turns off exceptions in nlohmann's builder. The handler keeps a reference to root
    // through dom_, so root must outlive it.
    BoundedSax(Json& root, std::size_t max_depth, Watcher* watcher)
        : dom_(root, false), max_depth_(max_depth), watcher_(watcher) {}

    // The && order matters: the builder adds a value only after the watcher has accepted it.
    bool null() { return scalar() && dom_.null(); }

    bool boolean(bool v) { return scalar() && dom_.boolean(v); }

    bool number_integer(number_integer_t v) { return scalar() && dom_.number_integer(v); }

    bool number_unsigned(number_unsigned_t v) { return scalar() && dom_.number_unsigned(v); }

    bool number_float(number_float_t v, const string_t& s) {
        return scalar() && dom_.number_float(v, s);
    }

    bool string(string_t& v) { return scalar() && dom_.string(v); }

    bool binary(binary_t& v) { return scalar() && dom_.binary(v); }

    bool start_object(std::size_t n) { return open(true) && dom_.start_object(n); }

    bool key(string_t& k) {
        if (watcher_ != nullptr && !watcher_->key(k, depth_))
            return stop();
        return dom_.key(k);
    }

    bool end_object() { return close(true) && dom_.end_object(); }

    bool start_array(std::size_t n) { return open(false) && dom_.start_array(n); }

    bool end_array() { return close(false) && dom_.end_array(); }

    // For [1,x] the parser has read four bytes when it refuses the x, so position 4 gives offset
    // 3, the index of the x.
    bool parse_error(std::size_t position,
                     const std::string& /*last_token*/,
                     const nlohmann::detail::exception& ex) {
        // The position counts the bytes read, the one that failed included (and the end of
        // the text counts as one).
        const std::uint64_t offset = position > 0 ? position - 1 : 0;
        std::string message = ex.what();
        if (message.find(ILL_FORMED_UTF8) != std::string::npos) {
            error_ = error::InvalidUtf8{offset, std::move(message)};
        } else {
            error_ = error::Syntax{offset, std::move(message)};
        }
        return false;
    }

    const std::optional<JsonError>& error() const { return error_; }

private:
    bool scalar() {
        if (watcher_ != nullptr && !watcher_->scalar(depth_))
            return stop();
        return true;
    }

    // Compares before counting, so depth_ never exceeds max_depth_. With a limit of 2, [[1]] opens
    // at depths 0 and 1, and a third bracket finds depth_ at 2 and is refused. A limit of 0
    // refuses every container but not a lone scalar.
    bool open(bool object) {
        if (depth_ >= max_depth_) {
            error_ = error::TooDeep{max_depth_};
            return false;
        }
        ++depth_;
        if (watcher_ != nullptr && !watcher_->open(object, depth_))
            return stop();
        return true;
    }

    // The level is lowered after the watcher is told, so a container closes with the same level it
    // opened with.
    bool close(bool object) {
        if (watcher_ != nullptr && !watcher_->close(object, depth_))
            return stop();
        --depth_;
        return true;
    }

    bool stop() {
        error_ = error::Stopped{};
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t max_depth_;
    Watcher* watcher_;
    std::size_t depth_ = 0;
    std::optional<JsonError> error_;
};

template <typename Json>
Result<Json, JsonError> parse_with(std::string_view text, std::size_t max_depth, Watcher* watcher) {
    // Returned only on success; on a refusal the partly built document is dropped on the way out.
    Json root;
    BoundedSax<Json> sax(root, max_depth, watcher);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax);
    if (!ok || sax.error()) {
        // A refusal always names its cause; the fallback only guards against a parser that
        // stops without one.
        return fail(sax.error().value_or(JsonError(error::Syntax{text.size(), "not JSON"})));
    }
    return root;
}

}  // namespace

Result<nlohmann::json, JsonError> parse_bounded(std::string_view text,
                                                std::size_t max_depth,
                                                Watcher* watcher) {
    return parse_with<nlohmann::json>(text, max_depth, watcher);
}

Result<nlohmann::ordered_json, JsonError> parse_bounded_ordered(std::string_view text,
                                                                std::size_t max_depth,
                                                                Watcher* watcher) {
    return parse_with<nlohmann::ordered_json>(text, max_depth, watcher);
}

}  // namespace moriv::json
