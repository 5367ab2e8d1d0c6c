// aphorism-dump: fills a table the way the window does and writes it to standard output as JSON Lines,
// {"index": N, "text": "..."} for each entry in index order, UTF-8.
//   aphorism-dump                the table
//   aphorism-dump --window [DPI] the window's description instead (see window_description.h), its pixels at
//                                DPI dots per inch, 96 unless given

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "aphorism_table.h"
#include "text_utf8.h"
#include "window_description.h"
#include "window_layout.h"

namespace {

bool Print(const std::string& text) { return std::fputs((text + "\n").c_str(), stdout) >= 0; }

bool PrintTable() {
    kravi::AphorismTable table;
    kravi::FillAphorismTable(table);
    bool ok = true;
    for (int index = 0; index <= kravi::MaxEntryIndex; ++index) {
        const nlohmann::json record = {{"index", index}, {"text", kravi::ToUtf8(table.Entry(index).value())}};
        ok = Print(record.dump()) && ok;
    }
    return ok;
}

int Usage() {
    std::fputs("usage: aphorism-dump [--window [DPI]]\n", stderr);
    return 2;
}

int Run(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    bool ok = false;
    if (argc == 1) {
        ok = PrintTable();
    } else if (option == "--window" && argc <= 3) {
        int dpi = kravi::layout::StandardDpi;
        if (argc == 3) {
            const std::string_view number = argv[2];
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), dpi);
            if (error != std::errc{} || end != number.data() + number.size() || dpi <= 0) return Usage();
        }
        ok = Print(kravi::tools::WindowDescription(dpi).dump());
    } else {
        return Usage();
    }
    return ok && std::ferror(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {  // the JSON library's errors among them
        std::fprintf(stderr, "aphorism-dump: %s\n", error.what());
        return 1;
    }
}
