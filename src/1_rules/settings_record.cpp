#include "settings_record.h"

#include <limits>

namespace quorndel::rules {
namespace {

// The settings files hold GBK text, and the parser works on its bytes. That is safe because
// every byte the format gives a meaning to (double quote 0x22, comma 0x2C, CR 0x0D, LF 0x0A,
// blank 0x20, tab 0x09, and the digits, signs and point of a number) lies below 0x40, while a
// Chinese character is a lead byte of 0x81 or more followed by a trail byte of 0x40 or more: no
// byte of a character can be mistaken for a delimiter, nor a delimiter for part of a character.

bool isBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEndStart(char c) {
    return c == '\r' || c == '\n';
}

bool endsUnquotedField(char c) {
    return c == ',' || isLineEndStart(c);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads fields one after the other, as the game reads a settings file.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ == bytes_.size(); }

    // Reads the next field; only called when not at the end.
    std::string nextField() {
        skipBlanksAndTabs();
        if (atEnd()) {
            return {}; // blanks with nothing after them
        }
        if (bytes_[pos_] == '"') {
            return quotedField();
        }
        return unquotedField();
    }

private:
    void skipBlanksAndTabs() {
        while (!atEnd() && isBlankOrTab(bytes_[pos_])) {
            ++pos_;
        }
    }

    std::string quotedField() {
        const std::size_t start = pos_ + 1;
        std::size_t close = bytes_.find('"', start);
        if (close == std::string_view::npos) {
            close = bytes_.size();
        }
        std::string value(bytes_.substr(start, close - start));
        pos_ = close == bytes_.size() ? close : close + 1;
        // Whatever stands between the closing quote and the delimiter is not part of the value.
        while (!atEnd() && !endsUnquotedField(bytes_[pos_])) {
            ++pos_;
        }
        consumeDelimiter();
        return value;
    }

    std::string unquotedField() {
        const std::size_t start = pos_;
        while (!atEnd() && !endsUnquotedField(bytes_[pos_])) {
            ++pos_;
        }
        std::size_t end = pos_;
        while (end > start && isBlankOrTab(bytes_[end - 1])) {
            --end;
        }
        consumeDelimiter();
        return std::string(bytes_.substr(start, end - start));
    }

    // Steps over one comma or one line end: CR LF, or a lone LF or lone CR as left by editors
    // that are not the game.
    void consumeDelimiter() {
        if (atEnd()) {
            return;
        }
        const char c = bytes_[pos_++];
        if (c == '\r' && !atEnd() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::string> lastFieldOf(std::string_view bytes) {
    FieldReader reader(bytes);
    std::optional<std::string> last;
    while (!reader.atEnd()) {
        last = reader.nextField();
    }
    return last;
}

std::string recordOf(std::string_view text) {
    std::string record;
    record.reserve(text.size() + 4);
    record += '"';
    record += text;
    record += "\"\r\n";
    return record;
}

std::optional<std::int16_t> chosenMusicNumberOf(std::string_view text) {
    std::size_t pos = 0;
    const auto atDigit = [&] { return pos < text.size() && isDigit(text[pos]); };
    while (pos < text.size() && isBlankOrTab(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The rounding is done on the decimal digits themselves, so that a number of any length is
    // judged exactly. Once the integer part reaches this bound the number is out of range
    // whatever follows, and the magnitude stops growing, so it cannot overflow.
    constexpr int kSurelyOutOfRange = 100000;
    bool anyDigit = false;
    int magnitude = 0;
    while (atDigit()) {
        anyDigit = true;
        if (magnitude < kSurelyOutOfRange) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
        ++pos;
    }

    int firstFractionDigit = 0;
    bool fractionBeyondFirstDigit = false; // a non-zero digit after the first fraction digit
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        bool first = true;
        while (atDigit()) {
            anyDigit = true;
            const int digit = text[pos] - '0';
            if (first) {
                firstFractionDigit = digit;
                first = false;
            } else if (digit != 0) {
                fractionBeyondFirstDigit = true;
            }
            ++pos;
        }
    }
    if (!anyDigit) {
        return 0;
    }

    // Above one half rounds away from zero; exactly one half goes to the even neighbour.
    const bool aboveHalf =
        firstFractionDigit > 5 || (firstFractionDigit == 5 && fractionBeyondFirstDigit);
    const bool exactHalf = firstFractionDigit == 5 && !fractionBeyondFirstDigit;
    if (aboveHalf || (exactHalf && magnitude % 2 == 1)) {
        ++magnitude;
    }
    const int value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace quorndel::rules
