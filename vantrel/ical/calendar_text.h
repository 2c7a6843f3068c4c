#pragma once
// The text forms an exported calendar uses: content lines folded at 75 octets
// (never inside a UTF-8 character), TEXT values escaped as RFC 5545 says, and
// the exact form of our extension values, which keeps what TEXT cannot (a CR,
// spaces at either end, an empty text) and reads back byte for byte.

#include <string>
#include <string_view>

namespace vantrel::ical {

// Appends NAME[;params]:value CR LF, folded. `value` is written as given.
void AppendLine(std::string& out, std::string_view nameAndParameters, std::string_view value);

// A TEXT value: backslash, semicolon, comma and line ends escaped (CR LF, CR
// and LF all become \n); other control characters, which TEXT cannot hold,
// are left out.
std::string EscapeText(std::string_view text);

// Whether EscapeText and a reader's unescaping give back other text than this:
// then an exact copy goes beside the standard property.
bool NeedsExactCopy(std::string_view text);

// Percent-encodes what no reader keeps unchanged (%, control characters,
// backslash, comma, semicolon, colon, quotes and the spaces at either end);
// the empty text is the lone "%", so that no line is left without a value.
std::string EncodeExact(std::string_view text);
std::string DecodeExact(std::string_view text);

}  // namespace vantrel::ical
