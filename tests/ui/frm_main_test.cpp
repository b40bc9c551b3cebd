/*
 * Drives the main window on the headless back end through the shared MainWindowTest fixture,
 * covering start-up, the scheduler engine, quick schedules, selection and deletion, the start
 * paths, the tray icon and closing. Each test writes schedule files and registry values first,
 * calls Start(), acts through the User* calls that stand in for the user, and then checks what the
 * fakes recorded: registry, power, tray, process and the runtime's messages and loaded forms.
 * Answers to message boxes are queued with runtime.messages.Answer before the click that asks.
 * AdvanceTo moves the fake clock forward to the next moment that reads the given hour, minute and
 * second. Going by the expectations, the first day is Tuesday 12/8/2026, before 10:01.
 */
#include "ui/frm_main.h"
#include "ui/frm_wizard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "localization/frm_language.h"
#include "scheduling/mod_globals.h"
#include "scheduling/quick_schedule.h"
#include "scheduling/schedule_paths.h"
#include "support/schedule_text.h"
#include "ui/frm_still_running.h"
#include "ui/main_window_fixture.h"

namespace curfew {
namespace {

using platform::MessageAnswer;
using platform::RegistryRoot;
using test::Calls;
using test::kMachineSettings;
using test::kUserSettings;
using test::MainWindowTest;

TEST_F(MainWindowTest, StartsWithItsSchedulesTheActionsAndTheTrayIcon) {
  // Rows are counted from 1 in NextRunOf and SubItem. A weekly "mon,fri" schedule from 12/1 has
  // Friday 12/11 as its next run, because the first day is Tuesday 12/8.
  WriteSchedule("Weekdays", "Shut Down", "12/1/2026", "23:30:00", true, 1, "mon,fri");
  Start();
  EXPECT_TRUE(Main().Visible());
  EXPECT_FALSE(app->splash.Visible());
  EXPECT_TRUE(app->splash.Loaded()) << "the splash stays loaded, hidden";
  EXPECT_EQ(Main().Caption(), "Curfew by Curfew Team");
  EXPECT_EQ(Main().cmdWebsite.Caption(), "Visit curfew.example.org");
  ASSERT_EQ(Main().lstSchedules.ListItemCount(), 1);
  EXPECT_EQ(NextRunOf(1), "12/11/2026 23:30:00");
  EXPECT_EQ(Main().cbShutdown.ListCount(), 4);
  EXPECT_EQ(Main().cbShutdown.Text(), "Shut Down");
  // With no hibernation file, the action box holds four entries and the first Action menu item is
  // disabled; the next test shows five entries once the file exists.
  EXPECT_FALSE(Main().mnuActionItem0.Enabled()) << "no hibernation";
  EXPECT_TRUE(tray.Shown());
  // A run on another day shows its date in the tip. A run later today shows only the time, as the
  // "10:01 AM" tip in the tray test shows.
  EXPECT_EQ(tray.Tip(), "Curfew \u2013 Shut Down at 12/11/2026 11:30 PM") << "as soon as the list is read";
  // 15000 ms is the interval once the icon is shown; a refused icon gets a 5000 ms retry instead,
  // as the retry test checks.
  EXPECT_EQ(Main().tmrTrayIcon.Interval(), 15000);
  EXPECT_EQ(Main().lstSchedules.ColumnWidth(3), 2500);
  EXPECT_TRUE(Main().cmdNewSchedule.Enabled());
  EXPECT_FALSE(Main().cmdEdit.Enabled()) << "until a row is clicked";
}

TEST_F(MainWindowTest, OffersHibernationFirstWhereItIsAvailable) {
  power.SetHibernationFile(true);
  Start();
  EXPECT_EQ(Main().cbShutdown.ListCount(), 5);
  EXPECT_EQ(Main().cbShutdown.Text(), "Hibernate");
  EXPECT_TRUE(Main().mnuActionItem0.Enabled());
}

TEST_F(MainWindowTest, ASecondCopyEndsAtOnceAndAsksTheRunningOneToOpen) {
  process.anotherInstance = true;
  Start();
  // endedWith holds the exit code the program ended with; here it is 0 even though the window
  // never showed.
  EXPECT_EQ(runtime.endedWith, 0);
  EXPECT_FALSE(Main().Visible());
  EXPECT_FALSE(tray.Shown());
  EXPECT_TRUE(tray.askedRunningCopyToOpen);
}

TEST_F(MainWindowTest, StartedAgainWhileHiddenTheWindowOpensAsFromTheTray) {
  Start();
  Main().Hide();
  tray.RequestOpen();
  EXPECT_TRUE(Main().Visible());
  // Reopening from the tray maximises the window, which differs from the double-click path that
  // keeps a minimised state.
  EXPECT_EQ(Main().GetWindowState(), ui::WindowState::Maximized) << "as the tray icon's Open shows it";
}

TEST_F(MainWindowTest, CreatesTheDataFolderWhenMissing) {
  std::filesystem::remove_all(folder.host() / "data");
  Start();
  EXPECT_TRUE(folder.Exists("data"));
}

// The scheduler engine ---------------------------------------------------------------------

TEST_F(MainWindowTest, AWeeklyScheduleFiresAtItsMinuteAsAForcedAction) {
  WriteSchedule("Tuesday", "Shut Down", "12/1/2026", "10:01:00", true, 1, "tue");
  Start();
  EXPECT_EQ(NextRunOf(1), "12/8/2026 10:01:00");
  // At 10:00:59 nothing may fire. At 10:01:05 the run fires once, and moving on to 10:03 must not
  // fire it a second time within the same run.
  AdvanceTo(10, 0, 59);
  EXPECT_TRUE(PowerActions().empty());
  AdvanceTo(10, 1, 5);
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(5)"});
  EXPECT_EQ(NextRunOf(1), "12/15/2026 10:01:00") << "the next run is computed again once the action returned";
  AdvanceTo(10, 3, 0);
  EXPECT_EQ(PowerActions().size(), 1U);
}

TEST_F(MainWindowTest, AStoredRunWritesItsLastRunTimeBeforeTheAction) {
  WriteSchedule("Tuesday", "Shut Down", "12/1/2026", "10:01:00", true, 1, "tue");
  Start();
  std::string fileAtTheAction;
  // The hook reads the schedule file at the moment the power action is made, so it shows what was
  // on disk before the action and not after.
  power.onAction = [&] { fileAtTheAction = folder.Read("data/Tuesday.sch"); };
  AdvanceTo(10, 1, 5);
  ASSERT_EQ(PowerActions(), Calls{"ExitWindowsEx(5)"});
  const std::string lastRun = GetKeyValue(GetSection(fileAtTheAction, "DATA"), "LastRunTime");
  EXPECT_TRUE(lastRun.starts_with("12/8/2026 10:01:")) << lastRun;
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 2), lastRun) << "the row shows what the file has";
  // Only the DATA section gains the last run time; the SCHEDULER section's StartTime stays as
  // written.
  EXPECT_EQ(GetKeyValue(GetSection(folder.Read("data/Tuesday.sch"), "SCHEDULER"), "StartTime"), "10:01:00");
}

