/*
 * Looks settings up by path, turning a missing one into an error that names the path.
 */
#include "platform/Environment.h"

#include "base/Error.h"

const Json& Environment::Setting(std::string_view path) const {
  const Json& setting = settings.Path(path);
  if (!setting.exists()) throw Error("There is no setting \"{}\"", path);
  return setting;
}
