/*
 * Follows log lines from the moment they are written to the places that show them: the console
 * widget, the remote receiver, the HTML file and the log window. The console tests write through
 * Log and then read the widget's rows and counters, or the datagrams that reach a real UDP socket
 * on the loopback address. Address and port are settings shared by the whole program, so they are
 * set before the line that should be sent. Separate tests cover text handling and the frame-rate
 * widget, whose wall clock is moved by hand, and the window tests tap at points worked out from
 * the layout.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>

#include "base/Files.h"
#include "base/Service.h"
#include "devhud/controls/Controls.h"
#include "devhud/logs/DevLogs.h"
#include "devhud/logs/MobileConsole.h"
#include "devhud/widgets/ConsoleWidget.h"
#include "devhud/widgets/DiagnosticWidgets.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"
#include "support/Fixtures.h"

namespace {

// A receiver of log lines on a free port of this machine.
class Receiver {
public:
  Receiver() {
    // Port 0 lets the system pick a free port, so runs side by side do not collide; getsockname
    // then tells which one it was, in network byte order.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw Error("Cannot bind the log receiver");
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Without a limit, a line that never arrives would block recv for good. With it, Next gives up
    // after two seconds and the comparison fails instead.
    const timeval patience{.tv_sec = 2, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Receiver() { close(socket); }

  // One call takes one datagram, so each sent message is one answer and the order of calls is the
  // order of arrival. A timeout or an error reads as an empty string.
  std::string Next() const {
    std::array<char, 2048> buffer{};
    const ssize_t size = recv(socket, buffer.data(), buffer.size(), 0);
    return size < 0 ? "" : std::string(buffer.data(), size);
  }

  // Opened by its initializer, so the descriptor exists before the constructor's body binds it.
  // The leading colons are needed because the member hides the function's name.
  int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  int port = 0;
};

}  // namespace

class Console : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    console = &Instantiate("DevHud/Widgets/Console").Get<ConsoleWidget>();
  }
  // The connection and port belong to RemoteDebug, not to the fixture. Left alone, they would
  // point the next test at a receiver that is already closed.
  void TearDown() override {
    RemoteDebug::CloseConnection();
    RemoteDebug::port = 889;
    EngineTest::TearDown();
  }

  // The messages of the rows that are switched on, in list order. Rows hidden by a filter are
  // still among the items, so counting items would not show what the filter does.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const Ref<ConsoleItemView>& view : console->items()) {
      const std::optional<ConsoleItem>& item = view->item;
      if (view->node().IsActive()) texts.push_back(item ? item->Message() : "(a row without its line)");
    }
    return texts;
  }

  Ref<ConsoleWidget> console;
};

TEST_F(Console, CountsEachKindAndForwardsItsLine) {
  Receiver receiver;
  RemoteDebug::port = receiver.port;
  // The address must be stored before the first line is logged, since sending looks it up and
  // without one nothing goes out.
  Service<Preferences>().Set(RemoteDebug::kAddressKey, "127.0.0.1");
  Tolerate("broken");
  Tolerate("asserted");

  Log::Warning("x");
  EXPECT_EQ(receiver.Next(), "<font color=\"#FFA500\">x</font><br>");
  Log::Write(LogKind::Assert, "asserted");
  EXPECT_EQ(receiver.Next(), "<font color=\"magenta\">asserted</font><br>");
  Log::Write(LogKind::Exception, "broken");
  EXPECT_EQ(receiver.Next(), "<font color=\"red\">broken</font><br>");
  // Six Cyrillic letters take twelve bytes in UTF-8 but arrive as six question marks: one for each
  // character, not for each byte.
  Log::Info("Привет");
  EXPECT_EQ(receiver.Next(), "<font color=\"green\">" + std::string(6, '?') + "</font><br>");

  // The assert and the exception are both counted as errors, which makes two beside the one
  // warning.
  EXPECT_EQ(console->errorCount(), 2u);
  EXPECT_EQ(console->warningCount(), 1u);
  // An assert is an error in the list, in the error colour.
  ASSERT_TRUE(console->items()[1]->item);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  const ConsoleItem& assert = *console->items()[1]->item;
  EXPECT_EQ(assert.Type(), EConsoleType::Error);
  EXPECT_EQ(console->items()[1]->label->color.g, 0);
  // The count of plain lines is read back from the console, so this fixes the layout and the other
  // two numbers without depending on how many plain lines were logged.
  EXPECT_EQ(
      console->minErrorCountLabel->text(),
      fmt::format("<color=#FFFFFF>{}</color>/<color=#FFEB04>1</color>/<color=#FF5652>2</color>", console->logCount()));
}

TEST_F(Console, KeepsTheNewestHundredPastAThousand) {
  for (int i = 1; i <= 1001; ++i) Log::Info("line {}", i);
  EXPECT_EQ(console->items().size(), 1001u);
  Log::Info("line 1002");
  EXPECT_EQ(console->items().size(), 101u);
  ASSERT_TRUE(console->items().front()->item);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  EXPECT_EQ(console->items().front()->item->Message(), "line 902");
  EXPECT_EQ(console->logCount(), 1002u) << "the counters count what was cleared too";
}

// The toggles exclude each other: switching one on switches the other off. With none on there is
// no filter, so all three lines show again.
TEST_F(Console, ShowsOneKindAtATime) {
  Log::Info("a");
  Log::Warning("b");
  console->FullscreenBtnAction();
  console->_fullscreenWarningToggle->SetValue(true);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"b"}));
  Log::Info("c");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"b"})) << "a new line of another kind comes hidden";
  console->_fullscreenLogToggle->SetValue(true);
  EXPECT_FALSE(console->_fullscreenWarningToggle->value());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "c"}));
  console->_fullscreenLogToggle->SetValue(false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
  // The counter tells how many warnings were logged, whatever the filter shows.
  EXPECT_EQ(console->_fullscreenWarningCountLabel->text(), "1");
}

TEST_F(Console, ATappedEntryShowsItsStackTrace) {
  Tolerate("broken");
  Log::Error("broken");
  Log::Info("plain");
  console->FullscreenBtnAction();
  ASSERT_EQ(console->items().size(), 2u);
  console->items()[0]->button->onClick();
  EXPECT_THAT(console->_stackTraceField->text(), testing::Not(testing::IsEmpty()));
  // The field still holds the trace of the first entry, so this tap must also wipe the old text.
  console->items()[1]->button->onClick();
  EXPECT_EQ(console->_stackTraceField->text(), "") << "a plain line has no stack trace";
}

// The limit is 200 UTF-16 units, not bytes. After 199 letters the emoji would need units 200 and
// 201, so it is dropped whole and 199 letters remain.
TEST(ConsoleItem, CutsLongMessagesBetweenCharacters) {
  const std::string ascii(250, 'a');
  EXPECT_EQ(ConsoleItem::Strip(ascii), std::string(200, 'a'));
  // A character outside the basic plane takes two units, and is never cut in half.
  const std::string emoji = std::string(199, 'a') + "\U0001F600";
  EXPECT_EQ(ConsoleItem::Strip(emoji), std::string(199, 'a'));
  std::string cyrillic;
  for (int i = 0; i < 250; ++i) cyrillic += "ж";
  // 200 letters of two bytes each: the size counts bytes, the limit does not.
  EXPECT_EQ(ConsoleItem::Strip(cyrillic).size(), 400u);
}

TEST_F(Console, SendsNothingWithoutAnAddress) {
  Receiver receiver;
  RemoteDebug::port = receiver.port;
  // Both ways out are tried without an address: a logged line that the console would forward, and
  // a direct send.
  Log::Warning("x");
  RemoteDebug::SendMessageToApp("y");
  EXPECT_FALSE(RemoteDebug::IsConnected());
  // Once an address is stored, the receiver hears the connection and the next line first: nothing went out before.
  Service<Preferences>().Set(RemoteDebug::kAddressKey, "127.0.0.1");
  RemoteDebug::SendMessageToApp("z");
  EXPECT_THAT(receiver.Next(), testing::HasSubstr("Connected to 127.0.0.1"));
  // A direct send arrives bare, without the colour tags that the console puts around a forwarded
  // line.
  EXPECT_EQ(receiver.Next(), "z");
}

class HtmlLogFile : public EngineTest {};

TEST_F(HtmlLogFile, IsTitledWithTheProductName) {
  // The name has to be set before Start, which fixes both the file's name and the title written
  // into it.
  Service<Environment>().settings.Set("productName", "Mine");
  FileAutologger logger;
  logger.Start();
  const std::filesystem::path file = logger.logFullPath;
  EXPECT_EQ(file.parent_path().filename(), "Logs");
  EXPECT_THAT(file.filename().string(), testing::StartsWith("Log for Mine v"));
  EXPECT_THAT(Files::Read(file), testing::HasSubstr("<title>Mine v"));
}

// Day, month and year are padded to two digits, but hours, minutes and seconds are not. The
// expected times are those of UTC, so the test needs UTC as its local time zone.
TEST(HtmlLog, NamesItsFileByTheLocalTime) {
  // 09:05:03 on 17 December 2026.
  EXPECT_EQ(FileAutologger::FileName("Lindwood v1.0", 1797498303), "Log for Lindwood v1.0 at 17.12.26 9h5m3s.html");
  // The last second of a leap day, in a year whose two digits are both 0.
  EXPECT_EQ(FileAutologger::FileName("L", 951868799), "Log for L at 29.02.00 23h59m59s.html");
}

TEST(HtmlLog, WritesMessagesAsText) {
  ScratchFolder folder;
  FileAutologger logger;
  logger.WriteToFile("lost", "", LogKind::Log);  // Before the file exists.
  // Setting the path by hand skips Start, so the file holds only the entries written below,
  // without a page head.
  logger.logFullPath = (folder.path / "log.html").string();
  logger.WriteToFile("<script>alert('friend')</script> & more", "at <here>", LogKind::Warning);
  // An empty stack trace still gets its heading.
  logger.WriteToFile("boom", "", LogKind::Exception);
  EXPECT_EQ(Files::Read(logger.logFullPath),
            "<p><font color=\"cc9900\"><b>[MESSAGE]</b><br>&lt;script&gt;alert(&#39;friend&#39;)&lt;/script&gt; &amp; "
            "more<font><br><font color=\"808080\"><b>[STACK TRACE]</b><br>at &lt;here&gt;</font></p>"
            "<p><font color=\"red\"><b>[MESSAGE]</b><br>boom<font><br><font color=\"808080\"><b>[STACK "
            "TRACE]</b><br></font></p>");
}

// A tag that cannot be read does not split the text: the last run keeps "/5" and the bad tag
// together, which makes four runs and not five. Hex digits may be of either case.
TEST(RichText, ColoursItsRuns) {
  const auto runs = RichLabel::Parse("<color=#FF0000>3</color>/<color=#00ff00>4</color>/5<color=bad>");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "3");
  ASSERT_TRUE(runs[0].color);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  EXPECT_EQ(runs[0].color->r, 1);
  EXPECT_EQ(runs[1].text, "/");
  EXPECT_FALSE(runs[1].color);
  ASSERT_TRUE(runs[2].color);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
  EXPECT_EQ(runs[2].color->g, 1);
  EXPECT_EQ(runs[3].text, "/5<color=bad>");
  // Broken tags and letters beyond ASCII are text.
  for (const char* text : {"<", "ж<color=#ffж", "<color=#12345>x"}) {
    ASSERT_EQ(RichLabel::Parse(text).size(), 1u) << text;
    EXPECT_EQ(RichLabel::Parse(text)[0].text, text);
  }
}

// The frame-rate widget as a window would feed it: ticks run back to back, and each picture comes when the wall clock
// says.
class Diagnostics : public EngineTest {
protected:
  // Each tick is taken off the clock beforehand, so the ticks themselves cost no wall time. The
  // picture's whole time is then added in sixtieths of a second, 12 for 0.2 s, and only after that
  // is it painted.
  void Pictures(int count, int ticksEach, double secondsEach) {
    for (int picture = 0; picture < count; ++picture) {
      for (int tick = 0; tick < ticksEach; ++tick) {
        --driver->platform.clock.ticks;
        driver->Tick(1);
      }
      // Rounded, not cut: a product that lands just under a whole number would otherwise lose a
      // tick.
      driver->platform.clock.ticks += std::lround(secondsEach * 60);
      driver->engine().Paint();
    }
  }
};

TEST_F(Diagnostics, ReadsTheFrameRateOfThePicturesAtOnceAndThenEachPeriod) {
  auto& fps = Instantiate("DevHud/Widgets/Fps").Get<FpsWidget>();
  EXPECT_EQ(fps._fpsText->text(), "NaN") << "the first reading has no frames to count";
  EXPECT_EQ(fps._fpsText->color.g, 0);
  struct Case {
    int ticksEach;
    double secondsEach;
    float timeScale;
    const char* reading;
    float green;
  };
  // The reading is pictures per second of wall time, multiplied by the time scale: 1 / 0.05 gives
  // 20, and 60 at a quarter of the speed gives 15. The stall runs 6 ticks in the time of 12, yet
  // must read 5, which a count by ticks would make 10.
  const Case kCases[] = {
      {1, 1.0 / 60, 1, "60.0", 1},
      {3, 3.0 / 60, 1, "20.0", 0.922f},  // A slow machine: three ticks for each picture.
      {6, 0.2, 1, "5.0", 0},             // A stall, after which the game drops the time it could not catch up.
      {1, 1.0 / 60, 0.25f, "15.0", 0.922f},
  };
  for (const auto& [ticksEach, secondsEach, timeScale, reading, green] : kCases) {
    // A period is 30 ticks at full speed and four times as many at a quarter of it, so the cases
    // need 90, 30, 15 and 360 pictures.
    Time::SetScale(timeScale);
    // Three periods of readings: the last of them saw only these pictures.
    Pictures(static_cast<int>(std::ceil(3 * 30 / timeScale / static_cast<float>(ticksEach))), ticksEach, secondsEach);
    EXPECT_EQ(fps._fpsText->text(), reading) << ticksEach << " ticks and " << secondsEach << " s a picture";
    EXPECT_FLOAT_EQ(fps._fpsText->color.g, green) << reading;
  }
  // The edges of the colour bands: 30 already has the best colour, while 10 still has the worst.
  for (const auto& [rate, green] : {std::pair{30.f, 1.f}, {10.5f, 0.922f}, {10.f, 0.f}, {0.f, 0.f}})
    EXPECT_FLOAT_EQ(FpsWidget::ColorOf(rate).g, green) << rate;
  // The 1000 bytes above 37 megabytes do not show.
  EXPECT_EQ(HeapWidget::Reading(37u << 20 | 1000), "37Mb");
}

// The vertical axis runs downwards from the top left corner. Centred, the window starts at (1280 -
// 400) / 2 = 440 and (720 - 200) / 2 = 260; against the far edges it starts at 880 and 520.
TEST(LogWindow, StandsWhereItsAnchorSays) {
  const Vec2 screen{1280, 720}, size{400, 200};
  struct Case {
    MobileConsole::Anchor anchor;
    Vec2 at;
  };
  for (const auto& [anchor, at] : {Case{MobileConsole::Anchor::TopLeft, {0, 0}},
                                   {MobileConsole::Anchor::Top, {440, 0}},
                                   {MobileConsole::Anchor::Right, {880, 260}},
                                   {MobileConsole::Anchor::BottomRight, {880, 520}},
                                   {MobileConsole::Anchor::Center, {440, 260}}}) {
    EXPECT_EQ(MobileConsole::PlaceByAnchor(anchor, screen, size).min, at) << static_cast<int>(anchor);
  }
  EXPECT_TRUE(MobileConsole::PlaceByAnchor(static_cast<MobileConsole::Anchor>(12), screen, size).empty());
  EXPECT_TRUE(MobileConsole::isTablet({2048, 1536}, 264));
  EXPECT_FALSE(MobileConsole::isTablet({1920, 1080}, 440));
}

TEST_F(Console, TheLogWindowHearsEveryMessage) {
  auto& window = Build(R"(<node><Panel/><MobileConsole/><Collider/></node>)").Get<MobileConsole>();
  Log::Warning("careful");
  Do("wait 0.1");
  ASSERT_FALSE(window.entries().empty());
  EXPECT_EQ(window.entries().back().message, "careful");
  EXPECT_EQ(window.rect().max, Screen::size()) << "it stands in the bottom right corner";
  EXPECT_EQ(window.ButtonFontSize(), 30);

  // A tap on its top strip leaves it where it is; a tap on its first button fills the screen.
  const Rect placed = window.rect();
  Do(fmt::format("tap {} {}\nwait 0.1", placed.max.x - 20, placed.min.y + 10));
  EXPECT_EQ(window.rect().min, placed.min);
  // The first row of buttons begins under a title of 20 and a padding of 4, so 38 down is well
  // inside it.
  Do(fmt::format("tap {} {}\nwait 0.1", placed.min.x + 50, placed.min.y + 38));
  EXPECT_EQ(window.rect().min, Vec2(0));
  EXPECT_EQ(window.rect().max, Screen::size());
}

// Each of the log window's buttons has the larger letters, and answers a tap on the part of it that only they make
// room for: just above its bottom edge.
TEST_F(Console, EveryButtonOfTheLogWindowAnswersAcrossItsLargerLetters) {
  auto& window = Build(R"(<node><Panel/><MobileConsole/><Collider/></node>)").Get<MobileConsole>();
  Log::Warning("careful");
  Do("wait 0.1");
  constexpr float kPadding = 4, kAboveTheBottom = 30;
  const Rect placed = window.rect();
  // Clear stands at the bottom of the window, so its tap is measured up from the lower edge.
  Do(fmt::format("tap {} {}\nwait 0.1", placed.min.x + 30, placed.max.y - kPadding - kAboveTheBottom));
  EXPECT_TRUE(window.entries().empty()) << "Clear did not answer";

  Do(fmt::format("tap {} {}\nwait 0.1", placed.min.x + 50, placed.min.y + 38));
  ASSERT_TRUE(window.isFullScreen);
  // The first row holds FullScreen and Settings; OK stands under it, and under OK is an empty space.
  constexpr float kTitle = 20, kRow = 34, kSpacing = 3;
  // 20 + 4 + 34 - 4 = 54, four short of the first row's lower edge at 58. The window now fills the
  // screen from its origin, so these are screen coordinates too.
  const float settings = kTitle + kPadding + kRow - 4;
  Do(fmt::format("tap 200 {}\nwait 0.1", settings));
  ASSERT_TRUE(window.isSettingsRun) << "Settings did not answer";
  // One row and one gap further down, 54 + 3 + 34 = 91, which is again four short of the edge of
  // OK's row.
  Do(fmt::format("tap 30 {}\nwait 0.1", settings + kSpacing + kRow));
  EXPECT_FALSE(window.isSettingsRun) << "OK did not answer";
}

TEST_F(Console, ConnectsToTheAddressTypedAndKeepsIt) {
  Receiver receiver;
  RemoteDebug::port = receiver.port;
  Service<Environment>().settings.Set("productName", "Mine");
  auto& widget = Instantiate("DevHud/Widgets/Remote").Get<RemoteWidget>();
  widget._ipInputField->SetText("127.0.0.1");
  widget.ConnectButtonClick();
  // The console forwards the sender's own word first.
  EXPECT_EQ(receiver.Next(), fmt::format("<font color=\"green\">Connected to 127.0.0.1:{}</font><br>", receiver.port));
  EXPECT_THAT(receiver.Next(), testing::StartsWith("Mine (and, v"));
  EXPECT_EQ(Service<Preferences>().Get(RemoteDebug::kAddressKey), "127.0.0.1");
  // The connection opened by the widget also serves the console, so a later line needs no further
  // step.
  Log::Info("after");
  EXPECT_EQ(receiver.Next(), "<font color=\"green\">after</font><br>");
}
