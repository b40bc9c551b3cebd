// The schedule editor on the headless back end: what it proposes, what it writes, what it
// refuses, and how it shows a stored schedule.
#include "ui/frm_wizard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scheduling/schedule_writer.h"
#include "support/program_folder.h"
#include "ui/main_window_fixture.h"

namespace curfew {
namespace {

using platform::MessageAnswer;
using test::MainWindowTest;

// Checks each listed node through the user path in the order given, so a caller can show that the
// written period follows node order rather than click order.
void Check(ui::TreeView& tree, std::initializer_list<int> nodes) {
  for (int node : nodes) tree.UserCheckNode(node, true);
}

// Adds to the main-window fixture the helpers that open the editor through the main window's
// buttons and read back what a save left in the data folder.
class ScheduleEditorTest : public MainWindowTest {
 protected:
  // Clicks Edit when edit is true, else New Schedule, then dereferences the editor the main window
  // holds without a null check, so the click must leave an editor loaded; a second call while it
  // is open returns the same form.
  frmWizard& Open(bool edit = false) {
    (edit ? Main().cmdEdit : Main().cmdNewSchedule).UserClick();
    return *Main().ScheduleEditor();
  }
  // Each schedule is stored as one file, data/<name>.sch, so a save can be read back by its name
  // alone.
  std::string Written(const std::string& name) { return folder.Read("data/" + name + ".sch"); }
  // Counts only regular files directly inside data; the refusal cases expect two there, the
  // folder's marker and the stored Nightly.
  int FilesInData() const {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.host() / "data"))
      count += entry.is_regular_file();
    return count;
  }
};

// The fixture's clock stands in the ten o'clock hour of 12/8/2026, so the next full hour proposed
// is 11:00 and the date is today.
TEST_F(ScheduleEditorTest, ProposesTheNextFullHourAndWaitsForTheScheduler) {
  Start();
  frmWizard& editor = Open();
  EXPECT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Caption(), "Schedule Configuration");
  EXPECT_EQ(editor.dtTime.GetDateTime().time, (TimeOfDay{11, 0, 0}));
  EXPECT_EQ(editor.dtDate.GetDateTime().date, clock.Now().date);
  // Date and repetition stay greyed until Run Schedule is checked.
  EXPECT_FALSE(editor.dtDate.Enabled());
  EXPECT_FALSE(editor.chkRepeat.Enabled());
  EXPECT_EQ(editor.tvScheduleWeek.NodeCount(), 7);
  // Nodes are numbered from 1 with Monday first, so node 7 is Sunday.
  EXPECT_EQ(editor.tvScheduleWeek.GetNode(7).text, "Sunday");
  EXPECT_EQ(editor.tvScheduleMonth.NodeCount(), 31);
  EXPECT_EQ(editor.cbShutdown.Text(), "Shut Down") << "no hibernation here";

  // Scheduler, then Run Schedule, then Weekly: only the week tree shows; unchecking the scheduler
  // afterwards hides the days and disables the options although Run Schedule itself stays checked.
  editor.chkScheduler.UserClick();
  editor.chkRepeat.UserClick();
  editor.optRepeat1.UserClick();
  EXPECT_TRUE(editor.tvScheduleWeek.Visible());
  EXPECT_FALSE(editor.tvScheduleMonth.Visible());
  editor.chkScheduler.UserClick();
  EXPECT_FALSE(editor.tvScheduleWeek.Visible()) << "no scheduler, no days";
  EXPECT_FALSE(editor.optRepeat1.Enabled());
}

// At 23:20 the next full hour wraps to 0:00 while the date is not moved on, so the proposal is the
// midnight that began today.
TEST_F(ScheduleEditorTest, LateInTheEveningTheProposedHourIsMidnightOfToday) {
  Start();
  AdvanceTo(23, 20, 0);
  frmWizard& editor = Open();
  EXPECT_EQ(editor.dtTime.GetDateTime().time, (TimeOfDay{0, 0, 0}));
  EXPECT_EQ(editor.dtDate.GetDateTime().date, clock.Now().date);
}

// One save case: the description names it in test output, fill drives the controls after name and
// action are set, and expected is composed into the exact bytes the file must hold.
struct Composition {
  const char* description;
  std::function<void(frmWizard&)> fill;
  ScheduleRecord expected;
};

