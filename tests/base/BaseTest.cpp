/*
 * Checks the ground that everything else stands on: handles and events, the log, JSON and records,
 * text encoding, bundles, paths and pictures. The handle and event tests destroy or remove
 * listeners at awkward moments and look at who was still called. The parser tests pair input that
 * must be read exactly with input that must throw an Error, often checking the words of its
 * message. The picture tests build their own PNG bytes, so that they control each chunk and row
 * filter.
 */
#include <zlib.h>

#include <thread>

#include "base/Bundle.h"
#include "base/EngineThread.h"
#include "base/Image.h"
#include "base/Log.h"
#include "base/Record.h"
#include "base/Text.h"
#include "support/Fixtures.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Keeps a trace of its calls in order; Nudge() leaves a 0, which tells it apart from the values
// passed to Hear().
struct Listener : Object {
  void Hear(int value) { heard.push_back(value); }
  void Nudge() { heard.push_back(0); }
  std::vector<int> heard;
};

TEST(Ref, EmptiesWhenItsTargetGoesAndThrowsIfUsed) {
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> ref = *listener;
  bool called = false;
  auto bound = Bind(listener.get(), [&] { called = true; });
  // The copy outlives the original, yet the handle must not move over to it: a handle belongs to
  // one object, not to its value.
  const Listener copy = *listener;
  listener.reset();

  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Nudge(), Error);
  // An action bound to an owner that is gone does nothing, where using the handle itself throws.
  bound();
  EXPECT_FALSE(called);
}

TEST(Event, HandlersMayChangeItMidRaise) {
  Event<int> event;
  Listener first, late;
  auto doomed = std::make_unique<Listener>();
  bool doomedWasCalled = false;
  // The first raise changes the event under its own feet. The handlers it began with still run, so
  // `first` hears 1 although it has just been removed. `late` joins from the next raise on, and
  // the destroyed owner is skipped.
  event.Add(&first, [&] {
    event.Remove(&first);
    event.Add(&late, &Listener::Hear);
    doomed.reset();
  });
  event.Add(doomed.get(), [&] { doomedWasCalled = true; });
  event.Add(&first, &Listener::Hear);

  event(1);
  event(2);
  EXPECT_THAT(first.heard, ElementsAre(1));
  EXPECT_THAT(late.heard, ElementsAre(2));
  EXPECT_FALSE(doomedWasCalled);
}

TEST(Event, RemovesOneMethodOfOneOwner) {
  Event<int> event;
  Listener one, other;
  for (Listener* listener : {&one, &other}) {
    event.Add(listener, &Listener::Hear);
    event.Add(listener, &Listener::Nudge);
  }
  event.Remove(&one, &Listener::Hear);
  // RaiseOnce() also empties the event, so the 8 reaches nobody.
  event.RaiseOnce(7);
  event(8);
  EXPECT_THAT(one.heard, ElementsAre(0));
  EXPECT_THAT(other.heard, ElementsAre(7, 0));
}

TEST(Log, AListenerThatLogsDoesNotRecurse) {
  const Listener owner;
  int calls = 0;
  // The listener's own message is not passed back to it; otherwise this would never end.
  Log::onMessage.Add(&owner, [&] { Log::Info("heard {}", ++calls); });
  Log::Info("once");
  EXPECT_EQ(calls, 1);
}

// Listeners hold handles, which belong to the engine's thread: what another thread logs reaches them on that thread,
// at its next delivery, and in the order it was logged.
TEST(Log, ListenersHearWhatAnotherThreadLogsOnTheEnginesThread) {
  EngineThread::Claim(false);
  const Listener owner;
  std::vector<std::pair<std::string, std::thread::id>> heard;
  Log::onMessage.Add(&owner,
                     [&](const LogMessage& message) { heard.emplace_back(message.text, std::this_thread::get_id()); });
  std::thread([] {
    Log::Info("first");
    Log::Info("second");
  }).join();
  // The thread has ended by now, so an empty list means that its messages are being held, not that
  // they are late.
  EXPECT_TRUE(heard.empty());
  Log::DeliverWaiting();
  const auto engine = std::this_thread::get_id();
  EXPECT_THAT(heard, ElementsAre(std::pair<std::string, std::thread::id>("first", engine),
                                 std::pair<std::string, std::thread::id>("second", engine)));
}

TEST(Json, KeepsOrderAndTellsAbsentFromNull) {
  // The last number is 2 to the power of 53 plus 1, which a double cannot hold; it comes through
  // only if whole numbers are kept as such.
  const std::string text = R"({"z":null,"a":[3,"3",0.1,9007199254740993],"й":true})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Compact(), text);
  EXPECT_TRUE(json["z"].IsNull());
  EXPECT_FALSE(json["y"].exists());
  EXPECT_EQ(json["a"][0].AsText(), json["a"][1].AsText());
  EXPECT_EQ(json["a"][1].AsInt(), 3);
  EXPECT_EQ(json.Path("a/3").AsInt64(), 9007199254740993);
  // A path that leads on through a plain number ends in an absent value and does not throw.
  EXPECT_FALSE(json.Path("a/2/deeper/0").exists());
  // Written with the digits a float needs, not with those of the double it widens to.
  EXPECT_EQ(Json(0.1f).Compact(), "0.1");
  EXPECT_EQ(Json::Parse(R"({"b":[1,{}],"a":"x"})").Indented(),
            "{\n  \"b\": [\n    1,\n    {}\n  ],\n  \"a\": \"x\"\n}");
}

