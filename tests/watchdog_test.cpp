// Arming, feeding, counting and leaving, as the user and the device see them.

#include "source/QuelmarDlg.h"
#include "tests/program_fixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kNotGreater = "WDTimerEnable value must be greater than WDTimerUpdate";
const std::string kTooLong = "WDTimerEnable value must be between 1 and 1165";
const std::string kNoNumber = "WDTimerUpdate value must be a number";
const std::string kNotMapped = "ERROR OstRegPtr == NULL";

std::string ErrorBox(const std::string& text) {
    return "ERROR [x] " + text + " [OK]";
}

class Watchdog : public ProgramFixture {
protected:
    Watchdog() { Launch(); }

    // Seconds, then updates; either side stays blank until its timer first ticks.
    std::string Counters() { return Field(IDC_SECOND_COUNTER) + "/" + Field(IDC_UPDATE_COUNTER); }

    // The time counts from this call, so a test must subtract whatever has passed since the last
    // feed.
    void ExpectResetAfterExactly(std::chrono::nanoseconds time) {
        Wait(time - 1ns);
        EXPECT_FALSE(device.WasReset());
        Wait(1ns);
        EXPECT_TRUE(device.WasReset());
    }
};

TEST_F(Watchdog, ArmsAndFeedsWithExactlyTheseAccesses) {
    // Makes the program's read of 40a0001c return 1; its write of 9 then shows that it adds 8 and
    // keeps the bit already set.
    device.timer.Write(0x40A0001C, 1, desktop.Now());  // the system's own tick interrupt
    // At 3,686,400 ticks a second, 1160s is 0xfee20000. Ten seconds more, 0x2328000, overflows 32
    // bits and leaves 0x1148000.
    Wait(1160s);                                       // the deadline lies beyond the wrap
    Enable("10", "4");
    EXPECT_EQ(TakeLog(),
              "VirtualAlloc 1000 2000 1\n"
              "VirtualCopy 40a000 1000 604\n"
              "read 40a00010\n"
              "WDTimerEnable:oscr=0xfee20000 \r\n"
              "write 40a0000c 1148000\n"
              "WDTimerEnable:osmr3=0x1148000 \r\n"
              "write 40a00014 8\n"
              "read 40a0001c\n"
              "write 40a0001c 9\n"
              "write 40a00018 1\n");
    Wait(4s);
    EXPECT_EQ(TakeLog(),
              "read 40a00010\n"
              "write 40a0000c 1f58000\n");
}

TEST_F(Watchdog, CountsAndFeedsForHours) {
    Wait(5s);
    Enable("10", "4");
    Wait(999ms);
    EXPECT_EQ(Counters(), "/");
    Wait(1ms);
    EXPECT_EQ(Counters(), "1/");
    Wait(3h - 1s);
    EXPECT_EQ(Counters(), "10800/2700");
    EXPECT_FALSE(device.WasReset());
}

TEST_F(Watchdog, CountersAreShownSigned) {
    // One more tick gives 0x80000000, which is -2147483648 when signed. An update period of one
    // second takes both counters over the edge together.
    g_nSecondCount = g_nUpdateCount = 0x7FFFFFFF;
    Enable("2", "1");
    Wait(1s);
    EXPECT_EQ(Counters(), "-2147483648/-2147483648");
}

TEST_F(Watchdog, FeedsUnderTheQuestionAndResetsOneTimeoutAfterTheLastFeed) {
    Enable("20", "4");
    Click(IDOK);
    EXPECT_THAT(Box(), HasSubstr("within 20 seconds"));
    // The 900th feed falls at 3600s, so leaving at 3601s has 19 of the 20 seconds left.
    Wait(1h + 1s);
    EXPECT_EQ(Counters(), "3601/900");
    Click(IDYES);
    EXPECT_FALSE(desktop.Running());
    ExpectResetAfterExactly(19s);
}

TEST_F(Watchdog, CancelLeavesItArmedWithoutAsking) {
    Enable("10", "4");
    Press(Key::Escape);
    EXPECT_FALSE(desktop.Running());
    EXPECT_EQ(system.timers.NextDue(), std::nullopt);
    ExpectResetAfterExactly(10s);
}

TEST_F(Watchdog, LeavingUnarmedTouchesNothing) {
    Click(IDOK);
    Click(IDYES);
    EXPECT_FALSE(desktop.Running());
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Watchdog, AQuestionThatCannotBeShownIsNoYes) {
    desktop.refuse_windows = true;
    Click(IDOK);
    EXPECT_TRUE(desktop.Running());
}

TEST_F(Watchdog, ALaterPressReplacesOnlyTheUpdateTimer) {
    Enable("10", "4");
    const BYTE* const first_window = OstRegPtr;
    // Stopping between two ticks tells the timers apart. The second tick keeps its old rhythm and
    // reaches 34 at 34s, where a restarted one would show 33; the new 30s update counts from 4.5s
    // and fires at 34.5s.
    Wait(4500ms);
    Dialog().focused = IDC_ENABLE_WATCHDOG;
    Type(IDC_WDTIMER_ENABLE, "60");
    Type(IDC_WDTIMER_UPDATE, "30");
    Press(Key::Enter);
    EXPECT_NE(OstRegPtr, first_window);

    Wait(29500ms);
    EXPECT_EQ(Counters(), "34/1");
    Wait(500ms);
    EXPECT_EQ(Counters(), "34/2");
    // KillTimer returns false for a timer that does not exist, so the first press's update timer
    // must be gone by now.
    EXPECT_FALSE(KillTimer(AfxGetApp()->m_pMainWnd->GetSafeHwnd(), 4));
    Press(Key::Close);
    ExpectResetAfterExactly(60s);
}