TEST_F(MainWindowTest, ARunWhoseFileCannotBeWrittenStillActs) {
  WriteSchedule("Tuesday", "Shut Down", "12/1/2026", "10:01:00", true, 1, "tue");
  const std::string before = folder.Read("data/Tuesday.sch");
  // The user protected the file: the program's note of the run cannot replace it.
  files.SetAttributes(folder.path() + "\\data\\Tuesday.sch", platform::file_attribute::kReadOnly);
  Start();
  AdvanceTo(10, 1, 5);
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(5)"});
  EXPECT_EQ(folder.Read("data/Tuesday.sch"), before);
  // The row's last-run column stays empty because the file did not take the new value.
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 2), "");
  EXPECT_TRUE(runtime.messages.shown().empty()) << "nothing stands in the way of the action";
}

// Installed for everyone, each user's own schedules live in the user's profile, where no other
// user can write; a file in the shared installation folder is never read as a schedule.
TEST_F(MainWindowTest, InstalledForEveryoneOnlyTheUsersOwnSchedulesRun) {
  // An InstallLocation under the uninstall key that points at the test folder marks an install for
  // everyone. The "Planted" schedule in that folder's data directory is then ignored, and only the
  // one under AppData/Local is listed and run.
  registry.Put(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Curfew",
               "InstallLocation", platform::kRegistryString, folder.path() + "\\");
  WriteSchedule("Planted", "Reboot", "12/1/2026", "10:01:00", true, 0);
  folder.Write("AppData/Local/Curfew Team/Curfew/data/Own.sch",
               test::ScheduleText("Shut Down", "12/1/2026", "10:02:00", true, 0));
  Start();
  ASSERT_EQ(Main().lstSchedules.ListItemCount(), 1);
  EXPECT_EQ(Main().lstSchedules.ListItemText(1), "Own");
  AdvanceTo(10, 2, 5);
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(5)"});
}

TEST_F(MainWindowTest, TheTrayTipTellsTheNextActionWhileAnyIsToRun) {
  WriteSchedule("Tuesday", "Shut Down", "12/1/2026", "10:01:00", true, 1, "tue");
  Start();
  AdvanceTo(10, 0, 1);
  // The tip shows only the time here because the run is due today.
  EXPECT_EQ(tray.Tip(), "Curfew \u2013 Shut Down at 10:01 AM");
  Main().chkPrevent.UserClick();
  AdvanceTo(10, 0, 2);
  EXPECT_EQ(tray.Tip(), "Curfew") << "nothing runs while schedules are prevented";
  Main().chkPrevent.UserClick();
  AdvanceTo(10, 1, 5);
  EXPECT_EQ(tray.Tip(), "Curfew \u2013 Shut Down at 12/15/2026 10:01 AM") << "the run after, a week on";
}

TEST_F(MainWindowTest, ANewTaskBarShowsTheIconAtOnce) {
  Start();
  tray.RestartShell();
  // Restarting the shell must show the icon again straight away; with no schedule left to run, the
  // tip is the bare program name.
  EXPECT_TRUE(tray.Shown()) << "not 15 seconds later";
  EXPECT_EQ(tray.Tip(), "Curfew");
}

TEST_F(MainWindowTest, KeepingAwakeHoldsAPowerRequestWithItsReasonUntilTheEnd) {
  Start();
  Main().chkLowPower.UserClick();
  // The power request carries the reason text shown here. Clearing the box, and exiting while it
  // is checked, must each release the request.
  EXPECT_EQ(power.calls().back(), "PowerSetRequest(SystemRequired, Curfew keeps this computer awake)");
  EXPECT_EQ(tray.Tip(), "Curfew \u2013 Kept awake") << "the tip says so at once";
  EXPECT_TRUE(tray.KeptAwake()) << "and so does the icon";
  Main().chkLowPower.UserClick();
  EXPECT_FALSE(tray.KeptAwake());
  EXPECT_EQ(power.calls().back(), "PowerClearRequest(SystemRequired)") << "released with the box";
  Main().chkLowPower.UserClick();
  Main().mnuFileItem6.UserClick();
  EXPECT_EQ(power.calls().back(), "PowerClearRequest(SystemRequired)") << "released at the end";
}

