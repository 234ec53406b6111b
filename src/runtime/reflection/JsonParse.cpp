#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/reflection/Json.h"

inline namespace Runtime {
namespace {

/// Builds our value from the parser's events.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit JsonBuilder(std::string_view text) : _text(text) {}

    Json Take() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // Keep the parser's reason, but not its quotation of the text, which may hold a secret.
        std::string_view reason = error.what();
        const size_t dash = reason.find(" - ");
        reason = dash == std::string_view::npos ? "number out of range" : reason.substr(dash + 3);
        Fail(position, reason.substr(0, reason.find("; last read")));
    }

    [[noreturn]] void Fail(size_t position, std::string_view reason) const {
        const std::string_view before = _text.substr(0, position - 1);
        throw JsonException(fmt::format("Line {}, column {}: {}.", std::ranges::count(before, '\n') + 1,
                                        before.size() - (before.rfind('\n') + 1) + 1, reason));
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == Json::MAX_DEPTH) {
            throw JsonException(fmt::format("At {}…: nested deeper than {} levels.", OpenPath(), Json::MAX_DEPTH));
        }
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    [[nodiscard]] std::string OpenPath() const {
        std::string path = "$";
        for (const Json& open : std::span(_open).first(8)) {
            path += open.IsArray() ? fmt::format("[{}]", open.AsArray().size()) : "." + open.AsObject().back().first;
        }
        return path;
    }

    std::string_view _text;
    std::vector<Json> _open;
    Json _root;
};

}  // namespace

Json Json::Parse(std::string_view text, JsonComments comments) {
    JsonBuilder builder(text);
    // The parser takes a zero byte for the end of the text, and would overlook what follows it.
    if (const size_t zero = text.find('\0'); zero != std::string_view::npos) builder.Fail(zero + 1, "zero byte");
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                              comments == JsonComments::Allow);
    return builder.Take();
}

}  // namespace Runtime
