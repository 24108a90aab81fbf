/*
 * Keeps the invitation times in friendsInviteLimit and carries them to and from a binary file. The
 * writers append to a string of bytes and the readers take from the front of a shrinking view, so
 * a change to one side needs the same change, in the same order, on the other.
 */
#include "app/util/QVExtension.h"
#include "base/Files.h"
#include "base/Log.h"
#include "social/friends/FriendsManager.h"

// The file is a count and then an id and a time for each friend. Numbers are 32 bits, low byte first; an id follows its
// length, which is written seven bits to a byte with the top bit saying that more follow.
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr unsigned kMoreFollows = 0x80;

void WriteInt(std::string& bytes, std::uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

void WriteText(std::string& bytes, const std::string& text) {
  std::size_t length = text.size();
  // A length of 300 is written as AC 02: the low seven bits, 44, with the top bit set, then 2.
  // ReadText gets back 44 + (2 << 7) = 300.
  for (; length >= kMoreFollows; length >>= 7) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes += text;
}

std::string_view Take(std::string_view& rest, std::size_t count) {
  if (rest.size() < count) throw Error("The file of invitation times is cut short");
  return std::exchange(rest, rest.substr(count)).substr(0, count);
}

// The cast to unsigned char stops a byte of 80 or more in hex from spreading its sign over the
// higher bits.
std::uint32_t ReadByte(std::string_view& rest) { return static_cast<unsigned char>(Take(rest, 1).front()); }

int ReadInt(std::string_view& rest) {
  std::uint32_t number = 0;
  for (int shift = 0; shift < 32; shift += 8) number |= ReadByte(rest) << shift;
  return static_cast<int>(number);
}

std::string ReadText(std::string_view& rest) {
  std::uint32_t length = 0;
  for (std::uint32_t shift = 0, byte = kMoreFollows; byte & kMoreFollows && shift < 32; shift += 7) {
    byte = ReadByte(rest);
    length |= (byte & ~kMoreFollows) << shift;
  }
  return std::string(Take(rest, length));
}

}  // namespace

void FriendsManager::AddToInviteList(const std::string& user_id, int timestamp) {
  friendsInviteLimit[user_id] = timestamp;
}

std::vector<std::string> FriendsManager::GetInviteFriends() {
  std::vector<std::string> ids;
  for (const auto& [id, time] : friendsInviteLimit) ids.push_back(id);
  return ids;
}

void FriendsManager::DeleteExpiredFriendLim(int daysLimit) {
  const int now = QVExtension::GetTimestamp();
  // The sum is done in 64 bits. A time of 1000000 with a limit of 3 days lasts through 1259200 and
  // is erased from 1259201 on.
  std::erase_if(friendsInviteLimit, [&](const auto& entry) { return entry.second + daysLimit * kSecondsPerDay < now; });
}

void FriendsManager::WriteDicToFile(const InviteTimes& dictionary, const std::filesystem::path& path) {
  if (dictionary.empty()) return Log::Info("Friends limit dictionary is null");
  std::string bytes;
  WriteInt(bytes, Count(dictionary));
  for (const auto& [id, time] : dictionary) {
    WriteText(bytes, id);
    WriteInt(bytes, time);
  }
  Files::Write(path, bytes);
}

void FriendsManager::ReadDicFromFile(const std::filesystem::path& path) {
  const std::string bytes = Files::Read(path);
  std::string_view rest = bytes;
  // Filled apart from friendsInviteLimit, so an error halfway leaves the old times in place.
  InviteTimes read;
  for (int left = ReadInt(rest); left > 0; --left) {
    const std::string id = ReadText(rest);
    read[id] = ReadInt(rest);
  }
  friendsInviteLimit = std::move(read);
}