TEST_F(MainWindowTest, ADailyStandBySleepsOnTwoDays) {
  WriteSchedule("Nightly", "Stand by", "12/1/2026", "10:01:00", true, 0);
  Start();
  AdvanceTo(10, 1, 30);
  EXPECT_EQ(PowerActions(), Calls{"SetSuspendState(0, 1)"});
  // A daily schedule fired on 12/8 moves on to 12/9. The second AdvanceTo to the same time lands
  // on the next day and sleeps again.
  EXPECT_EQ(NextRunOf(1), "12/9/2026 10:01:00");
  AdvanceTo(10, 1, 30);
  EXPECT_EQ(PowerActions(), (Calls{"SetSuspendState(0, 1)", "SetSuspendState(0, 1)"}));
}

TEST_F(MainWindowTest, PreventingAtTheDueMinuteSkipsTheRunForGood) {
  WriteSchedule("Daily", "Log Off", "12/1/2026", "10:01:00", true, 0);
  WriteSchedule("Once", "Reboot", "12/8/2026", "10:01:00", false, 0);
  Start();
  Main().chkPrevent.UserClick();
  AdvanceTo(10, 2, 0);
  // While prevented, the due minute passes and the next run still reads 12/8 10:01, because
  // detection does nothing.
  EXPECT_EQ(NextRunOf(1), "12/8/2026 10:01:00") << "while prevented, detection does nothing";
  Main().chkPrevent.UserClick();
  AdvanceTo(10, 5, 0);
  EXPECT_TRUE(PowerActions().empty()) << "a prevented run does not happen later that day";
  EXPECT_EQ(NextRunOf(1), "12/9/2026 10:01:00") << "the daily one still repeats";
  // The one-off reboot that was skipped has no next run left.
  EXPECT_EQ(NextRunOf(2), "");
}

TEST_F(MainWindowTest, OfTwoRowsDueInOneMinuteOnlyTheUpperRuns) {
  WriteSchedule("A", "Reboot", "12/8/2026", "10:01:00", false, 0);
  WriteSchedule("B", "Log Off", "12/8/2026", "10:01:00", false, 0);
  WriteSchedule("C", "Log Off", "12/1/2026", "10:01:00", true, 0);
  Start();
  AdvanceTo(10, 2, 0);
  // Rows A and B are both one-off runs due at 10:01, and C is a daily one. Only one power call is
  // made, for A's reboot. B is dropped for good, and C moves on to tomorrow.
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(6)"});
  EXPECT_EQ(NextRunOf(1), "");
  EXPECT_EQ(NextRunOf(2), "");
  EXPECT_EQ(NextRunOf(3), "12/9/2026 10:01:00") << "a dropped daily schedule runs again tomorrow";
}

TEST_F(MainWindowTest, ARowGoneBetweenQueueingAndHandlingIsSkipped) {
  WriteSchedule("Gone", "Reboot", "12/8/2026", "10:01:00", false, 0);
  Start();
  AdvanceTo(10, 1, 0);  // the first detection tick of the minute queues it
  ASSERT_EQ(Main().lstSchedule.ListCount(), 1);
  std::filesystem::remove(folder.host() / "data" / "Gone.sch");
  // loadData reads the folder again, so the row is gone while lstSchedule still holds the queued
  // run. At handling time the missing row must be skipped and the queue emptied.
  Main().loadData();
  AdvanceTo(10, 2, 0);
  EXPECT_TRUE(PowerActions().empty());
  EXPECT_EQ(Main().lstSchedule.ListCount(), 0);
}

// Quick schedule ---------------------------------------------------------------------------

class QuickScheduleTest : public MainWindowTest {};

TEST_F(QuickScheduleTest, AnAfternoonQuickScheduleFiresAtItsTwentyFourHourMinute) {
  Start();
  // At 15:44:12, "In 1 Minute" gives 15:45:12, which is listed as 3:45:12 PM. The run is due from
  // 15:45:01, the first tick of that minute, and not only at :12.
  AdvanceTo(15, 44, 12);
  Main().cmbTime.UserPick(1);  // In 1 Minute
  Main().cmdGo.UserClick();
  ASSERT_EQ(Main().lstSchedules.ListItemCount(), 1);
  EXPECT_EQ(Main().lstSchedules.ListItemText(1), "Quick Schedule 12/8/2026 3:44:12 PM");
  EXPECT_EQ(NextRunOf(1), "12/8/2026 3:45:12 PM");
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 4), "Yes");
  AdvanceTo(15, 44, 59);
  EXPECT_TRUE(PowerActions().empty());
  AdvanceTo(15, 45, 1);
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(5)"}) << "due from the first tick of its minute";
  EXPECT_EQ(NextRunOf(1), "") << "a quick schedule runs once";
}

