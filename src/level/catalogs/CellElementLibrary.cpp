/*
 * Sorts cell elements into families by the comma-separated id lists in Controls. The tests on an
 * item look for its id in a list, while the library's getters turn a whole list into records
 * through ItemsOf. The lists are read again at each call, so a change in Controls takes effect at
 * once.
 */
#include "level/catalogs/CellElementLibrary.h"

#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "base/Text.h"

namespace {

// Compares whole entries, so 1 is not found in a list of 11 and 12.
bool IsListed(int id, const std::string& ids) { return Contains(Text::Split(ids, ","), std::to_string(id)); }

}  // namespace

void CellElementLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("isFront", isFront)("isReliance", isReliance)("nextCellElement", nextCellElement);
}

// Coloured shells count as shells even if shellIDs leaves them out, whereas shellItems returns
// only what shellIDs lists.
bool CellElementLibItem::isShell() const { return IsListed(id, Controls::instance->shellIDs) || isColored(); }
bool CellElementLibItem::isColored() const { return IsListed(id, Controls::instance->colorShellCellElementIDs); }
bool CellElementLibItem::isShellPearl() const { return IsListed(id, Controls::instance->shellPearlIDs); }
bool CellElementLibItem::isBlock() const { return IsListed(id, Controls::instance->blockIDs); }
bool CellElementLibItem::isRavel() const { return IsListed(id, Controls::instance->ravelIDs); }

std::vector<ElementPtr> CellElementLibrary::shellItems() const { return ItemsOf(Controls::instance->shellIDs); }

std::vector<ElementPtr> CellElementLibrary::shellPearlItems() const {
  return ItemsOf(Controls::instance->shellPearlIDs);
}

std::vector<ElementPtr> CellElementLibrary::blockItems() const { return ItemsOf(Controls::instance->blockIDs); }

std::vector<ElementPtr> CellElementLibrary::colorShellItems() const {
  return ItemsOf(Controls::instance->colorShellCellElementIDs);
}

std::vector<ElementPtr> CellElementLibrary::ravelItems() const { return ItemsOf(Controls::instance->ravelIDs); }

// Keeps the list's order and any duplicates. Entries that are not numbers are skipped.
std::vector<ElementPtr> CellElementLibrary::ItemsOf(const std::string& ids) const {
  std::vector<ElementPtr> found;
  for (const std::string& token : Text::Split(ids, ",")) {
    const std::optional<int> id = Text::Parse<int>(token);
    if (ElementPtr element = id ? GetItem(*id) : nullptr) found.push_back(std::move(element));
  }
  return found;
}
