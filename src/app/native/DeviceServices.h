#pragma once

#include <string>

#include "engine/scene/Component.h"

// Keeps the system's bars off the screen.
class AndroidUI {
public:
  static constexpr int SYSTEM_UI_FLAG_LOW_PROFILE = 1;
  static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
  static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
  static constexpr int SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
  static constexpr int SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
  static constexpr int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
  static constexpr int SYSTEM_UI_FLAG_IMMERSIVE = 2048;
  static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;

  static void EnableFullScreen();
  // Hides the bars again when the only finger lifts.
  static void HideNavigationBar();
};

// Puts the game's icon on the home screen, once.
class HomeIcon : public Component {
public:
  static void Create(const std::string& appBundle, const std::string& iconFilter);
  void OnSetIconDone(const std::string& msg);
};

class IosAppDetector {
public:
  static bool IsAppInstalled(const std::string& urlScheme);
};

namespace Quorvel::Native::Crossplatform {

class Clipboard {
public:
  static void Push(const std::string& message);
};

// Shows a web page over the game.
class WebView {
public:
  static WebView& Instance();
  void OpenUrl(const std::string& url);
};

}  // namespace Quorvel::Native::Crossplatform

using Quorvel::Native::Crossplatform::Clipboard;
using Quorvel::Native::Crossplatform::WebView;