TEST_F(Watchdog, TheShortestAndTheLongestPeriodsHold) {
    Enable("1", "0");
    EXPECT_EQ(Box(), "");
    // A period of 0 still ticks only every 10ms, hence 1000 updates in ten seconds.
    Wait(10s);
    EXPECT_EQ(Counters(), "10/1000");

    // The 32-bit counter wraps after about 1165.08s, so 1165 is the longest whole timeout that
    // fits in one lap.
    Enable("1165", "1164");
    Wait(3 * 1164s);
    EXPECT_EQ(Counters(), "3502/1003");
    Press(Key::Escape);
    ExpectResetAfterExactly(1165s);
}

TEST_F(Watchdog, ARefusedPressChangesNothing) {
    // The expected errors fix the order of the checks: greater, then range, then number, then
    // mapping. So 2000 with 3000 fails as not greater, though it is also too long. Negative values
    // act as large unsigned ones: -1 exceeds 30, and -5 passes the first check but fails the
    // range.
    const struct {
        std::string timeout, update, error, refused_service{};
    } presses[] = {
        {"5", "5", kNotGreater},
        {"3", "7", kNotGreater},
        {"", "2", kNotGreater},
        {"ten", "", kNotGreater},
        {"30", "-1", kNotGreater},
        {"2000", "3000", kNotGreater},
        {"1166", "2", kTooLong},
        {"-5", "2", kTooLong},
        {"70000", "62815", kTooLong},
        {"1166", "x", kTooLong},
        {"30", "", kNoNumber},
        {"30", "2x", kNoNumber},
        {"30", "7", kNotMapped, "VirtualAlloc"},
        {"30", "7", kNotMapped, "VirtualCopy"},
    };
    const auto refuse_all = [&](const char* question) {
        for (const auto& press : presses) {
            SCOPED_TRACE(press.timeout + ", " + press.update);
            Refuse(press.refused_service);
            Enable(press.timeout, press.update);
            EXPECT_EQ(Box(), ErrorBox(press.error));
            // The error box stays open for this minute, so once armed, the feeds must continue
            // beneath it.
            Wait(1min);
            Click(IDOK);

            Press(Key::CaptionOk);
            // The question names the timeout in force, which shows that the refused value was not
            // kept.
            EXPECT_THAT(Box(), HasSubstr(question));
            Click(IDNO);
            EXPECT_FALSE(device.WasReset());
        }
        Refuse("");
    };

    refuse_all("within 10 seconds");
    EXPECT_THAT(TakeLog(), Not(HasSubstr("write")));
    EXPECT_EQ(Counters(), "/");

    Enable("20", "4");
    refuse_all("within 20 seconds");
    // Fourteen presses of a minute each make 840 seconds and, at one feed every four, 210 updates.
    // The last feed falls on the final second, leaving the full 20s.
    EXPECT_EQ(Counters(), "840/210");
    Press(Key::Escape);
    ExpectResetAfterExactly(20s);
}

TEST_F(Watchdog, AFailedUpdateTimerIsReportedAndALaterPressMendsIt) {
    Refuse("SetTimer 4");
    Enable("10", "4");
    EXPECT_EQ(Box(), ErrorBox("The update timer could not be started. "
                              "The Watchdog Timer will reset the system."));
    // The watchdog is already armed when the update timer fails, so the second press has to come
    // within ten seconds.
    EXPECT_EQ(device.timer.ResetTime(), desktop.Now() + 10s);
    Wait(5500ms);
    Click(IDOK);

    Refuse("");
    Enable("10", "4");
    Wait(59500ms);
    // The second tick has run since the first press, 5.5s + 59.5s = 65s, while updates count only
    // from the second: 59.5s holds 14 periods of four.
    EXPECT_EQ(Counters(), "65/14");
    EXPECT_FALSE(device.WasReset());
}

TEST_F(Watchdog, FeedsInSilenceWhenTheSecondTickFails) {
    Refuse("SetTimer 62815");
    Enable("10", "4");
    EXPECT_EQ(Box(), "");
    Wait(1min);
    EXPECT_EQ(Counters(), "/15");
}

TEST_F(Watchdog, SurvivesAShortStallButNotALongOne) {
    Enable("10", "4");
    // Ticks missed in a stall merge into one for each timer, hence 1/1. That late feed at 9s moves
    // the reset to 19s, exactly where the next stall ends, before the program can feed again.
    desktop.Stall(9s);
    EXPECT_EQ(Counters(), "1/1");
    EXPECT_FALSE(device.WasReset());
    desktop.Stall(10s);
    EXPECT_TRUE(device.WasReset());
}

}  // namespace
