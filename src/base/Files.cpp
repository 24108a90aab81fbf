/*
 * Reads, replaces, appends to and lists whole files, and clears up after broken writes. A
 * replacement goes to a draft beside its target, is synced and then renamed over it. The draft's
 * name carries the writer's thread id, by which ClearDrafts tells a leftover from a write under
 * way. ClearDrafts has to run before this process writes, because a draft bearing the process's
 * own id counts as abandoned.
 */
#include "base/Files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/Error.h"
#include "base/Json.h"

namespace Files {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const Path& file, const char* mode) { return {std::fopen(file.c_str(), mode), std::fclose}; }

constexpr std::string_view kDraftEnding = ".new";

// The thread that writes a draft names it, so that a draft whose writer is gone can be told from one being written.
Path DraftOf(const Path& file) { return fmt::format("{}.{}{}", file.string(), gettid(), kDraftEnding); }

// The writer of FILE.TID.new, or none if the name is not a draft's.
std::optional<pid_t> WriterOf(const Path& draft) {
  const Path file = draft.filename();
  std::string_view name = file.native();
  if (!name.ends_with(kDraftEnding)) return std::nullopt;
  name.remove_suffix(kDraftEnding.size());
  const std::size_t dot = name.rfind('.');
  // For "map.json.4711.new" the name is now "map.json.4711", and the id follows the last dot. A
  // dot at the front or the end leaves no file name or no id.
  if (dot == name.npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  pid_t writer = 0;
  const auto [end, failure] = std::from_chars(name.data() + dot + 1, name.data() + name.size(), writer);
  // The digits must reach the end, so "map.12x.new" is no draft. Ids below one are refused because
  // kill would take them for a group of processes.
  if (failure != std::errc() || end != name.data() + name.size() || writer <= 0) return std::nullopt;
  return writer;
}

// A process that started again in place keeps its id, and this one writes nothing before it clears.
bool Alive(pid_t writer) { return writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM); }

File Put(const Path& file, const char* mode, std::string_view bytes) {
  std::error_code ignored;  // Opening the file reports it.
  create_directories(file.parent_path(), ignored);
  File stream = Open(file, mode);
  // fwrite answers 0 for an empty item, which would look like a failure.
  const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1);
  // Flushing here brings a full disk to light while it can still be reported; the closing deleter
  // drops its result.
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
  // A count of 0 means the end or an error, and only ferror tells them apart.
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
    // The parser knows only line and column. Read stays outside the try, as its message names the
    // file already.
    throw Error("{}: {}", file.string(), error.what());
  }
}

void Write(const Path& file, std::string_view bytes) {
  const Path draft = DraftOf(file);
  const File stream = Put(draft, "wbe", bytes);
  // The sync comes before the rename, so that the new name cannot reach the disk ahead of the
  // bytes.
  if (stream && fdatasync(fileno(stream.get())) == 0 && std::rename(draft.c_str(), file.c_str()) == 0) return;
  // Kept first, since remove may overwrite errno.
  const std::string reason = std::strerror(errno);
  std::remove(draft.c_str());
  throw Error("Cannot write {}: {}", file.string(), reason);
}

// Writes straight to the end of the file, with no draft and no sync.
void Append(const Path& file, std::string_view bytes) {
  if (!Put(file, "abe", bytes)) throw Error("Cannot write {}: {}", file.string(), std::strerror(errno));
}

std::string NextAside(const std::string& name, const std::function<bool(const std::string&)>& has,
                      const std::function<void(const std::string& from, const std::string& to)>& move,
                      const std::function<void(const std::string&)>& drop) {
  const auto aside = [&](int copy) { return copy == 1 ? name + ".damaged" : fmt::format("{}.damaged{}", name, copy); };
  int taken = 0;
  while (has(aside(taken + 1))) ++taken;
  if (taken < kKeptAside) return aside(taken + 1);
  // Older copies may lie beyond the last name; the newest of them stay.
  const int dropped = taken - kKeptAside + 1;
  // With 3 taken, copy 1 is dropped, 2 and 3 become 1 and 2, and the answer is copy 3. With 5
  // taken, 1 to 3 are dropped, and 4 and 5 become 1 and 2.
  for (int copy = 1; copy <= dropped; ++copy) drop(aside(copy));
  // Going upwards, each move lands on a name that was dropped or moved away before.
  for (int copy = dropped + 1; copy <= taken; ++copy) move(aside(copy), aside(copy - dropped));
  return aside(kKeptAside);
}

Path SetAside(const Path& file) {
  const Path aside = NextAside(
      file.string(), [](const std::string& name) { return exists(Path(name)); },
      [](const std::string& from, const std::string& to) { rename(Path(from), Path(to)); },
      [](const std::string& name) { remove(Path(name)); });
  rename(file, aside);
  return aside;
}

void ClearDrafts(const Path& folder) {
  // What cannot be read or removed now is tried again at the next start.
  std::error_code failure;
  using std::filesystem::directory_options;
  std::filesystem::recursive_directory_iterator entry(folder, directory_options::skip_permission_denied, failure);
  for (; !failure && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
    const std::optional<pid_t> writer = WriterOf(entry->path());
    std::error_code ignored;
    if (writer && entry->is_regular_file(ignored) && !Alive(*writer)) remove(entry->path(), ignored);
  }
}

Path Inside(const Path& root, std::string_view relative) {
  const Path below = Path(relative).relative_path().lexically_normal();
  // Normalizing folds "a/../b" into "b", so a ".." that climbs out stays at the front:
  // "/a/../../b" becomes "../b" and throws. A zero byte is refused because system calls would end
  // the path there.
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
