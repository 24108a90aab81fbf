/*
 * Offers the player's data as the state member `profile`, and registers samples for two windows
 * that concern it.
 */
#include "driver/Driver.h"
#include "driver/WindowSample.h"
#include "player/UserData.h"

namespace {

const Driver::StateMember kProfile("profile", [](Driver&) { return Json::Parse(UserData::instance().MakeJsonData()); });

const WindowSample kSamples[] = {
    {"ShowNoLives",
     [](WindowsManager& windows) {
       // Full lives are spent first: with 5, the change is -5 and none remain.
       if (PlayerLifeData& life = UserData::instance().life; life.isFull()) life.ChangeCount(-life.count);
       windows.ShowNoLives();
     }},
    {"ShowCloudProgress", [](WindowsManager& windows) { windows.ShowCloudProgress({"5", "160"}, {"9", "500"}); }},
};

}  // namespace