TEST_F(QuickScheduleTest, LowerCaseNowAddsARowThatNeverRuns) {
  Start();
  // Typing a lowercase "now" shows no confirmation and adds a row that has no next run, so nothing
  // ever fires. The reload below must keep that row.
  Main().cmbTime.UserType("now");
  Main().cmdGo.UserClick();
  EXPECT_TRUE(runtime.messages.shown().empty());
  ASSERT_EQ(Main().lstSchedules.ListItemCount(), 1);
  EXPECT_EQ(NextRunOf(1), "");
  Main().loadData();
  EXPECT_EQ(Main().lstSchedules.ListItemCount(), 1) << "a reload keeps what the user made";
}

TEST_F(QuickScheduleTest, NowAsksAndActsWithoutForce) {
  Start();
  Main().cbShutdown.UserPick(1);  // Reboot
  // The first Go is cancelled, so nothing acts. The second Go, given by Enter and answered Ok,
  // reboots with argument 2, whereas the scheduled reboot in the two-rows test passes 6.
  runtime.messages.Answer(MessageAnswer::Cancel);
  Main().cmdGo.UserClick();
  EXPECT_TRUE(PowerActions().empty());
  runtime.messages.Answer(MessageAnswer::Ok);
  Main().cbShutdown.UserKeyPress(13);  // Enter in the action box is Go
  EXPECT_EQ(PowerActions(), Calls{"ExitWindowsEx(2)"});
  ASSERT_EQ(runtime.messages.shown().size(), 2U);
  EXPECT_EQ(runtime.messages.shown()[1].text, "Are you sure you want to perform the selected action immediately?");
  EXPECT_EQ(runtime.messages.shown()[1].title, "Confirm Choice");
  EXPECT_EQ(runtime.messages.shown()[1].buttons, platform::MessageButtons::OkCancel);
}

TEST_F(QuickScheduleTest, TheActionMenuAsksAndActs) {
  Start();
  runtime.messages.Answer(MessageAnswer::Ok);
  Main().mnuActionItem4.UserClick();
  // The Action menu's suspend passes 0 as its last argument, while the scheduled stand-by passes
  // 1.
  EXPECT_EQ(PowerActions(), Calls{"SetSuspendState(0, 0)"});
}

TEST(QuickScheduleMoment, OneMonthLandsOnTheLastDayOfAShortMonth) {
  using test::AppFixture;
  // Adding a month to January 31 clamps to the last day of February: 28 in 2027 and 29 in the leap
  // year 2028. From 12/15 it crosses into the next year.
  EXPECT_EQ(QuickScheduleMoment("In 1 Month", AppFixture::At(2027, 1, 31, 9, 0, 0)),
            AppFixture::At(2027, 2, 28, 9, 0, 0));
  EXPECT_EQ(QuickScheduleMoment("In 1 Month", AppFixture::At(2028, 1, 31, 9, 0, 0)),
            AppFixture::At(2028, 2, 29, 9, 0, 0));
  EXPECT_EQ(QuickScheduleMoment("In 1 Month", AppFixture::At(2026, 12, 15, 9, 0, 0)),
            AppFixture::At(2027, 1, 15, 9, 0, 0));
  // A lowercase "in 15 Minutes" is understood and rolls 23:50 on New Year's Eve over to 00:05 on
  // 1/1/2027. The same text with a capital "In", and "Now", give no moment.
  EXPECT_EQ(QuickScheduleMoment("in 15 Minutes", AppFixture::At(2026, 12, 31, 23, 50, 0)),
            AppFixture::At(2027, 1, 1, 0, 5, 0));
  EXPECT_EQ(QuickScheduleMoment("In 15 Minutes", AppFixture::At(2026, 12, 31, 23, 50, 0)), std::nullopt);
  EXPECT_EQ(QuickScheduleMoment("Now", AppFixture::At(2026, 12, 31, 23, 50, 0)), std::nullopt);
}

// Selection, delete, options -----------------------------------------------------------------

TEST_F(MainWindowTest, DeleteAsksThenRemovesTheFileAndReloads) {
  WriteSchedule("Old", "Reboot", "12/1/2026", "23:00:00", false, 0);
  Start();
  Main().lstSchedules.UserSelectItem(1);
  // Clicking a row fills the context's SelectedSchedule from that row's file, which enables
  // Delete.
  EXPECT_EQ(Main().Context().SelectedSchedule.name, "Old");
  EXPECT_EQ(Main().Context().SelectedSchedule.StartTime, "23:00:00");
  EXPECT_TRUE(Main().cmdDelete.Enabled());
  runtime.messages.Answer(MessageAnswer::Yes);
  Main().cmdDelete.UserClick();
  EXPECT_FALSE(folder.Exists("data/Old.sch"));
  EXPECT_EQ(Main().lstSchedules.ListItemCount(), 0);
  EXPECT_FALSE(Main().cmdDelete.Enabled());
  EXPECT_EQ(runtime.messages.shown().back().title, "Really delete?");
}

TEST_F(MainWindowTest, EditAndDeleteFollowTheSelectionTheListShows) {
  WriteSchedule("Kept", "Reboot", "12/1/2026", "23:00:00", false, 0);
  Start();
  Main().lstSchedules.UserSelectItem(1);
  Main().lstSchedules.UserClearSelection();  // a click on the list's empty part
  EXPECT_FALSE(Main().cmdDelete.Enabled());
  EXPECT_FALSE(Main().mnuFileItem1.Enabled());
  runtime.messages.Answer(MessageAnswer::Yes);
  // With the selection cleared, the File menu's delete must neither ask nor delete, even though a
  // Yes answer is queued.
  Main().mnuFileItem2.UserClick();
  EXPECT_TRUE(folder.Exists("data/Kept.sch"));
  EXPECT_TRUE(runtime.messages.shown().empty());

  Main().lstSchedules.UserSelectItem(1);
  Main().cmdEdit.UserClick();
  ASSERT_NE(Main().ScheduleEditor(), nullptr);
  Main().ScheduleEditor()->cmdOK.UserClick();  // the list is loaded anew, with no row selected
  EXPECT_EQ(Main().lstSchedules.SelectedItem(), 0);
  EXPECT_FALSE(Main().cmdEdit.Enabled());
  EXPECT_FALSE(Main().cmdDelete.Enabled());
}

