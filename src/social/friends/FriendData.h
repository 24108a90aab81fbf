#pragma once

#include <memory>
#include <string>
#include <vector>

class Json;

// Which friends a window lists.
enum class FriendDataType { IN_APP, NON_APP, ALL, NULL_ };

// What is known of any friend.
class BaseFriendData {
public:
  virtual ~BaseFriendData() = default;

  const std::string& FirstName() const { return firstName; }
  const std::string& LastName() const { return lastName; }
  // As the network gives it; only Facebook does.
  const std::string& Name() const { return name; }
  const std::string& AvatarUrl() const { return avatarUrl; }
  const std::string& SocialId() const { return socialId; }
  bool IsOnline() const { return isOnline; }
  std::string FullName() const { return firstName + " " + lastName; }

  void SetFirstName(std::string text) { firstName = std::move(text); }
  void SetLastName(std::string text) { lastName = std::move(text); }
  void SetName(std::string text) { name = std::move(text); }
  void SetAvatarUrl(std::string url) { avatarUrl = std::move(url); }
  void SetSocialId(std::string id) { socialId = std::move(id); }
  void SetIsOnline(bool online) { isOnline = online; }

private:
  std::string firstName, lastName, name, avatarUrl, socialId;
  bool isOnline = false;
};

// A friend with their progress in the game.
class FriendData : public BaseFriendData {
public:
  // From a contact of the game server, which has a "level", or from a friend of the current network.
  explicit FriendData(const Json& source);

  // Takes the other's names and picture.
  void ConcatFriends(const BaseFriendData& other);

  // A level's id; 0 for a friend who does not play.
  int Level() const { return level; }
  int SumStars() const { return sumStars; }
  bool HasMobile() const { return hasMobile; }
  bool Social() const { return false; }
  bool CanSendLife() const { return true; }

private:
  void ReadContact(const Json& source);
  void ReadNetworkFriend(const Json& source);

  int level = 0, sumStars = 0;
  bool hasMobile = false;
};

using FriendList = std::vector<std::shared_ptr<BaseFriendData>>;
