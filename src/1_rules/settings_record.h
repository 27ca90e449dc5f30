// The record format of the game's settings files (Store/Boom.ini, Store/Data0.ini ...
// Store/Data10.ini, Store/Tood.ini) and the rule that turns the text of Boom.ini into the number
// of the chosen music. Pure standard C++ on bytes; decoding GBK and touching files is the store's
// job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorndel::rules {

// The value of the last field of a settings file's bytes, or nullopt when the bytes hold no
// field (zero bytes).
//
// A file is a sequence of fields read until the end of the data, and the last field wins:
// - blanks and tabs before a field are skipped;
// - a field that starts with a double quote runs to the next double quote (or to the end of the
//   data); the quotes are dropped and everything between them, blanks and commas included, is
//   the value; whatever follows is consumed up to and including the next comma or line end;
// - any other field runs up to the next comma or line end, without trailing blanks and tabs;
// - a line end is CR LF, a lone LF or a lone CR; a blank line is one empty field, and so are
//   blanks with nothing after them; "a," is the one field "a".
// The value comes back as the raw bytes of the file (GBK for every file the game writes).
std::optional<std::string> lastFieldOf(std::string_view bytes);

// The bytes of a settings file holding one text: a double quote, the text as it stands (nothing
// is escaped, so a text with a double quote reads back only up to it), a double quote, CR LF.
std::string recordOf(std::string_view text);

// The chosen-music number of a text: its leading decimal number (blanks and tabs before it
// skipped, an optional sign, digits, an optional '.' and fraction digits), rounded to the nearest
// integer with halves going to the even neighbour. A text without a leading number counts as 0.
// nullopt when the rounded number lies outside -32768..32767.
std::optional<std::int16_t> chosenMusicNumberOf(std::string_view text);

} // namespace quorndel::rules
