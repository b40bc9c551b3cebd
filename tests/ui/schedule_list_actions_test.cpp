// The schedule list on the headless back end: rows ordered by a column (a view only), and a
// row's context menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scheduling/mod_globals.h"
#include "ui/frm_main.h"
#include "ui/frm_wizard.h"
#include "ui/main_window_fixture.h"

namespace curfew {
namespace {

using platform::MessageAnswer;
using platform::RegistryRoot;
using test::Calls;
using test::kUserSettings;
using test::MainWindowTest;

// Adds helpers that read the list in its shown order and choose from a row's context menu by the
// row's name.
class ScheduleListActionsTest : public MainWindowTest {
 protected:
  // Returns the row texts in display order, that is after any sorting.
  static std::vector<std::string> Names(const frmMain& main) {
    std::vector<std::string> names;
    for (const ui::ListView::Row& row : main.lstSchedules.Rows()) names.push_back(row.text);
    return names;
  }
  // Scans rows 1 to ListItemCount by shown text; returns 0 when no row matches, which callers pass
  // on unchanged.
  int RowNamed(const std::string& name) {
    for (int row = 1; row <= Main().lstSchedules.ListItemCount(); ++row)
      if (Main().lstSchedules.ListItemText(row) == name) return row;
    return 0;
  }
  // Opens the row's menu as a right click does and clicks the item.
  void Choose(const std::string& name, ui::Menu& item) {
    // The popup hook clicks the item while the menu is up, standing in for the user's choice; it
    // is cleared afterwards so later popups choose nothing.
    runtime.onPopup = [&item](ui::Menu&) { item.UserClick(); };
    Main().lstSchedules.UserContextMenu(RowNamed(name));
    runtime.onPopup = nullptr;
  }
};

// Next runs whose text sorts otherwise than their dates; a schedule without a run comes last
// whichever way the list goes.
TEST_F(ScheduleListActionsTest, AColumnOrdersTheRowsByValueAndTheOrderIsKept) {
  // "12/10/2026" sorts before "12/9/2026" as text, and Never has no start, so it has no next run.
  WriteSchedule("Later", "Reboot", "12/10/2026", "09:00:00", false, 0);
  WriteSchedule("Never", "Reboot", "", "", false, 0);
  WriteSchedule("Sooner", "Reboot", "12/9/2026", "23:00:00", false, 0);
  Start();
  // First click on the next-run column sorts ascending by moment with an up arrow; the second
  // reverses to descending, and the schedule with no run stays last both times.
  Main().lstSchedules.UserClickColumn(4);
  EXPECT_EQ(Names(Main()), (std::vector<std::string>{"Sooner", "Later", "Never"}));
  EXPECT_EQ(Main().lstSchedules.ColumnSortArrow(4), ui::ListView::SortArrow::Up);
  Main().lstSchedules.UserClickColumn(4);
  EXPECT_EQ(Names(Main()), (std::vector<std::string>{"Later", "Sooner", "Never"}));
  EXPECT_EQ(Main().lstSchedules.ColumnSortArrow(4), ui::ListView::SortArrow::Down);
  // Sorting by name moves the arrow to that column and clears the next-run column's arrow.
  Main().lstSchedules.UserClickColumn(1);
  EXPECT_EQ(Names(Main()), (std::vector<std::string>{"Later", "Never", "Sooner"}));
  EXPECT_EQ(Main().lstSchedules.ColumnSortArrow(4), ui::ListView::SortArrow::None);
  // A second click on the name column makes it descending; quitting stores the order under
  // ScheduleSort in the user's settings and a restart restores it, arrow included.
  Main().lstSchedules.UserClickColumn(1);
  Main().mnuFileItem6.UserClick();
  EXPECT_EQ(registry.Get(RegistryRoot::CurrentUser, kUserSettings, "ScheduleSort"), "-1");
  auto next = Restart();
  EXPECT_EQ(Names(next->main), (std::vector<std::string>{"Sooner", "Never", "Later"}));
  EXPECT_EQ(next->main.lstSchedules.ColumnSortArrow(1), ui::ListView::SortArrow::Down);
}

// Two runs in one minute: the schedule read first runs, however the rows are ordered; a row
// clicked in a sorted list is the schedule it shows.
TEST_F(ScheduleListActionsTest, SortingIsAViewTheEngineRunsInReadingOrder) {
  WriteSchedule("A first", "Reboot", "12/1/2026", "10:05:00", true, 0);
  WriteSchedule("B second", "Shut Down", "12/1/2026", "10:05:00", true, 0);
  Start();
  // At(0) is the first schedule in reading order, whatever the list shows.
  const std::string firstRead = Main().Context().Schedules().At(0).name;
  const std::string firstAction = Main().Context().Schedules().At(0).action;
  // Sorts by name, and reverses once if needed, so that the schedule read first is not on row 1.
  Main().lstSchedules.UserClickColumn(1);
  if (Main().lstSchedules.ListItemText(1) == firstRead) Main().lstSchedules.UserClickColumn(1);
  ASSERT_NE(Main().lstSchedules.ListItemText(1), firstRead) << "the schedule read first is no longer on top";
  Main().lstSchedules.UserSelectItem(1);
  // Selecting a row selects the schedule that row shows, not the one with that index in reading
  // order.
  EXPECT_EQ(Main().Context().SelectedSchedule.name, Main().lstSchedules.ListItemText(1));
  AdvanceTo(10, 5, 30);
  // Exactly one action, that of the schedule read first: Reboot gives ExitWindowsEx(6), Shut Down
  // ExitWindowsEx(5).
  EXPECT_EQ(PowerActions(), Calls{firstAction == "Reboot" ? "ExitWindowsEx(6)" : "ExitWindowsEx(5)"});
}

// Each column orders by what it holds: names without regard to letter case, last runs by their
// moment rather than their text ("12/10" sorts before "12/9" as text).
TEST_F(ScheduleListActionsTest, NamesSortWithoutLetterCaseAndLastRunsByTheirMoment) {
  // Each file has only a DATA section with a last run, so every schedule has a last run and no
  // start.
  for (const auto& [name, lastRun] :
       {std::pair{"apple", "12/9/2026 11:00:00 PM"}, std::pair{"Banana", "12/10/2026 9:00:00 AM"},
        std::pair{"cherry", "12/1/2026 8:00:00 AM"}}) {
    folder.Write(std::string("data/") + name + ".sch",
                 std::string("<DATA>\r\nLastRunTime=") + lastRun + "\r\nItemType=Reboot\r\nEnabled=1\r\n</DATA>\r\n");
  }
  Start();
  Main().lstSchedules.UserClickColumn(1);
  // A case-sensitive order would put "Banana" first; here it sorts between "apple" and "cherry".
  EXPECT_EQ(Names(Main()), (std::vector<std::string>{"apple", "Banana", "cherry"}));
  Main().lstSchedules.UserClickColumn(3);
  // By moment the last runs go 12/1, 12/9, 12/10, though "12/10" sorts before "12/9" as text.
  EXPECT_EQ(Names(Main()), (std::vector<std::string>{"cherry", "apple", "Banana"}));
}

// In a sorted list the row menu acts on the schedule of the row clicked, not on the schedule
// that row number has in reading order; a temporary schedule's row offers no Disable.
TEST_F(ScheduleListActionsTest, TheRowMenuActsOnTheRowClickedAndATemporaryRowCannotBeDisabled) {
  WriteSchedule("A first", "Reboot", "12/1/2026", "23:30:00", true, 0);
  WriteSchedule("B second", "Reboot", "12/1/2026", "23:30:00", true, 0);
  Start();
  const std::string readSecond = Main().Context().Schedules().At(1).name;
  Main().lstSchedules.UserClickColumn(1);
  // Sorts by name, reversing once if needed, so that row 1 shows the schedule read second, the one
  // row 1 would not mean in reading order.
  if (Main().lstSchedules.ListItemText(1) != readSecond) Main().lstSchedules.UserClickColumn(1);
  ASSERT_EQ(Main().lstSchedules.ListItemText(1), readSecond);
  // Row item 2 is Disable/Enable; only the clicked row's file may end with Enabled=0.
  Choose(readSecond, Main().mnuRowItem2);
  for (const char* name : {"A first", "B second"}) {
    const std::string enabled =
        GetKeyValue(GetSection(folder.Read(std::string("data/") + name + ".sch"), "DATA"), "Enabled");
    EXPECT_EQ(enabled, name == readSecond ? "0" : "1") << name;
  }
  Main().cmbTime.UserPick(5);  // In 1 Hour
  // Go makes a temporary schedule whose row text begins "Quick Schedule".
  Main().cmdGo.UserClick();
  int quickRow = 0;
  for (int row = 1; row <= Main().lstSchedules.ListItemCount(); ++row)
    if (Main().lstSchedules.ListItemText(row).starts_with("Quick Schedule")) quickRow = row;
  ASSERT_NE(quickRow, 0);
  bool offered = true;
  // The item is read while the menu is up, as it stands when offered; either hidden or disabled
  // counts as not offered.
  runtime.onPopup = [&](ui::Menu&) { offered = Main().mnuRowItem2.Enabled() && Main().mnuRowItem2.Visible(); };
  Main().lstSchedules.UserContextMenu(quickRow);
  runtime.onPopup = nullptr;
  EXPECT_FALSE(offered);
}

TEST_F(ScheduleListActionsTest, DisableAndEnableWriteTheFileAndTheRowFollows) {
  WriteSchedule("Nightly", "Shut Down", "12/1/2026", "10:05:00", true, 0);
  Start();
  ui::Menu& item = Main().mnuRowItem2;
  Choose("Nightly", item);
  // The caption read after the click is the one the menu offered, "Disable"; the second choice
  // below offers "Enable".
  EXPECT_EQ(item.Caption(), "Disable");
  const std::string file = folder.Read("data/Nightly.sch");
  EXPECT_EQ(GetKeyValue(GetSection(file, "DATA"), "Enabled"), "0");
  EXPECT_EQ(GetKeyValue(GetSection(file, "SCHEDULER"), "StartTime"), "10:05:00") << "the start is kept";
  // The row's subitem 4 switches to "No" and the next run clears at once, without reading the
  // files again.
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 4), "No");
  EXPECT_EQ(NextRunOf(1), "");
  AdvanceTo(10, 6, 0);
  EXPECT_TRUE(PowerActions().empty()) << "switched off, it does not run";
  Choose("Nightly", item);
  EXPECT_EQ(item.Caption(), "Enable");
  EXPECT_EQ(Main().lstSchedules.SubItem(1, 4), "Yes");
  // Enabled again at 10:06, today's 10:05 has passed, so the next run is tomorrow's.
  EXPECT_EQ(NextRunOf(1), "12/9/2026 10:05:00");
}

