#pragma once

#include "base/Json.h"
#include "engine/templates/Templates.h"
#include "ui/BaseUI.h"

class Button;
class Grid;
class Label;
class MessageController;
class ScrollView;
class Sprite;
class Widget;

// The mailbox: what friends and the game have left for the player on the game server, and the zone chests earned and
// not yet opened, a row each, with an accept and a decline. The counters and the gear are the scene's TopBar.
class MessageUI : public BaseUI {
public:
  static constexpr float kRowPitch = 220;
  // How far the list may be pulled above its first row, and past its last row's stop.
  static constexpr float kPullAbove = 50;

  // Counts the waiting messages and chests into the profile's message count. One completion is kept for the run: it
  // runs at each answer, whatever fails, and a later call takes its place.
  static void GetPresentsCount(Action callback);
  // True only while accept-all runs: a chest accepted then pays at once instead of leading to the map.
  static inline bool openChest = false;

  void Fields(FieldList& fields) override;
  void UpdateOrientation(ScreenOrientation orientation) override;

  // For the rows.
  void DecreaseVirality();
  // A row has left the grid.
  void ResortGrid();
  // The rows that are still in play, top first.
  std::vector<Ref<MessageController>> Rows() const;
  // How far the list is scrolled down from its first row, and how far it may be.
  float ListPosition() const;
  float maxPositionY = kPullAbove;

  // The server's answer to a reply: the overlay goes.
  void OnNotificationDone(const std::string& response);
  // Sends the answers gathered in acceptIds and cancelIds, each list in one request.
  void SendRequestOnServer();
  // Fits the background to the screen again.
  void Resize();
  // The lives' timer, which then ticks every second.
  void UpdateLifeTime();

  std::vector<std::string> acceptIds, cancelIds;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void SetListPosition(float y);
  void Snap();
  void SetMaxPosition();
  Task SlideListTo(float y);
  void PlaceRows();
  Task MoveRows(std::vector<Ref<MessageController>> rows, int move);
  float ListTop() const;

  Task LoadRows();
  void OnRows(const std::string& reply);
  void AddRow(const Json& row);
  void AcceptAll();
  void ShowNotice(const std::string& key);
  void OnAcceptLifeChange();
  void Leave();
  float RowWidth() const;
  void FitBack();

  Prefab itemPrefab{"Social/MessageRow"};
  Ref<Button> backBtn, applyAll;
  Ref<Label> exceptionLabel, acceptMessageCount, lifeTimeLabel;
  Ref<Sprite> back;
  Ref<Node> grid;
  Ref<ScrollView> scrollView;
  int unlockedNewTale = 0;
  // The list's last resting place, kept across a turn of the screen.
  float contentPositionY = 0;
  bool sliding = false;
  // The rows' first places are taken at once; later moves glide, and the latest wins.
  bool rowsLaidOut = false;
  int rowMoves = 0;
};