// Lets googletest print a case by its description instead of dumping the struct's bytes.
void PrintTo(const Composition& c, std::ostream* out) { *out << c.description; }

// Builds the record for "Evening" with Reboot; a disabled record keeps every scheduler field at
// its default, so no start or repetition is written, while an enabled one takes the editor's
// proposed 12/8/2026 11:00:00. The mode lands in SAccurancy: 0 for none or daily, 1 weekly, 2
// monthly, as the cases below pair them.
ScheduleRecord Expect(int mode, bool repeat, std::string period, bool enabled = true) {
  ScheduleRecord record;
  record.name = "Evening";
  record.ItemType = "Reboot";
  record.Enabled = enabled;
  if (!enabled) return record;
  record.StartDate = "12/8/2026";
  record.StartTime = "11:00:00";
  record.Repeat = repeat;
  record.SAccurancy = static_cast<std::int16_t>(mode);
  record.Period = std::move(period);
  return record;
}

class Compositions : public ScheduleEditorTest, public testing::WithParamInterface<Composition> {};

// The whole file is compared with ComposeScheduleFile's output, so the editor must write exactly
// what that composer produces for the record; after OK the editor is unloaded and the list
// reloaded.
TEST_P(Compositions, WriteTheRecordTheControlsShow) {
  Start();
  frmWizard& editor = Open();
  editor.txtName.UserType("Evening");
  editor.cbShutdown.UserPick(1);  // Reboot
  GetParam().fill(editor);
  editor.cmdOK.UserClick();
  EXPECT_EQ(Written("Evening"), ComposeScheduleFile(GetParam().expected));
  EXPECT_FALSE(editor.Loaded()) << "saved and closed";
  ASSERT_EQ(Main().lstSchedules.ListItemCount(), 1) << "the list was reloaded";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Compositions,
    testing::Values(Composition{"no scheduler: no start and no repetition, whatever else shows",
                                [](frmWizard& e) { e.optRepeat2.SetValue(1); }, Expect(0, false, "", false)},
                    Composition{"a start without repetition", [](frmWizard& e) { e.chkScheduler.UserClick(); },
                                Expect(0, false, "")},
                    Composition{"daily: no period",
                                [](frmWizard& e) {
                                  e.chkScheduler.UserClick();
                                  e.chkRepeat.UserClick();
                                },
                                Expect(0, true, "")},
                    Composition{"weekly in node order, not click order",
                                [](frmWizard& e) {
                                  e.chkScheduler.UserClick();
                                  e.chkRepeat.UserClick();
                                  e.optRepeat1.UserClick();
                                  // Sunday, Monday, Wednesday are checked in that order, yet the
                                  // period comes out "mon,wed,sun": Monday's node first.
                                  Check(e.tvScheduleWeek, {7, 1, 3});
                                },
                                Expect(1, true, "mon,wed,sun")},
                    Composition{"monthly on the 31st, and a label click toggles",
                                [](frmWizard& e) {
                                  e.chkScheduler.UserClick();
                                  e.chkRepeat.UserClick();
                                  e.optRepeat2.UserClick();
                                  // A click on a node's label toggles its check: 31 is clicked
                                  // once and stays, 15 is clicked twice and ends unchecked,
                                  // leaving "31".
                                  e.tvScheduleMonth.UserClickNode(31);
                                  e.tvScheduleMonth.UserClickNode(15);
                                  e.tvScheduleMonth.UserClickNode(15);
                                },
                                Expect(2, true, "31")}));

// One refused save: the name typed, whether weekly repetition is set with no day checked, the
// single message expected, and a denied data folder. Cases cover a duplicate in either letter
// case, no name, a name the file system rejects, a 252-character name against the 251 limit, and
// the denied folder.
struct Refusal {
  const char* description;
  std::string name;
  bool weeklyWithoutDays;
  const char* message;
  // The data folder is an administrator's: no new file may be made in it.
  bool folderDenied{};
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.description; }

