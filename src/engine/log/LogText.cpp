#include "engine/log/LogText.h"

#include <fmt/format.h>

namespace engine {

namespace {

void AppendEscaped(std::string& out, unsigned char c, bool quoted) {
    if (!quoted && (c == '"' || c == '\\')) {
        out += static_cast<char>(c);
        return;
    }
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    default:
        if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02x}", c);
        else
            out += static_cast<char>(c);
    }
}

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
std::size_t CutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

std::string Escaped(std::string_view text, std::size_t limit, bool quoted) {
    const std::size_t kept = CutAt(text, limit);
    std::string out = quoted ? "\"" : "";
    for (std::size_t i = 0; i < kept; ++i)
        AppendEscaped(out, static_cast<unsigned char>(text[i]), quoted);
    if (quoted)
        out += '"';
    if (kept < text.size())
        out += fmt::format("... ({} bytes)", text.size());
    return out;
}

} // namespace

std::string QuotedForLog(std::string_view text, std::size_t limit) {
    return Escaped(text, limit, true);
}

std::string EscapedForLog(std::string_view text, std::size_t limit) {
    return Escaped(text, limit, false);
}

} // namespace engine
