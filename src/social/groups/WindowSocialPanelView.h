#pragma once

#include "base/Ref.h"

class DownloadTexTop;
class FieldList;
class Label;
class Node;
class Sprite;

// The part of the ask-boost window that offers one friend to invite.
struct WindowSocialPanelView {
  // Lists the members, under their own names, among the fields of the window that holds the panel.
  void Fields(FieldList& fields);
  // Fills the panel for the level being played.
  void TryLoad();
  Ref<Node> ButtonObject() const { return buttonObject; }

  Ref<Node> panelObject, buttonObject;
  Ref<Label> FriendName;
  Ref<DownloadTexTop> Avatar;
  Ref<Sprite> background;  // The window's.
};
