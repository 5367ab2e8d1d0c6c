// aphorism-dump: fills a table the way the window does and writes it to standard output as JSON Lines,
// {"index": N, "text": "..."} for each entry in index order, UTF-8.

#include <cstdio>
#include <string>

#include "aphorism_table.h"
#include "text_utf8.h"

namespace {

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

int main() {
    kravi::AphorismTable table;
    kravi::FillAphorismTable(table);
    for (int index = 0; index <= kravi::MaxEntryIndex; ++index) {
        const std::string line = "{\"index\": " + std::to_string(index) +
                                 ", \"text\": " + JsonString(kravi::ToUtf8(table.Entry(index).value())) + "}\n";
        std::fputs(line.c_str(), stdout);
    }
    return std::ferror(stdout) != 0 ? 1 : 0;
}
