/*
 * Describes the members of a virality record for reading and writing, draws the random message and
 * picture of a wall post, and finds a template by its type with a linear search in catalogue
 * order.
 */
#include "social/ViralityLibrary.h"

#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"

std::string ViralityLibItem::wallMessage() const {
  return LocaleManager::instance().GetItem(QVExtension::GetRandomElement(wallText));
}

std::string ViralityLibItem::wallPicture() const { return QVExtension::GetRandomElement(_wallPicture); }

// The quoted names belong to the record format, so renaming one here changes what is found in the
// data.
void ViralityLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("viralityTitle", viralityTitle)("viralityText", viralityText)("viralityExtraText", viralityExtraText);
  io("wallTitle", wallTitle)("wallText", wallText)("windowTitle", windowTitle);
  io("windowPrimaryText", windowPrimaryText)("windowSecondaryText", windowSecondaryText);
  io("wallExtraText", wallExtraText)("linkText", linkText)("type", type)("postType", postType);
  io("viralityType", viralityType)("price", price)("drops", drops)("needs", needs);
  io("countLimitation", countLimitation)("giveViralityID", giveViralityID)("_wallPicture", _wallPicture);
}

ViralityPtr ViralityLibrary::GetByType(int type) const {
  const auto found = std::ranges::find(items, type, &ViralityLibItem::type);
  return found == items.end() ? nullptr : *found;
}
