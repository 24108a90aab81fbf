#pragma once

// Game time. Every frame is one tick, whatever the machine's speed; the wall clock is Service<Clock>().
namespace Time {

inline constexpr float kTick = 1.f / 60;
// Forgives rounding when times are compared, so that 0.2 s is 12 ticks and not 13.
inline constexpr float kSlack = 1e-4f;

// The length of this frame, scaled.
float delta();
// Scaled seconds since the start.
float now();
int frame();

// Pictures painted so far, and the seconds on the wall clock from the one before the last to the last (from the
// engine's start for the first). A slow machine runs several frames for one picture.
int pictures();
float pictureTime();

// At 0 no physics step runs and no wait in seconds ends.
float scale();
void SetScale(float scale);

}  // namespace Time
