#pragma once

#include "base/Json.h"
#include "engine/templates/Templates.h"

class Button;
class Label;

// A plainer form of the mailbox for a panel of another screen: the server's rows alone, with their senders' portraits,
// and the answers sent together on the way back. No screen of the game holds one.
class MessagePanel : public Component {
public:
  static constexpr float distanceWindow = -220;
  static inline float contentPositionY = 0, maxPositionY = 0;

  // Counts the server's rows alone into the profile's message count.
  static void GetPresentsCount();

  void Fields(FieldList& fields) override;
  // Asks for the rows and lays them out.
  void Load();
  // Sends the answers gathered so far, then shows the map.
  void Back();
  void SendRequestOnServer();

  std::vector<std::string> acceptIds, cancelIds;

private:
  void OnRows(const std::string& reply);
  void ShowNotice(const std::string& key);

  Prefab itemPrefab{"Social/MessageRow"};
  Ref<Node> grid;
  Ref<Label> exceptionLabel;
};
