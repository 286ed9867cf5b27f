// Start-up, and the dialog before anything is armed.

#include "source/Quelmar.h"
#include "source/QuelmarDlg.h"
#include "tests/program_fixture.h"

namespace {

using StartUp = ProgramFixture;
using MainDialog = ProgramFixture;

// InitInstance sets the members to 10 and 4 before DoModal, and DoDataExchange carries them into
// the fields. The counters stay empty because only OnTimer writes them, and no timer runs before
// an accepted press.
TEST_F(StartUp, ShowsTheDialogWithItsPresets) {
    Launch();
    ASSERT_EQ(desktop.windows.size(), 1);
    EXPECT_EQ(Dialog().layout.title, u"Quelmar Application");
    EXPECT_TRUE(Dialog().layout.caption_ok && Dialog().layout.close_box && Dialog().centred);
    EXPECT_EQ(Field(IDC_WDTIMER_ENABLE), "10");
    EXPECT_EQ(Field(IDC_WDTIMER_UPDATE), "4");
    EXPECT_EQ(Field(IDC_SECOND_COUNTER), "");
    EXPECT_EQ(Field(IDC_UPDATE_COUNTER), "");
    EXPECT_EQ(Dialog().focused, IDC_WDTIMER_ENABLE);
    // OnInitDialog passes the same handle to SetIcon twice; the flag picks the 32-pixel or the
    // 16-pixel image.
    EXPECT_EQ(Dialog().task_icon.side, 32);
    EXPECT_EQ(Dialog().caption_icon.side, 16);
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
}

// The box comes up before InitInstance builds the dialog, so it is the only window. Its caption
// follows the program path that the fixture gives, tools/Renamed.exe.
TEST_F(StartUp, FailedSocketStartShowsOnlyABoxNamedAfterTheExecutable) {
    Refuse("AfxSocketInit");
    Launch();
    EXPECT_EQ(desktop.windows.size(), 1);
    EXPECT_EQ(Box(), "Renamed [!] Windows CE sockets initialization failed. [OK]");
    Press(Key::Enter);
    EXPECT_FALSE(desktop.Running());
}

TEST_F(StartUp, FailedModalRunLeavesNoMainWindowBehind) {
    desktop.refuse_windows = true;
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);

    desktop.refuse_windows = false;
    // Windows can be created again by now, so the -1 comes from the missing dialog template alone.
    system.resources = platform::Resources({});
    EXPECT_EQ(CQuelmarDlg(nullptr).DoModal(), -1);
}

// The focus starts on 1000, so each list is one full lap that ends there. Labels are passed over.
TEST_F(MainDialog, TabGoesRoundTheSixStopsBothWays) {
    Launch();
    for (const int stop : {1001, 1002, 1003, 1004, 1, 1000}) {
        Press(Key::Tab);
        EXPECT_EQ(Dialog().focused, stop);
    }
    for (const int stop : {1, 1004, 1003, 1002, 1001, 1000}) {
        Press(Key::BackTab);
        EXPECT_EQ(Dialog().focused, stop);
    }
}

TEST_F(MainDialog, EverySourceOfTheOkCommandAsks) {
    const auto expect_question = [&] {
        EXPECT_EQ(Box(),
                  "Question [?] The Watchdog Timer is currently enabled.\n"
                  "System will reset within 10 seconds of exiting this app.\n\n"
                  "Do you want to exit program now? [Yes] [No]");
        Click(IDNO);
    };
    Launch();
    Click(IDOK);
    expect_question();
    Press(Key::CaptionOk);
    expect_question();
    // Stop 1004 is left out: it is the button that arms the watchdog, and Enter presses a focused
    // button rather than OK.
    for (const int stop : {1000, 1001, 1002, 1003, IDOK}) {
        Dialog().focused = stop;
        Press(Key::Enter);
        expect_question();
    }
}

TEST_F(MainDialog, TakesNoInputUnderABoxOrAfterItsEnd) {
    const platform::Input enable = {Key::Click, IDC_ENABLE_WATCHDOG};
    Launch();
    Click(IDOK);
    // Close would have ended the dialog, so its still running after the No shows that this batch
    // was dropped.
    desktop.Send(Dialog(), {enable, {Key::Close}});
    Click(IDNO);
    ASSERT_TRUE(desktop.Running());

    // Escape ends the dialog, so the click behind it in the same batch comes too late. An empty
    // reset time proves that neither click armed the timer.
    desktop.Send(Dialog(), {{Key::Escape}, enable});
    EXPECT_FALSE(desktop.Running());
    EXPECT_EQ(device.timer.ResetTime(), std::nullopt);
}

TEST_F(MainDialog, OnlyOkCopiesTheFieldsIntoTheMembers) {
    // Enter needs a Y after it because OnOK asks first; Escape and Close cancel without a
    // question.
    const struct {
        std::vector<Key> keys;
        int result;
        std::u16string timeout;
    } cases[] = {{{Key::Enter, Key::LetterY}, IDOK, u" tén "},
                 {{Key::Escape}, IDCANCEL, u"10"},
                 {{Key::Close}, IDCANCEL, u"10"}};

    for (const auto& expected : cases) {
        CQuelmarDlg dialog(nullptr);
        dialog.m_strWDTimerEnable = u"10";
        int result = 0;
        desktop.Start([&] { result = dialog.DoModal(); });
        Type(IDC_WDTIMER_ENABLE, " tén ");
        for (const Key key : expected.keys)
            Press(key);

        ASSERT_FALSE(desktop.Running());
        EXPECT_EQ(result, expected.result);
        EXPECT_EQ(std::u16string(dialog.m_strWDTimerEnable), expected.timeout);
    }
}

}  // namespace
