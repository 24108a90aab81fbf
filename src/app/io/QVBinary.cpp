#include "app/io/QVBinary.h"

#include <utility>

#include "base/Error.h"

namespace {

constexpr unsigned kGroupBits = 7, kGroupMask = 0x7F, kMoreGroups = 0x80, kMostGroups = 5;

}  // namespace

void QVBinaryWriter::Write(std::string_view text) {
  std::size_t length = text.size();
  for (; length > kGroupMask; length >>= kGroupBits) Write(static_cast<std::uint8_t>(length | kMoreGroups));
  Write(static_cast<std::uint8_t>(length));
  bytes += text;
}

void QVBinaryWriter::WriteFloats(std::initializer_list<float> numbers) {
  for (const float number : numbers) Write(number);
}

std::string_view QVBinaryReader::ReadBytes(std::size_t count) {
  if (count > rest.size()) throw Error("{} bytes are needed, but only {} are left", count, rest.size());
  return std::exchange(rest, rest.substr(count)).substr(0, count);
}

std::string QVBinaryReader::ReadString() {
  std::uint64_t length = 0;
  for (unsigned group = 0; group < kMostGroups; ++group) {
    const std::uint64_t byte = Read<std::uint8_t>();
    length |= (byte & kGroupMask) << (group * kGroupBits);
    if (!(byte & kMoreGroups)) return std::string(ReadBytes(length));
  }
  throw Error("The length of a text does not end");
}

std::vector<std::string> QVBinaryReader::ReadStringArray() {
  std::vector<std::string> array(ReadCount(1));
  for (std::string& text : array) text = ReadString();
  return array;
}

std::size_t QVBinaryReader::ReadCount(std::size_t leastElementSize) {
  const int count = Read<int>();
  if (count < 0 || static_cast<std::size_t>(count) > rest.size() / leastElementSize) {
    throw Error("An array of {} elements cannot lie in the {} bytes that are left", count, rest.size());
  }
  return count;
}
