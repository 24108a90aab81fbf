#pragma once

#include "base/Ref.h"

class MessageUI {
public:
  // Counts the waiting messages and chests into UserData's ViralityCount. The callback runs whatever fails.
  static void GetPresentsCount(Action callback);
};
