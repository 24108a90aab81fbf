#pragma once

#include "base/Service.h"
#include "platform/InputEvent.h"
#include "platform/Picture.h"

// The engine as a program's main() sees it: feed it input, tick it, ask it for pictures.
// It needs the platform's services for as long as it lives, and there is one at a time.
class Engine {
public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Runs the quit steps and destroys the scene.
  ~Engine();

  void Resize(int width, int height);
  void Push(InputEvent event);
  // One sixtieth of a second. Nothing happens while paused.
  void Tick();
  Picture Paint() const;

  void Pause();
  void Resume();
  bool paused() const { return isPaused; }
  bool QuitRequested() const;

private:
  Services services;
  bool isPaused = false;
};