TEST_F(ScheduleListActionsTest, RunNowAsksAndSkipNextRunMovesOnlyTheComingRun) {
  WriteSchedule("Nightly", "Stand by", "12/1/2026", "23:30:00", true, 0);
  Start();
  // Row item 1 moves only the coming run, today's 23:30, to tomorrow.
  Choose("Nightly", Main().mnuRowItem1);
  EXPECT_EQ(NextRunOf(1), "12/9/2026 23:30:00");
  // The queued answer is used by the next question, so Cancel here must leave no power call.
  runtime.messages.Answer(MessageAnswer::Cancel);
  Choose("Nightly", Main().mnuRowItem0);
  EXPECT_TRUE(PowerActions().empty()) << "Cancel on the question runs nothing";
  runtime.messages.Answer(MessageAnswer::Ok);
  Choose("Nightly", Main().mnuRowItem0);
  // Ok runs the action at once; it is noted as the last run at the current time, and the skipped
  // next run stays where it was.
  EXPECT_EQ(PowerActions(), Calls{"SetSuspendState(0, 0)"});
  EXPECT_TRUE(Main().lstSchedules.SubItem(1, 2).starts_with("12/8/2026 10:00")) << "the run is noted";
  EXPECT_EQ(NextRunOf(1), "12/9/2026 23:30:00") << "a run made by hand moves no run";
}