class Refusals : public ScheduleEditorTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, KeepTheEditorOpenAndWriteNothing) {
  // A stored Nightly gives the duplicate checks a target; its bytes are kept to prove a refusal
  // leaves it as it was.
  WriteSchedule("Nightly", "Shut Down", "12/1/2026", "23:00:00", true, 0);
  const std::string stored = folder.Read("data/Nightly.sch");
  Start();
  frmWizard& editor = Open();
  editor.txtName.UserType(GetParam().name);
  if (GetParam().weeklyWithoutDays) {
    editor.chkScheduler.UserClick();
    editor.chkRepeat.UserClick();
    editor.optRepeat1.UserClick();
  }
  // Armed just before OK so that only the save's write meets the fault.
  if (GetParam().folderDenied) files.FailNextWrite(platform::FileFault::FolderDenied);
  editor.cmdOK.UserClick();
  // Each refusal shows exactly one message and keeps the editor loaded with the name as typed.
  ASSERT_EQ(runtime.messages.shown().size(), 1U);
  EXPECT_EQ(runtime.messages.shown()[0].text, GetParam().message);
  EXPECT_TRUE(editor.Loaded());
  EXPECT_EQ(editor.txtName.Text(), GetParam().name) << "what the user entered stays";
  EXPECT_EQ(folder.Read("data/Nightly.sch"), stored) << "the stored schedule is untouched";
  EXPECT_EQ(FilesInData(), 2) << "nothing new written (the folder's marker and Nightly)";
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Refusals,
    testing::Values(Refusal{"a name taken in another letter case", "NIGHTLY", false,
                            "Error: An item with that name already exists.  Please choose a different name"},
                    Refusal{"no name", "", false, "Error: You must choose a name for this schedule"},
                    Refusal{"weekly without a day", "Weekly", true, "Error: Choose at least one day for this schedule"},
                    Refusal{"a name typed in lower case", "nightly", false,
                            "Error: An item with that name already exists.  Please choose a different name"},
                    Refusal{"a name the file system refuses", "a/b", false, "Error 52 - Bad file name or number"},
                    Refusal{"a port name with a superscript digit", "COM\u00B9", false,
                            "Error 52 - Bad file name or number"},
                    Refusal{"a name too long for a file", std::string(252, 'n'), false,
                            "Error: This name is too long for a schedule.  Please choose a name of at most 251 "
                            "characters"},
                    Refusal{"a data folder only administrators may write", "Evening", false,
                            "The schedules of Curfew here are shared by every user of this computer. Only an "
                            "administrator can change them.",
                            true}));

// The schedule files are read on a thread at the start; a name check made before they are
// listed waits for them instead of missing a name.
TEST_F(ScheduleEditorTest, ANewNameIsCheckedAgainstFilesStillBeingReadAtTheStart) {
  // Builds and starts the application by hand instead of Start(), so the editor can be opened
  // right after the splash time while the thread reading the files may not have listed them yet.
  WriteSchedule("Nightly", "Shut Down", "12/1/2026", "23:00:00", true, 0);
  app = std::make_unique<Application>(services);
  app->Start();
  runtime.Advance(frmSplash::kSplashMilliseconds);  // the rows may not be listed yet
  frmWizard& editor = Open();
  editor.txtName.UserType("nightly");
  // The duplicate check on OK waits for the reading and finds "Nightly" despite the lower-case
  // entry.
  editor.cmdOK.UserClick();
  ASSERT_EQ(runtime.messages.shown().size(), 1U);
  EXPECT_EQ(runtime.messages.shown()[0].text,
            "Error: An item with that name already exists.  Please choose a different name");
  // Once reading finishes the list holds Nightly's one row, and nothing was added by the refused
  // save.
  EXPECT_EQ(Main().lstSchedules.ListItemCount(), 1);
}

