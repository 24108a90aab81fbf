/*
 * Turns the player's details into a support page address, with the fields encoded as a query and a
 * fixed mobile flag added.
 */
#include "app/notifications/Omnidesk.h"

#include "app/downloads/Web.h"

std::string Omnidesk::GetRequestURL() const {
  const Form query{{{"locale", Locale},
                    {"platformId", PlatformID},
                    {"platform", Platform},
                    {"project", Project},
                    {"device", Device},
                    {"build", Build},
                    {"mobile", "1"}}};
  return Web::Url("support", "/site/support.index/?" + query.Encode());
}
