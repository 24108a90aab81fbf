#include "base/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/Error.h"
#include "base/Json.h"

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const Path& file, const char* mode) { return {std::fopen(file.c_str(), mode), std::fclose}; }

File Put(const Path& file, const char* mode, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports it.
  create_directories(file.parent_path(), ignored);
  File stream = Open(file, mode);
  const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1);
  return written && std::fflush(stream.get()) == 0 ? std::move(stream) : File(nullptr, std::fclose);
}

}  // namespace

std::optional<std::string> TryRead(const Path& file) {
  const File stream = Open(file, "rbe");
  if (!stream) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
    bytes.append(block.data(), count);
  }
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

std::string Read(const Path& file) {
  if (auto bytes = TryRead(file)) return *std::move(bytes);
  throw Error("Cannot read {}: {}", file.string(), std::strerror(errno));
}

Json ReadJson(const Path& file) {
  const std::string text = Read(file);
  try {
    return Json::Parse(text);
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
}

void Write(const Path& file, std::string_view bytes) {
  const Path draft = fmt::format("{}.{}.new", file.string(), gettid());
  const File stream = Put(draft, "wbe", bytes);
  if (stream && fdatasync(fileno(stream.get())) == 0 && std::rename(draft.c_str(), file.c_str()) == 0) return;
  const std::string reason = std::strerror(errno);
  std::remove(draft.c_str());
  throw Error("Cannot write {}: {}", file.string(), reason);
}

void Append(const Path& file, std::string_view bytes) {
  if (!Put(file, "abe", bytes)) throw Error("Cannot write {}: {}", file.string(), std::strerror(errno));
}

Path SetAside(const Path& file) {
  Path aside = file.string() + ".damaged";
  for (int copy = 2; exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
  rename(file, aside);
  return aside;
}

Path Inside(const Path& root, std::string_view relative) {
  const Path below = Path(relative).relative_path().lexically_normal();
  if (relative.find('\0') != relative.npos || (!below.empty() && *below.begin() == "..")) {
    throw Error("The path \"{}\" leaves its folder", relative);
  }
  return root / below;
}

std::vector<Path> List(const Path& folder, std::string_view ending) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace Files