// Weekly, Monthly and Daily stay disabled until Run Schedule is checked and become disabled again
// once it is cleared.
TEST_F(ScheduleEditorTest, TheRepeatOptionsFollowRunScheduleAndDailyShowsNoDays) {
  Start();
  frmWizard& editor = Open();
  editor.chkScheduler.UserClick();
  EXPECT_FALSE(editor.optRepeat1.Enabled()) << "until Run Schedule is checked";
  editor.chkRepeat.UserClick();
  EXPECT_TRUE(editor.optRepeat0.Enabled() && editor.optRepeat1.Enabled() && editor.optRepeat2.Enabled());
  editor.optRepeat2.UserClick();
  EXPECT_TRUE(editor.tvScheduleMonth.Visible());
  editor.optRepeat0.UserClick();
  EXPECT_FALSE(editor.tvScheduleMonth.Visible() || editor.tvScheduleWeek.Visible()) << "Daily shows no days";
  editor.chkRepeat.UserClick();
  EXPECT_FALSE(editor.optRepeat0.Enabled() || editor.optRepeat1.Enabled() || editor.optRepeat2.Enabled());
}

TEST_F(ScheduleEditorTest, EditShowsDay31AndNewWhileOpenKeepsTheEditMode) {
  // A monthly schedule (mode 2) on day 31: editing must check node 31 and show the month tree.
  WriteSchedule("Month end", "Reboot", "12/1/2026", "23:00:00", true, 2, "31");
  Start();
  Main().lstSchedules.UserSelectItem(1);
  frmWizard& editor = Open(true);
  EXPECT_TRUE(editor.tvScheduleMonth.GetNode(31).checked);
  EXPECT_TRUE(editor.tvScheduleMonth.Visible());
  Open(false);  // New while the editor is open only brings it forward
  // The New click left the edit mode in place, so OK treats "Month end" as the item being edited,
  // not a duplicate.
  EXPECT_TRUE(Main().Context().EditMode);
  editor.cmdOK.UserClick();
  EXPECT_TRUE(runtime.messages.shown().empty()) << "still an edit: its own name is no duplicate";
  EXPECT_NE(Written("Month end").find("Period=31\r\n"), std::string::npos);
}

TEST_F(ScheduleEditorTest, EditShowsTheStoredScheduleAndSavesUnderItsName) {
  // The stored period holds "Mon" besides the codes "mon" and "fri"; only lower-case codes check a
  // day, and the save writes "mon,fri" back without it.
  WriteSchedule("Weekdays", "Log Off", "12/1/2026", "07:05:00", true, 1, "mon,fri,Mon");
  Start();
  Main().lstSchedules.UserSelectItem(1);
  frmWizard& editor = Open(true);
  // The name is greyed in an edit so the save stays on the same file.
  EXPECT_FALSE(editor.txtName.Enabled());
  EXPECT_EQ(editor.txtName.Text(), "Weekdays");
  EXPECT_EQ(editor.cbShutdown.Text(), "Log Off");
  EXPECT_EQ(editor.chkScheduler.Value(), 1);
  EXPECT_EQ(editor.chkRepeat.Value(), 1);
  EXPECT_EQ(editor.optRepeat1.Value(), 1);
  EXPECT_TRUE(editor.tvScheduleWeek.Visible());
  EXPECT_EQ(editor.dtTime.GetDateTime().time, (TimeOfDay{7, 5, 0}));
  std::vector<bool> checked;
  for (const auto& node : editor.tvScheduleWeek.Nodes()) checked.push_back(node.checked);
  EXPECT_EQ(checked, (std::vector<bool>{true, false, false, false, true, false, false})) << "\"Mon\" is no code";

  Open(true);  // Edit again: only brought to the front
  EXPECT_EQ(Main().ScheduleEditor(), &editor);
  // The front-most request made last carries the editor's caption.
  EXPECT_EQ(runtime.broughtToFront.back(), "Schedule Configuration");
  editor.cmdOK.UserClick();
  EXPECT_TRUE(runtime.messages.shown().empty()) << "its own name is no duplicate";
  EXPECT_NE(Written("Weekdays").find("Period=mon,fri\r\n"), std::string::npos);
  // An edit keeps the stored start date 12/1/2026 instead of today's.
  EXPECT_NE(Written("Weekdays").find("StartDate=12/1/2026\r\n"), std::string::npos);
}