TEST(Json, ReadsWhatTheTextSays) {
  // A name given twice keeps its first place and its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":{"c":[]},"a":{"d":2}})").Compact(), R"({"a":{"d":2},"b":{"c":[]}})");
  const Json numbers = Json::Parse("[-9223372036854775808,9223372036854775807,18446744073709551615,1.5,-0,1e2]");
  EXPECT_EQ(numbers[0].AsInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(numbers[1].AsInt64(), std::numeric_limits<std::int64_t>::max());
  // Too large for a signed 64-bit number, so it is kept as a double.
  EXPECT_FALSE(numbers[2].IsInteger());
  EXPECT_DOUBLE_EQ(numbers[2].AsDouble(), 18446744073709551615.0);
  EXPECT_FALSE(numbers[3].IsInteger());
  EXPECT_TRUE(numbers[4].IsInteger());
  EXPECT_FALSE(numbers[5].IsInteger());
  EXPECT_EQ(Json::Parse(R"(["\u00e9\ud83c\udf33", "a\"b"])").Compact(), R"(["é🌳","a\"b"])");
  // Nothing is read inside more than 64 arrays and objects.
  const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
  std::string innermost;
  for (int depth = 0; depth < 64; ++depth) innermost += "0/";
  EXPECT_EQ(Json::Parse(nested(64)).Path(innermost).AsInt(), 1);
  EXPECT_THAT(FailureOf([&] { Json::Parse(nested(65)); }), HasSubstr("nested more than 64 deep"));
  // The 65th array may be there as long as it is empty, since nothing is then read inside it. A
  // 66th array or a member at that depth is refused.
  EXPECT_EQ(Json::Parse(std::string(65, '[') + std::string(65, ']')).Path(innermost).size(), 0);
  EXPECT_THROW(Json::Parse(std::string(66, '[') + std::string(66, ']')), Error);
  EXPECT_THROW(Json::Parse(std::string(64, '[') + R"({"a":1})" + std::string(64, ']')), Error);
  EXPECT_THAT(FailureOf([] { Json::Parse(R"({"a":1} x)"); }), HasSubstr("line 1, column 9"));
}

TEST(Json, BadInputThrows) {
  const Json json = Json::Parse(R"({"list":[1],"word":"x","huge":1e30,"wide":5000000000})");
  const Action misreadings[] = {
      [&] { json["list"]["name"]; },
      [&] { json["list"][1]; },
      [&] { json["word"].AsInt(); },
      [&] { json["huge"].AsInt64(); },
      [&] { json["wide"].AsInt(); },
      [&] { json["none"].AsText(); },
      [] { Json::Parse(std::string(100000, '[')); },
      [] { Json::Parse("1e999"); },
      [] { Json::Parse(""); },
  };
  for (const Action& misreading : misreadings) EXPECT_THROW(misreading(), Error);
  EXPECT_THAT(FailureOf([] { Json::Parse("{\n  \"a\": ?}"); }), HasSubstr("line 2, column 8"));
}

// A record that contains itself. It does so through shared pointers, as a type cannot hold itself
// by value.
struct Shelf {
  void Members(RecordIO& io) { io("count", count)("shelves", shelves); }
  int count = 1;
  std::vector<std::shared_ptr<const Shelf>> shelves;
};

TEST(Record, KeepsDefaultsAndNamesTheBadMember) {
  const auto shelf = FromJson<Shelf>(Json::Parse(R"({"count":null,"shelves":[{"count":"4"}]})"));
  // A null leaves the default 1 in place, and a number given as text is still read as 4.
  EXPECT_EQ(ToJson(shelf).Compact(), R"({"count":1,"shelves":[{"count":4,"shelves":[]}]})");
  EXPECT_THAT(FailureOf([] { FromJson<Shelf>(Json::Parse(R"({"shelves":[{"count":[]}]})")); }),
              HasSubstr("shelves: count: "));
}

TEST(Text, SurvivesEncodingBothWays) {
  const std::string text = "a+b &ё=€😀%";
  // Ten characters, though several of them take two to four bytes.
  EXPECT_EQ(Text::Decode(text).size(), 10u);
  EXPECT_EQ(Text::Encode(Text::Decode(text)), text);
  EXPECT_EQ(Text::UrlDecode(Text::UrlEncode(text)), text);
  // A lead byte without its follower, a stray follower and a sequence cut short each become one
  // replacement mark; the "z" between them survives.
  EXPECT_EQ(Text::Decode("\xd1z\x80\xe2\x82"), U"\ufffdz\ufffd\ufffd");
}

TEST(Bundle, NoDamageGoesUnnoticed) {
  const Bundle bundle({{"one", std::string(300, 'x') + "tail"}, {"empty", ""}});
  const std::string bytes = bundle.Pack();
  EXPECT_EQ(Bundle::Open(bytes, "sound").assets, bundle.assets);

  // A flipped byte may fall on a date or a name, but it must never give wrong contents.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    // The XOR changes every byte it meets, so no round tests an undamaged bundle.
    damaged[i] ^= 0x55;
    try {
      // If the damage hit the name, "one" is not found, and the fallback lets that pass. Contents
      // that are found must be the true ones.
      EXPECT_EQ(Bundle::Open(damaged, "a.zip").Read("one").value_or(*bundle.Read("one")), bundle.Read("one")) << i;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("a.zip"));
    }
    EXPECT_THROW(Bundle::Open(bytes.substr(0, i), "cut"), Error);
  }
}

