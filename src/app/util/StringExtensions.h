#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace StringExtensions {

std::string ExtractLetters(std::string_view input, bool leavePunctuation = false);
// These two throw where a text is not a 32-bit integer.
int ExtractNumbers(std::string_view input);
std::vector<int> StringToIntArray(std::string_view input, char separator);
// Replaces each "{key}", key by key in the order given.
std::string ProcessMacro(std::string input, const std::vector<std::pair<std::string, std::string>>& macroToValue);
std::string Md5Sum(std::string_view strToEncrypt);

}  // namespace StringExtensions
