/*
 * Offers the player's data, parsed from JSON, as `profile`.
 */
#include "driver/Driver.h"
#include "player/UserData.h"

namespace {

const Driver::StateMember kProfile("profile", [](Driver&) { return Json::Parse(UserData::instance().MakeJsonData()); });

}  // namespace
