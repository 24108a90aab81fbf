/*
 * Checks how texts are looked up, written to bytes and kept in files. The text tests fill a
 * localization library, which LocaleManager then reads through its own lookups. The byte tests
 * write values, compare the layout or read them back, and then feed in damaged bytes, which must
 * throw instead of giving a wrong result or a huge allocation.
 */
#include "app/io/FileManager.h"
#include "app/io/QVBinary.h"
#include "app/io/Serialization.h"
#include "app/texts/LocaleManager.h"
#include "app/texts/LocalizationLibrary.h"
#include "support/Fixtures.h"

using namespace std::string_literals;
using namespace Quorvel::Extension::IO;
using testing::ElementsAre;

TEST(Texts, PickThePluralFormByTheLastDigit) {
  const LocaleManager& texts = LocaleManager::instance();
  LocalizationLibrary::Clear();
  EXPECT_EQ(texts.GetItem("lives"), "Undefined");

  const auto library = std::make_shared<LocalizationLibrary>();
  library->dict.Set("lives", "+{n} [{:}a|b|c]");
  library->dict.Set("two", "{n} [{:}a|b]");
  library->dict.Set("plain", "Moves: {n} [sic]");
  library->dict.Set("broken", "] {n} {:}a|b");
  library->dict.Set("blank", "");
  library->Init();

  // The last digit alone decides: 1 and 11 take a, 2 and 12 take b, 5 and 0 take c. No form fits
  // -1, so nothing is put in.
  for (const auto& [count, text] :
       {std::pair{1, "+1 a"}, {2, "+2 b"}, {5, "+5 c"}, {11, "+11 a"}, {12, "+12 b"}, {0, "+0 c"}, {-1, "+-1 "}}) {
    EXPECT_EQ(texts.GetItem("lives", "{n}", count), text);
  }
  // The count 5 asks for a third form, and this text has only two.
  EXPECT_EQ(texts.GetItem("two", "{n}", 5), "5 ");
  EXPECT_EQ(texts.GetItem("plain", "{n}", 3), "Moves: 3 [sic]");
  // A closing bracket with no opening one before it is plain text, so only the number is filled
  // in.
  EXPECT_EQ(texts.GetItem("broken", "{n}", 3), "] 3 {:}a|b");
  // A blank text counts as found, unlike a key written in another case.
  EXPECT_EQ(texts.GetItem("blank"), "");
  EXPECT_EQ(texts.GetItem("Lives", "{n}", 1), "Undefined");
}

TEST(Texts, CapitaliseALetterAndNotAByte) {
  for (const auto& [text, capitalised] :
       {std::pair{"owl", "Owl"}, {"ёлка", "Ёлка"}, {"сова", "Сова"}, {"été", "Été"}, {"1st", "1st"}}) {
    EXPECT_EQ(LocaleManager::FirstCharToUpper(text), capitalised);
  }
}

TEST(SerializedText, HasThePublishedLayout) {
  // The s suffix keeps the zero bytes inside the literal. The text's length follows 22 fixed
  // bytes, and 0x0B closes the whole.
  EXPECT_EQ(ToByteArray(""), "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\0\x0B"s);
  std::string cyrillic;
  for (int i = 0; i < 100; ++i) cyrillic += "я";
  // The length is counted in bytes, seven bits at a time, lowest first, with the top bit set while
  // more follow. 127 fits in one byte, so the next is already text; 200 bytes of Cyrillic give
  // 0xC8 and 1.
  for (const auto& [text, length] :
       {std::pair{std::string(127, 'x'), "\x7Fx"}, {std::string(128, 'x'), "\x80\1"}, {cyrillic, "\xC8\1"}}) {
    EXPECT_EQ(ToByteArray(text).substr(22, 2), length);
    EXPECT_EQ(FromByteArray(ToByteArray(text)), text);
  }
}

TEST(SerializedText, IsRefusedWhenCutShortOrForged) {
  const std::string sound = ToByteArray("a save"), preamble = sound.substr(0, 22);
  for (std::size_t size = 0; size < sound.size(); ++size) EXPECT_THROW(FromByteArray(sound.substr(0, size)), Error);
  // Five length bytes with all 35 bits set, more than an int can hold.
  EXPECT_THROW(FromByteArray(preamble + "\xFF\xFF\xFF\xFF\x7F\x0B"), Error);
  // Here every length byte promises another one.
  EXPECT_THROW(FromByteArray(preamble + std::string(12, '\x80')), Error);
  EXPECT_THROW(FromByteArray(std::string(sound).replace(17, 1, "\5")), Error);
}

TEST(Binary, ReadsBackWhatWasWrittenAndTrustsNoCount) {
  QVBinaryWriter writer;
  writer.Write(Vec3(1, 2, 3));
  writer.Write(Color{0.25f, 0.5f, 0.75f, 1});
  writer.Write(std::vector<int>{});
  writer.Write(std::vector{1.5f, -2.f});
  writer.Write(std::vector{"one"s, ""s, "три"s});
  writer.WriteNumericArray(std::vector<std::int16_t>{-3, 7, 300});
  // Read as an array below, this is a count of over a billion with no elements behind it.
  writer.Write(1 << 30);

  // The reads have to follow the order of the writes.
  QVBinaryReader reader(writer.bytes);
  EXPECT_EQ(reader.ReadVector3(), Vec3(1, 2, 3));
  EXPECT_EQ(reader.ReadColor(), (Color{0.25f, 0.5f, 0.75f, 1}));
  EXPECT_THAT(reader.ReadIntArray(), ElementsAre());
  EXPECT_THAT(reader.ReadFloatArray(), ElementsAre(1.5f, -2.f));
  EXPECT_THAT(reader.ReadStringArray(), ElementsAre("one", "", "три"));
  EXPECT_THAT(reader.ReadNumericArray<std::int16_t>(), ElementsAre(-3, 7, 300));
  EXPECT_THROW(reader.ReadIntArray(), Error);
}

TEST(TextFiles, AreChangedOnlyOnceTheyExist) {
  const ScratchFolder scratch;
  const std::string file = scratch.path / "deep/note.txt";
  EXPECT_EQ(FailureOf([] { FileManager::GetFileExists(""); }), "Invalid file name");
  EXPECT_EQ(FailureOf([&] { FileManager::SetFileContents(file, "b"); }), "File does not exist");
  FileManager::CreateFile(file);
  FileManager::AppendFileContents(file, "b");
  FileManager::PrependFileContents(file, "a");
  EXPECT_EQ(FailureOf([&] { FileManager::CreateFile(file); }), "File already exists");
  // The refused second CreateFile() has left the contents alone.
  EXPECT_EQ(FileManager::GetFileContents(file), "ab");
}
