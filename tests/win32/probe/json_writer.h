/*
 * Appends JSON to one string as the calls come in, so they must follow the order of the finished
 * document, with brackets paired and one value after each key. Keys, values and opening brackets
 * pass through Separate, which places commas by two flags instead of a stack of open brackets.
 */
#pragma once
// A small JSON writer for the probe's answers: objects, arrays, numbers, booleans and wide strings as UTF-8.

#include <windows.h>

#include <string>
#include <string_view>

namespace kravi::probe {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view key) {
        Separate();
        out_ += '"';
        // The key is copied as it stands, so it must need no escaping.
        out_ += key;
        out_ += "\":";
        afterKey_ = true;
        return *this;
    }

    JsonWriter& Number(long long value) { return Raw(std::to_string(value)); }
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Null() { return Raw("null"); }

    JsonWriter& String(std::wstring_view text) {
        Separate();
        out_ += '"';
        for (const char c : Utf8(text)) {
            // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be taken for
            // control characters below.
            const auto unit = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (unit < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += Hex[unit >> 4];
                out_ += Hex[unit & 0xF];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        return *this;
    }

    [[nodiscard]] const std::string& text() const noexcept { return out_; }

private:
    static std::string Utf8(std::wstring_view text) {
        // WideCharToMultiByte fails on a length of zero.
        if (text.empty()) return {};
        const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                             nullptr, nullptr);
        std::string bytes(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
        return bytes;
    }

    // Key a, Number 1, Key b gives "a":1,"b": because afterKey_ holds back the comma before 1 and
    // needComma_ then asks for one before b.
    void Separate() {
        if (!afterKey_ && needComma_) out_ += ',';
        afterKey_ = false;
        needComma_ = true;
    }
    JsonWriter& Open(char bracket) {
        Separate();
        out_ += bracket;
        needComma_ = false;
        return *this;
    }
    // A closed container is a finished value of its parent, so a comma is due next, even when it
    // was empty.
    JsonWriter& Close(char bracket) {
        out_ += bracket;
        needComma_ = true;
        return *this;
    }
    JsonWriter& Raw(std::string_view value) {
        Separate();
        out_ += value;
        return *this;
    }

    std::string out_;
    bool needComma_ = false;
    bool afterKey_ = false;
};

}  // namespace kravi::probe
