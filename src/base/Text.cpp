/*
 * Splits, escapes and converts UTF-8 text, with no state between calls. Malformed input does not
 * throw: Decode puts a replacement character in its place, and UrlDecode leaves a broken escape as
 * it stands. Trim returns a view into its argument, so that text must outlive the result.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>

namespace Text {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it counts as not found and the text stays one
  // piece. With "," the text "a,,b" gives "a", "" and "b".
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = Trim(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // What is put in is not searched again, so replacing "a" by "aa" ends. An empty `from` changes
  // nothing.
  return Join(Split(text, from), to);
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::u32string Decode(std::string_view text) {
  constexpr char32_t kMalformed = 0xFFFD, kLast = 0x10FFFF;
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the length of the sequence: 0 for ASCII, 2 to 4 for a lead byte, 1
    // for a stray continuation byte. For C3 A9 the length is 2, the lead keeps 3, and 3 << 6 |
    // 0x29 gives U+00E9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the sequence is left unread, so decoding resumes with it.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length && character <= kLast);
    characters += sound ? character : kMalformed;
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int extra = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask: C0, E0 or F0 for 1, 2 or 3 extra bytes.
    // U+20AC takes 2 and becomes E2 82 AC.
    text += static_cast<char>((extra == 0 ? 0 : 0xFF80 >> extra) | character >> 6 * extra);
    for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // isalnum depends on the locale, so bytes from 0x80 up are ruled out first.
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // Both digits must be read: "%41" gives "A", while "%4G" stays as written.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

int LineAt(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace Text