TEST_F(ScheduleEditorTest, EditOfADisabledOrUnreadableScheduleShowsTodayAndNeverFails) {
  // A record with only name and action set, written straight from the composer, so the schedule is
  // not enabled.
  ScheduleRecord disabled;
  disabled.name = "Off";
  disabled.ItemType = "Reboot";
  folder.Write("data/Off.sch", ComposeScheduleFile(disabled));
  // Neither date nor time can be read, and of "x,40,3" only 3 is a day of the month.
  WriteSchedule("Odd", "Reboot", "the 3rd of May", "late", true, 2, "x,40,3");
  Start();
  AdvanceTo(10, 30, 0);
  Main().lstSchedules.UserSelectItem(1);  // "Odd": the files list in name order
  frmWizard& odd = Open(true);
  // Unreadable values fall back to today and the next full hour, 11:00 at 10:30, while day 3 is
  // still checked.
  EXPECT_EQ(odd.dtDate.GetDateTime().date, clock.Now().date);
  EXPECT_EQ(odd.dtTime.GetDateTime().time, (TimeOfDay{11, 0, 0}));
  EXPECT_TRUE(odd.tvScheduleMonth.GetNode(3).checked);
  odd.cmdCancel.UserClick();
  EXPECT_FALSE(odd.Loaded());

  Main().lstSchedules.UserSelectItem(2);  // "Off"
  frmWizard& off = Open(true);
  EXPECT_EQ(off.chkScheduler.Value(), 0);
  // A disabled schedule shows the current hour at 10:30, not the next full hour a new schedule
  // gets.
  EXPECT_EQ(off.dtTime.GetDateTime().time, (TimeOfDay{10, 0, 0})) << "the current hour on the hour";
}

// The editor in the shipped languages, and its keys in the template the program writes.
TEST_F(ScheduleEditorTest, SpeaksEveryShippedLanguageAndItsKeysAreInTheTemplate) {
  // Copies the shipped Localization.xml into the test folder and sets the user's language to
  // Deutsch before the start reads them.
  std::ifstream shippedFile(std::filesystem::path(test::TestProgramFolder()) / "Localization.xml", std::ios::binary);
  std::stringstream shipped;
  shipped << shippedFile.rdbuf();
  folder.Write("Localization.xml", shipped.str());
  registry.Put(platform::RegistryRoot::CurrentUser, test::kUserSettings, "Language", platform::kRegistryString,
               "Deutsch");
  Start();
  frmWizard& editor = Open();
  EXPECT_EQ(editor.chkScheduler.Caption(), "Zeitplan aktivieren");
  EXPECT_EQ(editor.tvScheduleWeek.GetNode(1).text, "Montag");
  EXPECT_EQ(editor.tvScheduleMonth.GetNode(31).text, "31") << "day labels are never translated";

  // Writes the key template, Localization.txt, into the program folder.
  Main().Context().Languages().makeLocalizationFile();
  const std::string written = folder.Read("Localization.txt");
  int keys = 0;
  // Each captioned control of the five listed types needs a key FRMWIZARD_ plus its name plus its
  // array index when it has one, upper-cased, e.g. cmdOK gives FRMWIZARD_CMDOK; it must appear in
  // both the template and the shipped file.
  for (const ui::Control* control : editor.Controls()) {
    const std::string type(control->TypeName());
    if (type != "SkinLabel" && type != "Frame" && type != "CheckBox" && type != "OptionButton" &&
        type != "CommandButton")
      continue;
    if (control->Caption().empty()) continue;  // the frame around the repetition has none
    std::string key = "FRMWIZARD_" + control->Name() + (control->Index() ? std::to_string(*control->Index()) : "");
    // Casting through unsigned char keeps toupper defined for bytes above 127.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(written.find("<" + key + ">"), std::string::npos) << key << " in the template";
    EXPECT_NE(shipped.str().find("<" + key + ">"), std::string::npos) << key << " in the shipped file";
    ++keys;
  }
  // Eleven controls qualify; adding or removing a captioned control changes this count.
  EXPECT_EQ(keys, 11);
}

TEST_F(ScheduleEditorTest, TheMainWindowsUnloadClosesTheEditor) {
  Start();
  frmWizard& editor = Open();
  // This File menu item unloads the main window, which must take the open editor with it and leave
  // no form loaded.
  Main().mnuFileItem6.UserClick();
  EXPECT_FALSE(editor.Loaded());
  EXPECT_TRUE(runtime.LoadedForms().empty());
}

}  // namespace
}  // namespace curfew
