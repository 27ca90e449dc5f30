// Feeds arbitrary bytes to the settings-file reader and the chosen-music number rule, as a
// damaged or hand-edited Store folder would. Besides crashes, hangs and out-of-bounds reads
// (found by the sanitizers), it stops at any broken promise of the rules.
#include "1_rules/settings_record.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quorndel::rules::chosenMusicNumberOf;
using quorndel::rules::lastFieldOf;
using quorndel::rules::recordOf;

void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}

// The number rule against a plain reading of the same text: skip blanks and tabs, read an
// integer with std::from_chars. Where that integer is small, the rounded number can only be it
// or its neighbour away from zero.
void checkNumberRule(std::string_view text) {
    const std::optional<std::int16_t> number = chosenMusicNumberOf(text);
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        require(number == 0);
        return;
    }
    std::string_view rest = text.substr(start);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '-') {
            return; // "+-5" is no number, while from_chars would read -5
        }
    }
    long integer = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), integer);
    if (error != std::errc() || integer < -30000 || integer > 30000) {
        return;
    }
    require(number.has_value());
    const long rounded = *number;
    const long awayFromZero = integer < 0 || (integer == 0 && rest.front() == '-') ? -1 : 1;
    require(rounded == integer || rounded == integer + awayFromZero);
    // Without a fraction there is nothing to round.
    if (end == rest.data() + rest.size() || *end != '.') {
        require(rounded == integer);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::optional<std::string> field = lastFieldOf(bytes);
    require(field.has_value() == !bytes.empty());
    if (field) {
        require(field->size() <= bytes.size());
        checkNumberRule(*field);
    }
    checkNumberRule(bytes);

    // Every text without a double quote survives a write and a read unchanged, whatever bytes it
    // holds, and a record written after other records is the one that counts.
    if (bytes.find('"') == std::string_view::npos) {
        require(lastFieldOf(recordOf(bytes)) == std::string(bytes));
        require(lastFieldOf(std::string(bytes) + "\r\n" + recordOf(bytes)) == std::string(bytes));
    }
    return 0;
}