TEST_F(ScheduleListActionsTest, EditAndDeleteActOnTheRowOfTheMenu) {
  WriteSchedule("One", "Reboot", "12/1/2026", "23:30:00", true, 0);
  WriteSchedule("Two", "Log Off", "12/1/2026", "22:00:00", true, 0);
  Start();
  // Row item 3 opens the editor on the clicked row's schedule, item 4 deletes after a Yes,
  // removing only that row's file.
  Choose("Two", Main().mnuRowItem3);
  ASSERT_NE(Main().ScheduleEditor(), nullptr);
  EXPECT_EQ(Main().ScheduleEditor()->txtName.Text(), "Two");
  Main().ScheduleEditor()->Unload();
  runtime.messages.Answer(MessageAnswer::Yes);
  Choose("One", Main().mnuRowItem4);
  EXPECT_FALSE(folder.Exists("data/One.sch"));
  EXPECT_TRUE(folder.Exists("data/Two.sch"));
}

// The list's own keys and the double click do what the buttons do; F5 reads the files again.
TEST_F(ScheduleListActionsTest, EnterAndADoubleClickEditDeleteAsksAndF5ReadsTheFilesAgain) {
  WriteSchedule("One", "Reboot", "12/1/2026", "23:30:00", true, 0);
  Start();
  ui::ListView& list = Main().lstSchedules;
  list.UserSelectItem(RowNamed("One"));
  // Enter first, then a double click, each must open the editor on the selected row; it is
  // unloaded in between so each open is fresh.
  for (const bool byEnter : {true, false}) {
    if (byEnter)
      list.UserKeyPress('\r');
    else
      list.UserDoubleClick();
    ASSERT_NE(Main().ScheduleEditor(), nullptr) << (byEnter ? "Enter" : "a double click");
    EXPECT_EQ(Main().ScheduleEditor()->txtName.Text(), "One");
    Main().ScheduleEditor()->Unload();
  }
  // A file added after the start shows only once F5 reads the folder again.
  WriteSchedule("Added", "Log Off", "12/1/2026", "22:00:00", true, 0);
  list.UserKeyDown(0x74);  // F5
  EXPECT_EQ(list.ListItemCount(), 2);
  list.UserSelectItem(RowNamed("One"));
  // No and then Yes answer the two Delete questions in turn.
  runtime.messages.Answer(MessageAnswer::No);
  list.UserKeyDown(0x2E);  // Delete
  EXPECT_TRUE(folder.Exists("data/One.sch")) << "No keeps it";
  runtime.messages.Answer(MessageAnswer::Yes);
  list.UserKeyDown(0x2E);
  EXPECT_FALSE(folder.Exists("data/One.sch"));
  EXPECT_EQ(runtime.messages.shown().size(), 2U) << "asked each time, as the Delete button asks";
}