// One way of raising a confirmation box. The description names the case in test output, and ask
// performs the user's action on the main window.
struct Confirmation {
  const char* description;
  std::function<void(frmMain&)> ask;
};

// Google Test finds this overload by argument lookup and prints the description in place of the
// raw bytes of the struct.
void PrintTo(const Confirmation& c, std::ostream* out) { *out << c.description; }

class Confirmations : public MainWindowTest, public testing::WithParamInterface<Confirmation> {};

// Enter acts as Go in the action box, so Enter on the confirmation that follows must not act:
// the box is answered here as Enter would answer it.
TEST_P(Confirmations, EnterAnswersNo) {
  WriteSchedule("Kept", "Reboot", "12/1/2026", "23:00:00", false, 0);
  Start();
  Main().lstSchedules.UserSelectItem(1);
  GetParam().ask(Main());
  ASSERT_EQ(runtime.messages.shown().size(), 1U);
  // The box must make its second button the default, so Enter does not confirm. With no answer
  // queued, nothing acts and the schedule file stays.
  EXPECT_EQ(runtime.messages.shown()[0].defaultButton, platform::DefaultButton::Second);
  EXPECT_TRUE(PowerActions().empty());
  EXPECT_TRUE(folder.Exists("data/Kept.sch"));
}

INSTANTIATE_TEST_SUITE_P(Boxes, Confirmations,
                         testing::Values(Confirmation{"Now, by Enter in the action box",
                                                      [](frmMain& main) { main.cbShutdown.UserKeyPress(13); }},
                                         Confirmation{"an Action menu entry",
                                                      [](frmMain& main) { main.mnuActionItem1.UserClick(); }},
                                         Confirmation{"Delete", [](frmMain& main) { main.cmdDelete.UserClick(); }}));

TEST_F(MainWindowTest, ANowActionSavesTheColumnWidthsFirst) {
  Start();
  // Column 1 is widened to 4000 and a confirmed Log Off follows. The width must already be in the
  // user's settings when the log-off call is made, since the session may end with it.
  Main().lstSchedules.UserResizeColumn(1, 4000);
  runtime.messages.Answer(MessageAnswer::Ok);
  Main().mnuActionItem3.UserClick();  // Log Off
  ASSERT_EQ(PowerActions(), Calls{"ExitWindowsEx(0)"});
  EXPECT_EQ(registry.Get(RegistryRoot::CurrentUser, kUserSettings, "BackupSetColumn1"), "4000");
}

TEST_F(MainWindowTest, ARowClickTreatsAnOverlongFileLikeTheList) {
  WriteSchedule("Long", "Reboot", "12/1/2026", "23:00:00", false, 0);
  // Appending 40000 spaces pushes the file past the readable size. The list then shows an empty
  // start time, and a row click must read the file the same way.
  folder.Write("data/Long.sch", folder.Read("data/Long.sch") + std::string(40000, ' '));
  Start();
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 1), "");
  Main().lstSchedules.UserSelectItem(1);
  EXPECT_EQ(Main().Context().SelectedSchedule.StartTime, "") << "outside the format for every reader";
}

TEST_F(MainWindowTest, PreventingSleepHoldsTheSystemAwakeUntilTheEnd) {
  Start();
  Main().chkLowPower.UserClick();
  // Keeping awake sets both the continuous and system-required flags and installs the power filter
  // on the main window's handle. Exit leaves only the continuous flag set and removes the filter.
  EXPECT_EQ(power.executionState(),
            platform::execution_state::kContinuous | platform::execution_state::kSystemRequired);
  EXPECT_EQ(powerFilter.installedOn(), Main().Handle());
  Main().mnuFileItem6.UserClick();
  EXPECT_EQ(power.executionState(), platform::execution_state::kContinuous);
  EXPECT_FALSE(powerFilter.Installed());
}

TEST_F(MainWindowTest, PowerOptionsOpensThePanelOrSaysItCannot) {
  Start();
  Main().cmdPower.UserClick();
  // The Power button starts the control panel applet. When starting fails, the Power Options menu
  // entry shows the one message checked below.
  EXPECT_EQ(process.started, std::vector<std::string>{"control.exe powercfg.cpl"});
  EXPECT_TRUE(runtime.messages.shown().empty());
  process.startSucceeds = false;
  Main().mnuPowerOptions.UserClick();
  ASSERT_EQ(runtime.messages.shown().size(), 1U);
  EXPECT_EQ(runtime.messages.shown()[0].text, "The Power Options of Windows could not be opened.");
}

