/*
 * Turns one word of a level's grid into a cell record and at most one gem. The constructor takes a
 * leading colour digit and the gem mark after it, then hands the other characters one by one to
 * ReadMark, which looks them up in the tables. Both eat the same view from the left, so a mark can
 * also take the digit that follows it. An error here names only the mark or digit; whoever reads
 * the grid adds the word and the line.
 */
#include "pack/levels/BoardText.h"

#include <algorithm>
#include <map>

#include "base/Lists.h"
#include "level/catalogs/CellElementLibrary.h"
#include "level/catalogs/GemLibrary.h"

namespace {

using Elements = CellElementLibrary;

// ReadMark looks here first, so a character added here hides the same one in the later tables.
const std::map<char, int> kElementMarks = {
    {'v', Elements::ID_GENERATOR},
    {'=', Elements::ID_RUNE_RECEIVER},
    {'_', Elements::ID_FLOOR},
    {'f', Elements::ID_FETTER},
    {'~', Elements::ID_FOG},
    {'@', Elements::ID_TORNADO},
    {'?', Elements::ID_CHAMELEON},
    {'&', Elements::ID_PORTAL_COLOR_CONVERTER},
    {'$', Elements::ID_PEARL},
    {'I', Elements::ID_IVY},
    {'G', Elements::ID_GOOD},
    {'B', Elements::ID_BAD},
    {'w', Elements::ID_SPHERE},
    {'k', Elements::ID_CRYSTALL},
    {'g', Elements::ID_MOVABLE_GARBAGE_START_POSITION},
    {'a', Elements::ID_ANTILINE_GARBAGE_START_POSITION},
    {'b', Elements::ID_BIRD_START_POSITION},
    {'!', Elements::ID_TIMER_BOMB_START_POSITION},
};

// A digit after the mark picks from the family: "x3" is kBlock[2], which is 14.
const std::map<char, const std::vector<int>*> kLayerMarks = {
    {'s', &Layers::kShell}, {'p', &Layers::kPearlShell}, {'x', &Layers::kBlock}, {'r', &Layers::kRavel}};

// What may follow a colour. After one, 'b' and '!' are the gem itself and not its start cell.
const std::map<char, int> kColoredGemMarks = {
    {'-', GemLibrary::ID_LINE},   {'|', GemLibrary::ID_LINE}, {'+', GemLibrary::ID_BOMB},
    {'b', GemLibrary::ID_BIRD},   {'q', GemLibrary::ID_CLEW}, {'!', GemLibrary::ID_TIMER_BOMB},
    {'%', GemLibrary::ID_BUBBLE},
};

// SetGem leaves the colour of these gems as a new record has it.
const std::map<char, int> kColorlessGemMarks = {
    {'*', GemLibrary::ID_COLOR_BOMB},
    {'n', GemLibrary::ID_NUT_STATE_1},
    {'N', GemLibrary::ID_NUT_STATE_2},
    {'m', GemLibrary::ID_MOUSE},
    {'T', Runes::kTree},
    {'M', Runes::kMoon},
    {'U', Runes::kSun},
};

// Takes a digit off the front, if there is one.
std::optional<int> TakeDigit(std::string_view& text, int highest, std::string_view meaning) {
  // No digit is not an error here, because the callers differ: no gem, one layer, or a throw in
  // RequireDigit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const int digit = text.front() - '0';
  // Only one digit is read, so "12" gives 1 and leaves the 2 as the next mark. A 0 throws as well.
  if (digit < 1 || digit > highest) throw Error("{} must be from 1 to {}", meaning, highest);
  text.remove_prefix(1);
  return digit;
}

int RequireDigit(std::string_view& text, int highest, std::string_view meaning) {
  const std::optional<int> digit = TakeDigit(text, highest, meaning);
  if (!digit) throw Error("{} is missing", meaning);
  return *digit;
}

}  // namespace

CellText::CellText(std::string_view word, int row, int col) : isHole(word == kHole) {
  cell.row = row;
  cell.col = col;
  if (isHole) return;

  // A colour counts only at the front of the word. "1-x2" is a line gem of colour 1, and then a
  // block with kBlock[1], which is 7.
  if (const std::optional<int> color = TakeDigit(word, kColorCount, "a gem's colour")) {
    const auto special = word.empty() ? kColoredGemMarks.end() : kColoredGemMarks.find(word.front());
    // A character that is no gem mark stays in the word for the loop below: "3s" is a simple gem
    // of colour 3 in a shell.
    CustomFillColorStruct& placed = SetGem(special == kColoredGemMarks.end() ? GemLibrary::ID_SIMPLE : special->second);
    placed.color = *color;
    // '-' and '|' share one gem id, so the direction must be read before the mark is taken off.
    placed.isVerticalLine = word.starts_with('|');
    if (special != kColoredGemMarks.end()) word.remove_prefix(1);
  }
  while (!word.empty()) {
    const char mark = word.front();
    word.remove_prefix(1);
    ReadMark(mark, word);
  }
}

void CellText::ReadMark(char mark, std::string_view& rest) {
  // The whole family is checked, not just the one id, so "x1x2" throws although its two ids
  // differ.
  const auto add = [&](int element, const std::vector<int>& family) {
    if (HasAnyOf(family)) throw Error("'{}' is there twice", mark);
    cell.elements.push_back(element);
  };

  // Adds nothing, which gives an otherwise bare cell a word of its own.
  if (mark == 'o') return;
  if (const auto element = kElementMarks.find(mark); element != kElementMarks.end()) {
    add(element->second, {element->second});
  } else if (const auto layered = kLayerMarks.find(mark); layered != kLayerMarks.end()) {
    const std::vector<int>& family = *layered->second;
    add(family[TakeDigit(rest, Count(family), "the number of layers").value_or(1) - 1], family);
  } else if (const auto kind = kColorlessGemMarks.find(mark); kind != kColorlessGemMarks.end()) {
    SetGem(kind->second);
  } else if (mark == 'c' || mark == 'C') {
    auto shell = std::make_shared<CellColorShellStruct>();
    // The comparison serves as the index: 'c' takes 16 and 'C' takes 17.
    shell->element = Layers::kColorShell[mark == 'C'];
    shell->color = RequireDigit(rest, kColorCount, "the shell's colour");
    add(shell->element, Layers::kColorShell);
    cell.colorShell = shell;
  } else if (mark == '>' || mark == '<') {
    if (cell.portal) throw Error("a cell has one portal at most");
    auto portal = std::make_shared<CellPortalStruct>();
    portal->isInput = mark == '>';
    portal->id = RequireDigit(rest, 9, "the portal's number");
    cell.portal = portal;
  } else if (kColoredGemMarks.contains(mark)) {
    // 'b' and '!' don't get this far without a colour, since kElementMarks has them as start
    // cells.
    throw Error("'{0}' must come right after a colour, as in 1{0}", mark);
  } else {
    throw Error("'{}' is no mark{}", mark, mark >= '0' && mark <= '9' ? "; a gem's colour comes first" : "");
  }
}

// Copies the position from the cell, so the constructor must set row and col first. The caller
// fills in a colour through the reference.
CustomFillColorStruct& CellText::SetGem(int kind) {
  if (gem) throw Error("a cell has one gem at most");
  CustomFillColorStruct& placed = gem.emplace();
  placed.row = cell.row;
  placed.col = cell.col;
  placed.gem = kind;
  return placed;
}

bool CellText::Has(int element) const { return Contains(cell.elements, element); }

bool CellText::HasAnyOf(const std::vector<int>& elements) const {
  return std::ranges::any_of(elements, [&](int element) { return Has(element); });
}
