#include "app/io/Serialization.h"

#include "app/io/QVBinary.h"
#include "base/Error.h"

namespace {

constexpr std::uint8_t kHeaderRecord = 0x00, kStringRecord = 0x06, kMessageEnd = 0x0B;
constexpr int kRootId = 1, kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;

// Everything that comes before the text.
QVBinaryWriter Preamble() {
  QVBinaryWriter writer;
  writer.Write(kHeaderRecord);
  for (const int field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) writer.Write(field);
  writer.Write(kStringRecord);
  writer.Write(kRootId);
  return writer;
}

}  // namespace

std::string Quorvel::Extension::IO::ToByteArray(std::string_view obj) {
  QVBinaryWriter writer = Preamble();
  writer.Write(obj);
  writer.Write(kMessageEnd);
  return writer.bytes;
}

std::string Quorvel::Extension::IO::FromByteArray(std::string_view byteArray) {
  const std::string preamble = Preamble().bytes;
  QVBinaryReader reader(byteArray);
  if (reader.ReadBytes(preamble.size()) != preamble) throw Error("The bytes are not a serialised text");
  std::string text = reader.ReadString();
  if (reader.Read<std::uint8_t>() != kMessageEnd) throw Error("The serialised text has no end mark");
  return text;
}
