#pragma once

#include <array>
#include <string>
#include <string_view>

// A made-up friend of the player. The sandbox's networks and its game server all know the same ones.
struct SandboxFriend {
  const char* id;  // The social id, which is the same on every network.
  const char *firstName, *lastName;
  bool female;
  int level;  // The id of the level reached; 0 for one who does not play.
  bool online;
  int picture;  // The number of the avatar.

  constexpr bool plays() const { return level > 0; }
  std::string name() const { return std::string(firstName) + " " + lastName; }
  // The sandbox serves it as a PNG.
  std::string avatarUrl() const {
    return std::string("https://pictures.sandbox.invalid/avatars/avatar_") + (picture < 10 ? "0" : "") +
           std::to_string(picture) + ".png";
  }
};

// The player, as the networks describe whoever signs in.
inline constexpr SandboxFriend kSandboxPlayer = {"77", "Robin", "Ashby", true, 1, true, 12};

inline constexpr std::array<SandboxFriend, 11> kSandboxFriends = {{
    {"1001", "Hazel", "Thorn", true, 3, true, 1},
    {"1002", "Milo", "Fenwick", false, 6, false, 2},
    {"1003", "Clara", "Moss", true, 11, true, 3},
    {"1004", "Otto", "Brandt", false, 18, false, 4},
    {"1005", "Ines", "Duarte", true, 27, true, 5},
    {"1006", "Pavel", "Sokolov", false, 38, false, 6},
    {"1007", "Greta", "Lindqvist", true, 52, true, 7},
    {"1008", "Remy", "Marchand", false, 0, true, 8},
    {"1009", "Lucia", "Bellini", true, 0, false, 9},
    {"1010", "Tobias", "Wren", false, 0, false, 10},
    {"1011", "Nadia", "Karim", true, 0, true, 11},
}};

// Null for a stranger.
inline const SandboxFriend* FindSandboxFriend(std::string_view id) {
  for (const SandboxFriend& person : kSandboxFriends) {
    if (id == person.id) return &person;
  }
  return nullptr;
}
