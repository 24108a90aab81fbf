#pragma once

#include <string>
#include <vector>

// The arguments of a request to a friend on VK.
struct VKNotification {
  std::string user_id, message, requestType, name;

  bool operator==(const VKNotification&) const = default;
};

struct NotificationData {
  VKNotification vkNotification;
};

// A queue of social requests that wait for the network, kept in a file between runs.
class AppNotification {
public:
  static constexpr const char* dataName = "request.xml";

  static inline std::vector<NotificationData> notificationArray;

  // From Init to Clear, the network's return wakes the queue.
  static void Init();
  static void Clear();

  static void AddDelayAppNotification(const std::string& _user_id, const std::string& _message,
                                      const std::string& _requestType, const std::string& _name);
  static void CreateXml();
  // Appends what the file holds.
  static void LoadXml();
  // Takes the queue off the disk and turns it round, newest first.
  static void SendRequest();
};
