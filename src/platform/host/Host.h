#pragma once

#include "base/Service.h"
#include "platform/host/Options.h"

// The folder of packed content that belongs to the running program.
std::filesystem::path PackagedFolder();

// Provides what the desktop and the headless back ends share: the environment, the preferences, the web and the
// sandbox's stand-ins. A Clock must be there already. Throws if the data folder or the config file is unusable.
void ProvideHostServices(Services& services, const Options& options);
