#pragma once

#include <filesystem>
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

// Renames a damaged file to a free name beside it, and answers that name.
Path SetAside(const Path& file);

// `relative` below `root`; a leading slash means the root. Throws if the path would leave the root.
Path Inside(const Path& root, std::string_view relative);

// The files below the folder whose names end so, sorted; none if there is no such folder.
std::vector<Path> List(const Path& folder, std::string_view ending = "");

}  // namespace Files
