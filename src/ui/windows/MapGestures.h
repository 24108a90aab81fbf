#pragma once

// The gate on panning and zooming the map, which whatever covers the map keeps shut.
namespace MapGestures {

void Suspend();
// Does nothing outside the map scene.
void Resume();

}  // namespace MapGestures
