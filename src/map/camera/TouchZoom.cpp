#include "map/camera/TouchZoom.h"

#include "engine/templates/Fields.h"

REGISTER_COMPONENT(TouchZoom);
