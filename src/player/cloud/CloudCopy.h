#pragma once

#include <string>

// What the cloud holds, on whichever platform. A local player's copy is the whole save. A social player's levels are
// with the game server, so theirs is "auth_save@coins@boosts@bonus screen@daily grade@daily date@partner reward".
namespace Quorvel::Native::Crossplatform::Cloud::CloudCopy {

enum class Parts { All, WithoutPartnerReward };

// Empty for a local player who has no save.
std::string Make(Parts parts);
// Finishes the load if there is nothing to choose; else opens the window that will.
void Compare(const std::string& copy);
// Throws, with nothing changed, if the copy is damaged.
void Apply(const std::string& copy, Parts parts);

}  // namespace Quorvel::Native::Crossplatform::Cloud::CloudCopy