// Switched off from the row menu, then opened in the editor: the start and the repetition are
// there, greyed, and "Ok" keeps them.
TEST_F(ScheduleListActionsTest, ASwitchedOffScheduleKeepsItsStartThroughTheEditor) {
  WriteSchedule("Weekly", "Reboot", "12/1/2026", "21:15:00", true, 1, "mon,fri");
  Start();
  // Disables through the row menu, then opens the editor from the same menu.
  Choose("Weekly", Main().mnuRowItem2);
  Choose("Weekly", Main().mnuRowItem3);
  frmWizard& editor = *Main().ScheduleEditor();
  // The scheduler box is cleared, yet the stored start and weekly repetition show, greyed, with a
  // note that there is no run.
  EXPECT_EQ(editor.chkScheduler.Value(), 0);
  EXPECT_EQ(editor.dtTime.GetDateTime().time, (TimeOfDay{21, 15, 0}));
  EXPECT_FALSE(editor.dtTime.Enabled());
  EXPECT_EQ(editor.optRepeat1.Value(), 1);
  EXPECT_EQ(editor.lblRuns.Caption(), "No run: the schedule is not enabled.");
  // OK writes back the start and period unchanged and keeps Enabled=0.
  editor.cmdOK.UserClick();
  const std::string section = GetSection(folder.Read("data/Weekly.sch"), "SCHEDULER");
  EXPECT_EQ(GetKeyValue(section, "StartDate"), "12/1/2026");
  EXPECT_EQ(GetKeyValue(section, "StartTime"), "21:15:00");
  EXPECT_EQ(GetKeyValue(section, "Period"), "mon,fri");
  EXPECT_EQ(GetKeyValue(GetSection(folder.Read("data/Weekly.sch"), "DATA"), "Enabled"), "0");
  Choose("Weekly", Main().mnuRowItem2);
  // 12/8/2026 is a Tuesday, so with Monday and Friday the next run is Friday 12/11.
  EXPECT_EQ(NextRunOf(1), "12/11/2026 21:15:00") << "switched on again, it runs as before";
}

TEST_F(ScheduleListActionsTest, ADeleteThatFailsSaysWhyAndKeepsTheRow) {
  WriteSchedule("Locked", "Reboot", "12/1/2026", "23:30:00", true, 0);
  Start();
  // The read-only attribute makes the delete fail.
  files.SetAttributes(folder.path() + "\\data\\Locked.sch", platform::file_attribute::kReadOnly);
  // Yes answers the delete question, Ok the error that follows, so two messages are shown.
  runtime.messages.Answer(MessageAnswer::Yes);
  runtime.messages.Answer(MessageAnswer::Ok);
  Choose("Locked", Main().mnuRowItem4);
  ASSERT_EQ(runtime.messages.shown().size(), 2U);
  EXPECT_EQ(runtime.messages.shown()[1].text, "Error 70 - Permission denied");
  EXPECT_TRUE(folder.Exists("data/Locked.sch"));
  EXPECT_EQ(Main().lstSchedules.ListItemCount(), 1);
}

}  // namespace
}  // namespace curfew