TEST(Files, APathCannotLeaveItsRoot) {
  // A path may step up as long as it stays below the root, and a leading slash starts at that
  // root.
  EXPECT_EQ(Files::Inside("/root", "/a/../b"), "/root/b");
  for (const char* path : {"..", "../x", "a/../../x", "/../x"})
    EXPECT_THROW(Files::Inside("/root", path), Error) << path;
}

// A PNG of 8-bit RGBA, 64 by 20 pixels of noise, whose rows use each filter in turn, with the chunks given before
// its pixels.
std::string FilteredPng(const std::string& chunksBefore = "") {
  // Frames a chunk as length, type, data and checksum. The length goes in first but is not part of
  // the checksum, which is why that starts at byte 4.
  const auto chunk = [](std::string_view type, const std::string& data) {
    std::string framed;
    for (const int shift : {24, 16, 8, 0}) framed += static_cast<char>(data.size() >> shift);
    framed += std::string(type) + data;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(framed.data() + 4), framed.size() - 4);
    for (const int shift : {24, 16, 8, 0}) framed += static_cast<char>(checksum >> shift);
    return framed;
  };
  std::string rows;
  // A fixed start gives the same noise on every call, so two pictures built here differ only in
  // the extra chunks.
  std::uint32_t noise = 1;
  for (int row = 0; row < 20; ++row) {
    // Each row starts with its filter number, so the 20 rows use each of 0 to 4 four times.
    rows += static_cast<char>(row % 5);
    for (int i = 0; i < 64 * 4; ++i) rows += static_cast<char>((noise = noise * 1103515245 + 12345) >> 16);
  }
  std::string compressed(compressBound(rows.size()), '\0');
  uLongf size = compressed.size();
  compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
           rows.size());
  compressed.resize(size);
  // The explicit lengths keep the zero bytes in the header, where 0x40 is the width 64 and 0x14
  // the height 20.
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", std::string("\0\0\0\x40\0\0\0\x14\x08\x06\0\0\0", 13)) +
         chunksBefore + chunk("IDAT", compressed) + chunk("IEND", "");
}

// A suggested palette, which changes nothing, turns the pages' own reader away and leaves the picture to the general
// one: both must see the same pixels, whatever the filters.
TEST(Image, ThePagesReaderSeesWhatTheGeneralReaderSees) {
  const std::string palette = [] {
    std::string framed("\0\0\0\3PLTE\x10\x20\x30", 11);
    // Seven bytes are summed: four of type and three of colour.
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(framed.data() + 4), 7);
    for (const int shift : {24, 16, 8, 0}) framed += static_cast<char>(checksum >> shift);
    return framed;
  }();
  const Image fast = Image::Decode(FilteredPng()), general = Image::Decode(FilteredPng(palette));
  ASSERT_EQ(fast.width, 64);
  ASSERT_EQ(fast.height, 20);
  EXPECT_TRUE(fast.pixels == general.pixels);

  const Image painted = [] {
    Image image(64, 48);
    // The values wrap at 256, and the alpha runs through every value, so clear pixels must keep
    // their colour as well.
    for (int i = 0; i < 64 * 48; ++i)
      image.pixels[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 3), 90,
                         static_cast<std::uint8_t>(i)};
    return image;
  }();
  EXPECT_TRUE(Image::Decode(painted.EncodePng()).pixels == painted.pixels);

  const std::string whole = FilteredPng();
  // The closing chunk takes 12 bytes, so cutting 20 also removes the end of the pixel chunk. 40
  // bytes stop just behind the 33 of signature and header, before any pixels.
  for (const std::size_t cut : {whole.size() - 20, std::size_t{40}}) {
    EXPECT_THAT(FailureOf([&] { Image::Decode(std::string_view(whole).substr(0, cut)); }), HasSubstr("not a picture"));
  }
}

}  // namespace
