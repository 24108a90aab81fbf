#include "social/plugin/PluginClass.h"

#include "base/Service.h"
#include "platform/PluginBridge.h"

void PluginClass::Initialize(const Json::Items& arguments) {
  if (!std::exchange(bound, true)) Invoke("Initialize", arguments);
}

Json PluginClass::Invoke(const std::string& method, const Json::Items& arguments) const {
  if (!bound) throw Error("{}.{} was called before Initialize", name, method);
  return Service<PluginBridge>().CallStatic(name, method, arguments);
}
