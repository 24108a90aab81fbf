#pragma once

#include "platform/Picture.h"

// Draws a picture in memory the way a graphics card would: bilinear sampling, straight alpha.
Image Rasterize(const Picture& picture);