TEST_F(MainWindowTest, ColumnWidthsRoundTrip) {
  Start();
  Main().lstSchedules.UserResizeColumn(2, 1800);
  Main().mnuFileItem6.UserClick();
  EXPECT_EQ(registry.Get(RegistryRoot::CurrentUser, kUserSettings, "BackupSetColumn2"), "1800");
  // Restart builds a second app over the same fake registry. Column 2 comes back at 1800, and
  // column 1 keeps its 2500 default.
  auto next = Restart();
  EXPECT_EQ(next->main.lstSchedules.ColumnWidth(2), 1800);
  EXPECT_EQ(next->main.lstSchedules.ColumnWidth(1), 2500);
}

TEST_F(MainWindowTest, TheListStretchesWithTheWindow) {
  Start();
  Main().Move({0, 0, 15000, 9000});
  Main().Resized();
  // At 15000 by 9000 the list becomes 14740 wide (15000 - 60 - 200) and 6320 high (9000 - 1680 -
  // 1000).
  EXPECT_EQ(Main().lstSchedules.Position().width, 15000 - 60 - 200);
  EXPECT_EQ(Main().lstSchedules.Position().height, 9000 - 1680 - 1000);
  Main().Move({0, 0, 5000, 2000});
  Main().Resized();
  // At a width of 5000 the website button's expected width is 4920.
  EXPECT_EQ(Main().cmdWebsite.Position().width, 9720 + 200 - 5000) << "never negative";
}

// Start paths --------------------------------------------------------------------------------

TEST_F(MainWindowTest, TheFirstStartShowsTheLanguageDialogAndTheHelpOnce) {
  // The language is stored as a DWORD holding no text. It counts as never chosen, so the language
  // dialog shows modally before the caption is set.
  registry.Put(RegistryRoot::CurrentUser, kUserSettings, "Language", platform::kRegistryDword, "");
  registry.Put(RegistryRoot::CurrentUser, kUserSettings, "showHelp", platform::kRegistryString, "1");
  folder.Write("Help.chm", "ITSF");
  std::vector<std::string> modal;
  runtime.onModal = [&](ui::Form& form) {
    modal.push_back(form.Name() + " over '" + Main().Caption() + "'");
    // Unloading each modal form at once lets Start go on, as if the user had closed the dialog.
    form.Unload();
  };
  Start();
  EXPECT_EQ(modal, (std::vector<std::string>{"frmLanguage over ''"}))
      << "a language that is not a text counts as not chosen; the dialog comes before the caption";
  ASSERT_EQ(process.opened.size(), 1u);
  EXPECT_EQ(process.opened[0].path, files.ProgramFolder() + "\\Help.chm");
  EXPECT_EQ(registry.Get(RegistryRoot::CurrentUser, kUserSettings, "showHelp"), "0");
  // Showing the help once clears showHelp both for the user and for the machine, so it is not
  // shown again.
  EXPECT_EQ(registry.Get(RegistryRoot::LocalMachine, kMachineSettings, "showHelp"), "0");
  EXPECT_FALSE(Main().LanguageDialog()->Loaded());
}

TEST_F(MainWindowTest, StartingMinimisedShowsOnlyTheTrayIcon) {
  SetMachine("chkMin", "1");
  Start();
  EXPECT_TRUE(Main().Loaded());
  EXPECT_FALSE(Main().Visible());
  // Starting minimised leaves the window loaded but hidden, and sets SuppressPermissionDialog.
  EXPECT_TRUE(Main().Context().SuppressPermissionDialog);
  EXPECT_TRUE(tray.Shown());
}

TEST_F(MainWindowTest, SkippingTheSplashStillStartsTheProgram) {
  SetMachine("chkSplash", "1");
  Start();
  EXPECT_FALSE(app->splash.Visible());
  EXPECT_TRUE(Main().Visible());
}

// Tray ---------------------------------------------------------------------------------------

TEST_F(MainWindowTest, TrayNotificationsFollowTheDispatchTable) {
  Start();
  std::vector<ui::Menu*> popups;
  runtime.onPopup = [&](ui::Menu& menu) { popups.push_back(&menu); };
  // Notifications 512, 513 and 516 open no menu, while 514 and 517 each pop up mnuTray once.
  // Further down, 515 shows the hidden window and brings it forward.
  for (int message : {512, 513, 516}) tray.Notify(message);
  EXPECT_TRUE(popups.empty());
  tray.Notify(514);
  tray.Notify(517);
  EXPECT_EQ(popups, (std::vector<ui::Menu*>{&Main().mnuTray, &Main().mnuTray}));

  Main().Hide();
  tray.Notify(515);
  EXPECT_TRUE(Main().Visible());
  EXPECT_EQ(runtime.broughtToFront.back(), "Curfew by Curfew Team");
}

TEST_F(MainWindowTest, ATrayDoubleClickKeepsTheWindowState) {
  Start();
  Main().SetWindowState(ui::WindowState::Minimized);
  Main().Hide();
  tray.Notify(515);
  EXPECT_TRUE(Main().Visible());
  // A double-click brings the window back in the state it was hidden in, unlike the tray menu's
  // Open, which maximises.
  EXPECT_EQ(Main().GetWindowState(), ui::WindowState::Minimized) << "hidden while minimised, back minimised";
}

TEST_F(MainWindowTest, HideMenuOnlyClosesTheMenu) {
  Start();
  // The popup handler clicks the menu's second item through the menu's parent form. That item must
  // leave the window, the icon and the program as they were.
  runtime.onPopup = [](ui::Menu& menu) { static_cast<frmMain&>(menu.Parent()).mnuTrayItem1.UserClick(); };
  tray.Notify(517);
  EXPECT_TRUE(Main().Visible());
  EXPECT_EQ(Main().GetWindowState(), ui::WindowState::Maximized);
  EXPECT_FALSE(runtime.endedWith.has_value());
  EXPECT_TRUE(runtime.broughtToFront.empty());
  EXPECT_TRUE(tray.Shown());
}

