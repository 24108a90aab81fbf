#include "map/camera/TouchMove.h"

#include "engine/templates/Fields.h"

REGISTER_COMPONENT(TouchMove);
