/*
 * Registers samples for the command `show` that open the windows about friends and invitations,
 * with empty arguments wherever an operation takes any.
 */
#include "driver/WindowSample.h"

namespace {

const WindowSample kSamples[] = {
    {"ShowWeeklyInvite", [](WindowsManager& windows) { windows.ShowWeeklyInvite(); }},
    {"ShowReturnFriend", [](WindowsManager& windows) { windows.ShowReturnFriend(); }},
    {"ShowInvite", [](WindowsManager& windows) { windows.ShowInvite({}, {}, {}); }},
    {"ShowFriends", [](WindowsManager& windows) { windows.ShowFriends({}, {}); }},
    {"ShowFrineds", [](WindowsManager& windows) { windows.ShowFrineds(); }},
};

}  // namespace