TEST_F(MainWindowTest, TrayOpenShowsTheWindowMaximised) {
  Start();
  Main().SetWindowState(ui::WindowState::Minimized);
  Main().Hide();
  Main().mnuTrayItem0.UserClick();
  EXPECT_TRUE(Main().Visible());
  EXPECT_EQ(Main().GetWindowState(), ui::WindowState::Maximized);
}

TEST_F(MainWindowTest, TheIconIsRetriedAndReassertedOnItsTimer) {
  tray.refuseAdd = true;
  Start();
  EXPECT_FALSE(tray.Shown());
  // When the icon is refused, the timer retries every 5000 ms and returns to 15000 once the icon
  // is shown. On a later tick it puts back an icon the task bar lost.
  EXPECT_EQ(Main().tmrTrayIcon.Interval(), 5000);
  tray.refuseAdd = false;
  runtime.Advance(5000);
  EXPECT_TRUE(tray.Shown());
  EXPECT_EQ(Main().tmrTrayIcon.Interval(), 15000);
  tray.LoseIcon();  // the task bar restarted
  runtime.Advance(15000);
  EXPECT_TRUE(tray.Shown());
}

// Closing ------------------------------------------------------------------------------------

TEST_F(MainWindowTest, ClosingHidesAndRemindsUntilTheUserSaysOtherwise) {
  Start();
  Main().UserClose();
  EXPECT_TRUE(Main().Loaded());
  EXPECT_FALSE(Main().Visible());
  EXPECT_FALSE(runtime.endedWith.has_value());
  const auto forms = runtime.LoadedForms();
  const auto reminder =
      std::find_if(forms.begin(), forms.end(), [](ui::Form* f) { return f->Name() == "frmStillRunning"; });
  ASSERT_NE(reminder, forms.end());
  auto& stillRunning = static_cast<frmStillRunning&>(**reminder);
  EXPECT_EQ(stillRunning.Caption(), "Curfew is still running");
  // Ticking "don't show" stores "1" machine-wide. The second close below then hides the window
  // without a reminder.
  stillRunning.chkNoShow.UserClick();
  stillRunning.cmdOK.UserClick();
  EXPECT_FALSE(stillRunning.Loaded());
  EXPECT_EQ(registry.Get(RegistryRoot::LocalMachine, kMachineSettings, "chkNoShow"), "1");

  Main().Show();
  Main().UserClose();
  EXPECT_FALSE(Main().Visible());
  EXPECT_EQ(runtime.LoadedForms().size(), 2U) << "no reminder: the splash and the main window";
}

TEST_F(MainWindowTest, TheReminderNamesATemporaryScheduleStillToCome) {
  Start();
  // Going by the expected 11:00 AM, "In 1 Hour" is picked while the clock reads 10:00.
  Main().cmbTime.UserPick(5);  // In 1 Hour
  Main().cmdGo.UserClick();
  Main().UserClose();
  auto& reminder = static_cast<frmStillRunning&>(*runtime.LoadedForms().back());
  ASSERT_EQ(reminder.Name(), "frmStillRunning");
  EXPECT_TRUE(reminder.lblQuick.Visible());
  EXPECT_EQ(reminder.lblQuick.Caption(),
            "A temporary schedule is waiting: Shut Down at 11:00 AM. It runs only while Curfew runs.");
  // With the quick-schedule label shown, the OK button must sit below the label's bottom edge.
  EXPECT_GT(reminder.cmdOK.Position().top, reminder.lblQuick.Position().top + reminder.lblQuick.Position().height);
  reminder.UserPressEnter();
  Main().mnuFileItem6.UserClick();  // Exit: the temporary schedule ends with the program, and says so
  // Exiting while a temporary schedule is waiting records a Disarmed event with "program ended" as
  // the last history entry.
  const auto events = app->context.EventHistory().Read();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().event, HistoryEvent::Disarmed);
  EXPECT_EQ(events.back().details, "program ended");
}

// What the user is told of without a window: a log-off another program cancelled, and decisions
// that could not be read.
TEST_F(MainWindowTest, ACancelledLogOffAndUnreadableDecisionsAreToldInTheTray) {
  // An unreadable decisions file is reported by a single tray notification at start, not by a
  // message box.
  folder.Write("data/decisions.txt", "garbage");
  Start();
  ASSERT_EQ(tray.notifications.size(), 1U);
  EXPECT_TRUE(
      tray.notifications[0].starts_with("Skipped and postponed runs could not be read: They were set aside in "))
      << tray.notifications[0];
  runtime.messages.Answer(platform::MessageAnswer::Ok);
  Main().mnuActionItem3.UserClick();  // Log Off, confirmed
  // A cancelled session end after a confirmed Log Off adds a second tray notification that names
  // the action.
  Main().SystemChanged(ui::SystemChange::SessionEndCancelled);
  ASSERT_EQ(tray.notifications.size(), 2U);
  EXPECT_EQ(tray.notifications[1],
            "Log Off: cancelled: Another program stopped Windows from ending the session, so nothing was closed.");
}

