#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Json;

// Whole-file operations. Bytes travel as std::string, and failures throw an Error that names the file.
namespace Files {

using Path = std::filesystem::path;

std::optional<std::string> TryRead(const Path& file);
std::string Read(const Path& file);
Json ReadJson(const Path& file);

// Makes the folders on the way. The file holds either the old bytes or the new, whenever the process dies.
void Write(const Path& file, std::string_view bytes);
void Append(const Path& file, std::string_view bytes);

// Damaged copies are kept as NAME.damaged, NAME.damaged2, ... up to this many, the oldest first.
constexpr int kKeptAside = 3;

// The name for one more damaged copy of NAME, in a store that `has` asks. When all the names are taken, the oldest copy
// is dropped and the others `move` down a place, so the answer is always the last name.
std::string NextAside(const std::string& name, const std::function<bool(const std::string&)>& has,
                      const std::function<void(const std::string& from, const std::string& to)>& move,
                      const std::function<void(const std::string&)>& drop);

// Renames a damaged file to the next name for a damaged copy of it, and answers that name.
Path SetAside(const Path& file);

// Removes the drafts that writers on this folder, or below it, left unfinished when their process ended. The file
// that a draft was for still holds its last whole bytes.
void ClearDrafts(const Path& folder);

// `relative` below `root`; a leading slash means the root. Throws if the path would leave the root.
Path Inside(const Path& root, std::string_view relative);

// The files below the folder whose names end so, sorted; none if there is no such folder.
std::vector<Path> List(const Path& folder, std::string_view ending = "");

}  // namespace Files
