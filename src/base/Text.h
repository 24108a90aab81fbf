#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text.
namespace Text {

std::string_view Trim(std::string_view text);
// Every piece between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The runs of characters between white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The number that the whole text spells, blanks around it aside; none if it spells none or one out of range.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Malformed bytes decode to U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Text that markup shows as it stands: "&", "<", ">" and both quotes become entities.
std::string EscapeMarkup(std::string_view text);

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

// The number of the line, from 1, that holds the byte at this offset.
int LineAt(std::string_view text, std::size_t offset);

}  // namespace Text