TEST_F(MainWindowTest, EnterOrEscDismissTheReminder) {
  Start();
  // Each pass closes the window, dismisses the reminder with one key through a pointer to a Form
  // member, and shows the window again for the next pass.
  for (const auto press : {&ui::Form::UserPressEnter, &ui::Form::UserPressEscape}) {
    Main().UserClose();
    ui::Form& reminder = *runtime.LoadedForms().back();
    ASSERT_EQ(reminder.Name(), "frmStillRunning");
    (reminder.*press)();
    EXPECT_FALSE(reminder.Loaded());
    EXPECT_TRUE(Main().Loaded());
    Main().Show();
  }
}

TEST_F(MainWindowTest, TheReminderCanEndTheProgramForGood) {
  Start();
  Main().UserClose();
  auto forms = runtime.LoadedForms();
  auto& stillRunning = static_cast<frmStillRunning&>(*forms.back());
  // Ticking "always exit" and pressing OK ends the program with code 0, unloads every form,
  // removes the icon and stores "1" machine-wide.
  stillRunning.chkAlwaysExit.UserClick();
  stillRunning.cmdOK.UserClick();
  EXPECT_EQ(runtime.endedWith, 0);
  EXPECT_FALSE(Main().Loaded());
  EXPECT_FALSE(tray.Shown()) << "the icon goes with the program";
  EXPECT_EQ(registry.Get(RegistryRoot::LocalMachine, kMachineSettings, "chkAlwaysExit"), "1");
  EXPECT_TRUE(runtime.LoadedForms().empty());
}

// One way of ending the program. The description names the case in test output, and act performs
// it on the main window.
struct ExitPath {
  const char* description;
  std::function<void(frmMain&)> act;
};

void PrintTo(const ExitPath& path, std::ostream* out) { *out << path.description; }

class ExitPaths : public MainWindowTest, public testing::WithParamInterface<ExitPath> {};

TEST_P(ExitPaths, EndTheProgramWithoutAReminder) {
  Start();
  // Each path must end with code 0, with no form left loaded and no icon in the tray, so no
  // reminder appears.
  GetParam().act(Main());
  EXPECT_EQ(runtime.endedWith, 0);
  EXPECT_TRUE(runtime.LoadedForms().empty());
  EXPECT_FALSE(tray.Shown());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExitPaths,
    testing::Values(ExitPath{"File Exit", [](frmMain& main) { main.mnuFileItem6.UserClick(); }},
                    ExitPath{"tray Exit", [](frmMain& main) { main.mnuTrayItem3.UserClick(); }},
                    ExitPath{"Windows logs off", [](frmMain& main) { main.UserClose(ui::UnloadMode::AppWindows); }},
                    ExitPath{"Task Manager", [](frmMain& main) { main.UserClose(ui::UnloadMode::TaskManager); }}));

// A setting of another type (a number written by hand or by another tool) makes its read fail;
// closing must still hide the window and show the reminder, and the program goes on.
TEST_F(MainWindowTest, ClosingSurvivesASettingThatIsNoText) {
  // The DWORD makes the read of chkAlwaysExit fail. Closing must then behave as if the box were
  // unchecked: hide the window and show the reminder, while the tray's Exit still ends the
  // program.
  registry.Put(RegistryRoot::LocalMachine, kMachineSettings, "chkAlwaysExit", platform::kRegistryDword, "1");
  Start();
  EXPECT_NO_THROW(Main().UserClose());
  EXPECT_TRUE(Main().Loaded());
  EXPECT_FALSE(Main().Visible());
  EXPECT_FALSE(runtime.endedWith.has_value());
  const auto forms = runtime.LoadedForms();
  ASSERT_EQ(forms.back()->Name(), "frmStillRunning");
  EXPECT_EQ(forms.back()->Caption(), "Curfew is still running");
  Main().mnuTrayItem3.UserClick();
  EXPECT_EQ(runtime.endedWith, 0);
  EXPECT_TRUE(runtime.LoadedForms().empty());
}

TEST_F(MainWindowTest, TheUnloadClosesTheOtherWindowsBeforeThePowerObject) {
  struct Other : ui::Form {
    Other(ui::WindowRuntime& runtime, std::function<void()> onUnload)
        : ui::Form(runtime, "frmOther"), onUnload_(std::move(onUnload)) {}
    void Form_Unload(bool&) override { onUnload_(); }
    std::function<void()> onUnload_;
  };
  std::uint32_t stateAtUnload = 0;
  Start();
  Other other(runtime, [&] { stateAtUnload = power.executionState(); });
  other.Load();
  // Keeping the extra form in the splash place makes the main window's unload close it, so the
  // order of the unloads can be checked.
  Main().Context().Windows().Keep(OpenWindows::Place::Splash, other);
  Main().chkLowPower.UserClick();
  Main().mnuFileItem6.UserClick();
  EXPECT_FALSE(other.Loaded());
  EXPECT_EQ(stateAtUnload, platform::execution_state::kContinuous | platform::execution_state::kSystemRequired)
      << "still awake: the power object goes after the other windows";
  EXPECT_EQ(power.executionState(), platform::execution_state::kContinuous);
}

TEST_F(MainWindowTest, AlwaysExitMakesTheCloseBoxEndTheProgram) {
  // With chkAlwaysExit stored as "1", the close box ends the program with code 0 instead of hiding
  // the window.
  SetMachine("chkAlwaysExit", "1");
  Start();
  Main().UserClose();
  EXPECT_EQ(runtime.endedWith, 0);
}

}  // namespace
}  // namespace curfew
