/*
 * Indexes a catalog's records by id, and puts the catalog in use only once that has succeeded.
 */
#include "app/catalogs/BaseLibrary.h"

void BaseLibrary::Init() {
  Index();
  Publish();
}

std::shared_ptr<const BaseLibItem> BaseLibrary::GetBaseItem(int id) const {
  const auto found = itemsDict.find(id);
  return found == itemsDict.end() ? nullptr : found->second;
}

void BaseLibrary::Register(const std::shared_ptr<const BaseLibItem>& item) {
  // On a taken id emplace keeps the first record and answers false.
  if (!itemsDict.emplace(item->id, item).second) {
    throw Error("A catalog has two records with the id {}; the second is \"{}\"", item->id, item->title);
  }
}
