// The reagents' pictures: numbered ones for the reagents that have art, a bank picture for the rest.

#include <gtest/gtest.h>

#include "mechanics/content/ReagentLibrary.h"

TEST(ReagentsTest, EachReagentHasAPicture) {
  const std::pair<int, const char*> cases[] = {{1, "item_bonus_01"},        {9, "item_bonus_09"},
                                               {18, "item_bonus_18"},       {0, "ico_bank_02_102x102"},
                                               {19, "ico_bank_02_102x102"}, {-3, "ico_bank_02_102x102"}};
  for (const auto& [id, sprite] : cases) {
    ReagentLibItem item;
    item.id = id;
    EXPECT_EQ(item.getSprite(), sprite) << id;
  }
}
