/*
 * Reads and writes a map of named assets as a zip archive held in memory, through libzip. Open
 * checks each entry while unpacking it and returns a bundle only when all have passed. Pack writes
 * the map in its sorted order with fixed dates, so its output depends on neither insertion order
 * nor the clock.
 */
#include "base/Bundle.h"

#include <zip.h>

#include <memory>

#include "base/Error.h"

namespace {

// This is 134217728 bytes for all the assets together, not for each.
constexpr zip_uint64_t kMostUnpackedBytes = 128 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// On failure the result is empty and the source still belongs to the caller alone.
Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (archive) zip_source_keep(source.get());  // The archive holds a reference of its own.
  return archive;
}

}  // namespace

Bundle Bundle::Open(std::string_view bytes, std::string_view origin) {
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  const Archive archive = OpenArchive(source, ZIP_RDONLY);
  // Empty input has a test of its own, since libzip can take zero bytes for an archive without
  // entries.
  if (!archive || bytes.empty()) throw Error("{}: not a content bundle", origin);

  Bundle bundle;
  zip_uint64_t room = kMostUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    // The stated size is tested before memory is set aside for it. After assets of 100 MiB, one of
    // 30 MiB is refused because 28 remain.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) {
      throw Error("{}: asset {} is damaged or too large", origin, index);
    }
    room -= entry.size;
    // Asking for one byte more reaches the end of the entry, which is where its checksum is tested.
    std::string asset(entry.size + 1, '\0');
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    // For an entry of 10 bytes the first read asks for 11 and must get 10; the second must get 0,
    // as an error would give -1.
    if (!file || zip_fread(file.get(), asset.data(), asset.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &asset.back(), 1) != 0) {
      throw Error("{}: the asset \"{}\" is damaged", origin, entry.name);
    }
    asset.pop_back();
    bundle.assets[entry.name] = std::move(asset);
  }
  return bundle;
}

std::string Bundle::Pack() const {
  // A DOS date keeps the day in the low five bits and the month above them, with years counted
  // from 1980: this is 1 January 1980.
  constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;
  const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive archive = OpenArchive(source, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : assets) {
    // The bytes are not copied, so `assets` must stay unchanged until zip_close has read them.
    zip_source_t* content = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw Error("Cannot pack \"{}\": {}", name, zip_strerror(archive.get()));
    zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0);
  }
  zip_stat_t packed;
  // zip_close is what writes the archive into the source, so its size can be asked only
  // afterwards. The reference kept in OpenArchive lets the source outlive the archive.
  if (zip_close(archive.release()) != 0 || zip_source_stat(source.get(), &packed) != 0 ||
      zip_source_open(source.get()) != 0) {
    throw Error("Cannot pack a bundle of {} assets", assets.size());
  }
  std::string bytes(packed.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

// Gives a copy, and tells a missing asset from an empty one.
std::optional<std::string> Bundle::Read(std::string_view name) const {
  const auto asset = assets.find(name);
  return asset == assets.end() ? std::nullopt : std::optional(asset->second);
}
