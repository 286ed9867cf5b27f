// What the layer promises beyond what Quelmar's own tests show.

#include <afxwin.h>

#include "platform/system/text.h"
#include "tests/program_fixture.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using Layer = ProgramFixture;

// Flattens each control to text, kind, position and size, so that one comparison covers the
// template and its order. The first field, holding 10, becomes "10 102,7 52x14".
TEST_F(Layer, BuildsTheDialogFromItsTemplate) {
    Launch();
    std::vector<std::string> controls;
    for (const auto& [kind, id, text, place, tab_stop] : Dialog().layout.controls) {
        std::ostringstream line;
        // The read-only fields are still empty here, so their lines begin with the marker itself.
        line << ToUtf8(text) << (kind == Control::Kind::ReadOnlyField ? "read-only " : " ")
             << place.x << ',' << place.y << ' ' << place.width << 'x' << place.height;
        controls.push_back(line.str());
    }
    EXPECT_THAT(controls,
                ElementsAre("WDTimerEnable 7,11 91x8", "WDTimerUpdate 7,26 91x8",
                            "Counter (second) 7,42 91x8", "WDTimerUpdate Counter 7,58 81x8",
                            "10 102,7 52x14", "4 102,23 52x14", "read-only 102,39 52x14",
                            "read-only 102,55 52x14", "Enable Watchdog Timer 7,76 147x14",
                            "Exit and Trigger Watchdog 7,94 147x14"));
}

// Icon bitmaps store their rows bottom up and blue before red. The sampled pixels would differ if
// the decoder missed either, and the last one is transparent through the mask.
TEST_F(Layer, DecodesTheIconUprightWithItsColoursAndMask) {
    const Image& image = system.resources.LoadIcon(IDI_QUELMAR)->large;
    const auto pixel = [&](std::size_t x, std::size_t y) {
        // Four bytes a pixel, 32 pixels a row: (22, 29) starts at byte (29 * 32 + 22) * 4 = 3800.
        return Bytes(image.rgba).subspan((y * 32 + x) * 4, 4);
    };
    EXPECT_THAT(pixel(1, 1), ElementsAre(0, 0, 255, 255));        // the W
    EXPECT_THAT(pixel(22, 29), ElementsAre(255, 255, 255, 255));  // the stopwatch's rim
    EXPECT_EQ(pixel(0, 1)[3], 0);
}

// With a lone OK button, Escape and Close both answer OK. A Yes/No box has no cancel answer, so it
// ignores them and waits for a real choice; the letters choose whatever the focus.
TEST_F(Layer, MessageBoxesAnswerToTheKeyboard) {
    const struct {
        UINT type;
        std::vector<Key> keys;
        int answer;
    } cases[] = {
        {MB_OK, {Key::LetterY, Key::LetterN, Key::Enter}, IDOK},
        {MB_OK, {Key::Escape}, IDOK},
        {MB_OK, {Key::Close}, IDOK},
        {MB_YESNO, {Key::Enter}, IDYES},
        {MB_YESNO, {Key::Tab, Key::Enter}, IDNO},
        {MB_YESNO, {Key::Tab, Key::LetterY}, IDYES},
        {MB_YESNO, {Key::Escape, Key::Close, Key::LetterN}, IDNO},
    };
    for (const auto& box : cases) {
        int answer = 0;
        desktop.Start([&] { answer = MessageBoxW(nullptr, u"Text", u"Caption", box.type); });
        for (const Key key : box.keys) {
            // Checked before every key, so a key that should be ignored cannot have closed the box
            // unnoticed.
            ASSERT_TRUE(desktop.Running());
            Press(key);
        }
        ASSERT_FALSE(desktop.Running());
        EXPECT_EQ(answer, box.answer);
    }
}

TEST_F(Layer, AFieldIsANumberOnlyAsAWhole) {
    // The range is that of a signed int, returned as unsigned: -5 becomes 4294967291, which
    // OnEnableWatchdog then finds too long. 4294967306 is 2^32 + 10 and must fail, not wrap to 10.
    // A leading zero does not mean octal.
    const std::pair<const char*, std::optional<UINT>> cases[] = {
        {"0", 0},       {"  010 ", 10},     {"2147483647", 0x7FFFFFFF},
        {"-5", 0 - 5U}, {"2147483648", {}}, {"-2147483648", 0x80000000},
        {"", {}},       {"  ", {}},         {"4294967306", {}},
        {"4x", {}},     {"1.5", {}},        {"1 0", {}},
        {"-", {}},      {"0x10", {}},       {"４", {}},
        {"+7", 7},      {"+-7", {}}};
    Launch();
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        Type(IDC_WDTIMER_ENABLE, text);
        // Neither TRUE nor FALSE, so a call that leaves it unwritten fails the check below.
        BOOL translated = -1;
        EXPECT_EQ(AfxGetApp()->m_pMainWnd->GetDlgItemInt(IDC_WDTIMER_ENABLE, &translated, TRUE),
                  number.value_or(0));
        EXPECT_EQ(translated, number.has_value());
    }
}

// Whatever is pasted into a field passes through here, with the watchdog armed.
TEST(Text, ConvertsAnythingWithoutFailing) {
    // One character for each UTF-8 length from one to four bytes; the last needs a surrogate pair
    // in UTF-16.
    EXPECT_EQ(ToUtf16("aé€😀"), u"aé€😀");
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    // A stray byte gives one replacement character, and a sequence cut short gives one for each of
    // its bytes.
    EXPECT_EQ(ToUtf16("1\xFF-\xE2\x82"), u"1\uFFFD-\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(u"\xDC00-\xD800"), "\uFFFD-\uFFFD");
}

TEST(WindowTimers, NeitherDriftNorCatchUp) {
    const Time start;
    Timers timers;
    timers.Start(nullptr, 7, 1s, start);
    EXPECT_FALSE(timers.TakeExpired(start + 999ms));

    // Taken 30 ms late, yet the next tick is due at 2 s and not 2.03 s: periods are counted from
    // the start.
    EXPECT_TRUE(timers.TakeExpired(start + 1030ms));
    EXPECT_EQ(timers.NextDue(), start + 2s);

    // The ticks missed from 2 s to 9 s merge into this one, and the schedule resumes at 10 s.
    EXPECT_TRUE(timers.TakeExpired(start + 9500ms));
    EXPECT_EQ(timers.NextDue(), start + 10s);
}

// The dialog uses the update period as the timer's identifier, so a period of 0 means identifier
// 0. Its period is raised to 10 ms.
TEST(WindowTimers, AnIdentifierNamesOneTimerEvenZero) {
    const Time start;
    Timers timers;
    timers.Start(nullptr, 0, 0ms, start);
    EXPECT_EQ(timers.NextDue(), start + 10ms);
    // Replaces the first timer; had both lived on, the next due time would still be 10 ms.
    timers.Start(nullptr, 0, 5s, start);
    EXPECT_EQ(timers.NextDue(), start + 5s);

    EXPECT_FALSE(timers.Stop(nullptr, 1));
    EXPECT_TRUE(timers.Stop(nullptr, 0));
    EXPECT_EQ(timers.NextDue(), std::nullopt);
}

}  // namespace
