// The schedule editor driven as a person drives it: real keys and clicks through the program's
// message loop, checked by what the window shows and the bytes of the file it writes.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/frm_wizard.h"
#include "win32/support/running_program.h"

namespace curfew::test {
namespace {

// The focus may sit on a window inside the control rather than on the control itself.
bool HasFocus(const ui::Control& control) {
  return Focus() == WindowOf(control) || IsChild(WindowOf(control), Focus());
}

// Walks n - 1 siblings from the root, so n counts top-level nodes from 1. Example: Node(tree, 3)
// steps twice.
HTREEITEM Node(HWND tree, int n) {
  HTREEITEM item = TreeView_GetRoot(tree);
  while (--n > 0) item = TreeView_GetNextSibling(tree, item);
  return item;
}

// What the user sees ticked, in node order.
std::vector<int> Ticked(const ui::TreeView& tree) {
  std::vector<int> ticked;
  // A check state of 1 means ticked. The states are read from the tree control itself, not from
  // the program's data.
  for (int n = 1; n <= tree.NodeCount(); ++n)
    if (TreeView_GetCheckState(WindowOf(tree), Node(WindowOf(tree), n)) == 1) ticked.push_back(n);
  return ticked;
}

POINT LabelOf(HWND tree, int n) {
  RECT text{};
  TreeView_GetItemRect(tree, Node(tree, n), &text, TRUE);
  // The middle of the node's text rectangle, in the tree's client coordinates.
  return {(text.left + text.right) / 2, (text.top + text.bottom) / 2};
}

// The middle of a node's check box, found as the control itself finds it.
POINT BoxOf(HWND tree, int n) {
  const POINT label = LabelOf(tree, n);
  RECT text{};
  TreeView_GetItemRect(tree, Node(tree, n), &text, TRUE);
  int first = -1;
  int last = -1;
  // Scans every x to the left of the text, at the label's height, and keeps the first and last hit
  // on the state icon. The middle of that run is the box's middle; if no x hits, the result is
  // (-1, y).
  for (int x = 0; x < text.left; ++x) {
    TVHITTESTINFO hit{{x, label.y}, 0, nullptr};
    TreeView_HitTest(tree, &hit);
    if (hit.flags & TVHT_ONITEMSTATEICON) {
      if (first < 0) first = x;
      last = x;
    }
  }
  return {(first + last) / 2, label.y};
}

std::string PeriodIn(const std::string& file) {
  const auto start = file.find("Period=");
  // The 7 skips the "Period=" prefix itself, and the value runs to the next CRLF. Example:
  // "Period=3,8\r\n" gives 3,8.
  return start == std::string::npos ? "(no file)" : file.substr(start + 7, file.find("\r\n", start) - start - 7);
}

class Win32ScheduleEditor : public testing::Test {
 protected:
  frmWizard& OpenNewEditor() {
    input.Click(WindowOf(program.main.cmdNewSchedule));
    // Throws, which fails the test, when the click opened no editor or the editor is not yet
    // loaded.
    if (!program.main.ScheduleEditor() || !program.main.ScheduleEditor()->Loaded())
      throw std::runtime_error("New did not open the editor");
    return *program.main.ScheduleEditor();
  }
  ~Win32ScheduleEditor() override {
    // Removes the files these tests may have saved; a delete that fails because the file is
    // missing is ignored.
    for (const char* name : {"Keyboard walk", "Mouse walk", "Cancelled", "Double clicks"})
      DeleteFileA((program.main.DataFolderPath() + "\\" + name + ".sch").c_str());
  }

  RunningProgram program;
  // Declared after program, so the reference is bound only once program has been constructed.
  RealInput& input = program.input;
};

TEST_F(Win32ScheduleEditor, AKeyboardWalkSavesExactlyTheDaysShownTicked) {
  frmWizard& editor = OpenNewEditor();
  EXPECT_TRUE(HasFocus(editor.txtName)) << "the editor opens on the name";
  input.Type("Keyboard walk");
  input.Key(VK_TAB);
  EXPECT_TRUE(HasFocus(editor.cbShutdown));
  input.Key(VK_TAB);
  EXPECT_TRUE(HasFocus(editor.chkScheduler));
  input.Key(VK_SPACE);
  EXPECT_EQ(Button_GetCheck(WindowOf(editor.chkScheduler)), BST_CHECKED);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(editor.dtDate)));
  // The two Tabs pass dtDate and land on dtTime.
  input.Key(VK_TAB, 2);
  EXPECT_TRUE(HasFocus(editor.dtTime));
  input.Key(VK_TAB);
  input.Key(VK_SPACE);
  EXPECT_EQ(Button_GetCheck(WindowOf(editor.chkRepeat)), BST_CHECKED);
  input.Key(VK_TAB);
  EXPECT_TRUE(HasFocus(editor.optRepeat0)) << "the chosen option is the group's stop";
  // Down moves within the option group and chooses each option it reaches: two steps from
  // optRepeat0 reach optRepeat2.
  input.Key(VK_DOWN, 2);
  EXPECT_EQ(Button_GetCheck(WindowOf(editor.optRepeat2)), BST_CHECKED) << "arrows choose Monthly";
  EXPECT_TRUE(IsWindowVisible(WindowOf(editor.tvScheduleMonth)));
  EXPECT_FALSE(IsWindowVisible(WindowOf(editor.tvScheduleWeek)));

  input.Key(VK_TAB);
  EXPECT_TRUE(HasFocus(editor.tvScheduleMonth));
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), std::vector<int>{}) << "entering the days ticks none";
  input.Key(VK_DOWN, 2);
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), std::vector<int>{}) << "arrows only move";
  input.Key(VK_SPACE);
  // Trace: Down 2 reaches day 3 and Space ticks it. Down 4 reaches day 7, which the next two
  // Spaces tick and untick. Down reaches day 8 and Space ticks it, leaving days 3 and 8.
  input.Key(VK_DOWN, 4);
  input.Key(VK_SPACE);
  input.Key(VK_SPACE);
  input.Key(VK_DOWN);
  input.Key(VK_SPACE);
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), (std::vector<int>{3, 8})) << "Space toggles the focused day";

  input.KeyWith(VK_SHIFT, VK_TAB);
  EXPECT_TRUE(HasFocus(editor.optRepeat2)) << "Shift+Tab goes back to the chosen option";
  // The first Tab leaves the option group for the tree; the second reaches Cancel.
  input.Key(VK_TAB, 2);
  EXPECT_TRUE(HasFocus(editor.cmdCancel));
  input.Key(VK_TAB);
  EXPECT_TRUE(HasFocus(editor.cmdOK));
  // Enter on the focused OK button saves the schedule and closes the editor.
  input.Key(VK_RETURN);
  EXPECT_FALSE(editor.Loaded());
  EXPECT_EQ(PeriodIn(program.ScheduleFile("Keyboard walk")), "3,8");
}

TEST_F(Win32ScheduleEditor, EnterOnAFocusedCancelAndEscCloseWithoutSaving) {
  frmWizard& editor = OpenNewEditor();
  input.Type("Cancelled");
  input.KeyWith(VK_SHIFT, VK_TAB);
  // Shift+Tab from the name goes back through OK to Cancel.
  input.KeyWith(VK_SHIFT, VK_TAB);
  ASSERT_TRUE(HasFocus(editor.cmdCancel));
  EXPECT_EQ(SendMessageW(WindowOf(editor.cmdCancel), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON)
      << "the focused button takes the default outline";
  EXPECT_EQ(SendMessageW(WindowOf(editor.cmdOK), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
  // Any box that appears is answered with Enter and its text kept, so an empty text shows that no
  // box came.
  MessageBoxAnswer box(VK_RETURN);
  input.Key(VK_RETURN);
  EXPECT_EQ(box.Text(), "") << "no message: nothing was saved";
  EXPECT_FALSE(editor.Loaded());
  EXPECT_EQ(program.ScheduleFile("Cancelled"), "");

  frmWizard& again = OpenNewEditor();
  input.Type("Cancelled");
  // Alt and the underlined letters tick the boxes and choose the option, as clicks would.
  input.Alt('E');
  input.Alt('R');
  input.Alt('M');
  EXPECT_EQ(Button_GetCheck(WindowOf(again.chkScheduler)), BST_CHECKED);
  EXPECT_EQ(Button_GetCheck(WindowOf(again.chkRepeat)), BST_CHECKED);
  EXPECT_EQ(Button_GetCheck(WindowOf(again.optRepeat2)), BST_CHECKED);
  EXPECT_TRUE(IsWindowVisible(WindowOf(again.tvScheduleMonth)));
  input.Key(VK_ESCAPE);
  EXPECT_FALSE(again.Loaded());
  EXPECT_EQ(program.ScheduleFile("Cancelled"), "");
}

TEST_F(Win32ScheduleEditor, AMouseWalkTicksBoxesAndLabelsAsShown) {
  frmWizard& editor = OpenNewEditor();
  input.Click(WindowOf(editor.txtName));
  input.Type("Mouse walk");
  // The point (6, 6) lies near each control's top left corner rather than its middle.
  for (const ui::Control* control :
       std::initializer_list<const ui::Control*>{&editor.chkScheduler, &editor.chkRepeat, &editor.optRepeat1})
    input.Click(WindowOf(*control), {6, 6});
  const HWND week = WindowOf(editor.tvScheduleWeek);
  ASSERT_TRUE(IsWindowVisible(week));
  // On the week tree only the click on the box ticks; the click on the label of day 4 changes
  // nothing.
  input.Click(week, BoxOf(week, 2));
  input.Click(week, LabelOf(week, 4));
  EXPECT_EQ(Ticked(editor.tvScheduleWeek), std::vector<int>{2}) << "a weekday changes only by its box";

  input.Click(WindowOf(editor.optRepeat2), {6, 6});
  const HWND month = WindowOf(editor.tvScheduleMonth);
  ASSERT_TRUE(IsWindowVisible(month));
  input.Click(month, BoxOf(month, 3));
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), std::vector<int>{3}) << "a click on a box ticks it and it stays";
  input.Click(month, LabelOf(month, 5));
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), (std::vector<int>{3, 5})) << "a click on a day's label inverts it";
  // Trace: box 3 ticks day 3, label 5 ticks day 5, label 5 again unticks it, and box 7 ticks day
  // 7, leaving 3,7.
  input.Click(month, LabelOf(month, 5));
  input.Click(month, BoxOf(month, 7));
  EXPECT_EQ(Ticked(editor.tvScheduleMonth), (std::vector<int>{3, 7})) << "a second click on the label unticks it";
  input.Click(WindowOf(editor.cmdOK));
  EXPECT_EQ(PeriodIn(program.ScheduleFile("Mouse walk")), "3,7");
}

// Double clicks on days' boxes and labels: whatever the clicks, the days saved are the days shown.
TEST_F(Win32ScheduleEditor, DoubleClicksOnTheDaysSaveTheDaysShown) {
  frmWizard& editor = OpenNewEditor();
  input.Click(WindowOf(editor.txtName));
  input.Type("Double clicks");
  for (const ui::Control* control :
       std::initializer_list<const ui::Control*>{&editor.chkScheduler, &editor.chkRepeat, &editor.optRepeat2})
    input.Click(WindowOf(*control), {6, 6});
  const HWND month = WindowOf(editor.tvScheduleMonth);
  ASSERT_TRUE(IsWindowVisible(month));
  // A double click on a box or a label may leave either state, so the test records what is shown
  // instead of predicting it.
  input.DoubleClick(month, BoxOf(month, 2));
  input.DoubleClick(month, LabelOf(month, 4));
  // This spot differs from the last click, so Press adds no wait before it.
  input.Click(month, BoxOf(month, 6));
  std::string shown;
  // Joins the ticked days with commas, the same form PeriodIn returns. Example: days {4, 6} give
  // 4,6.
  for (const int day : Ticked(editor.tvScheduleMonth)) shown += (shown.empty() ? "" : ",") + std::to_string(day);
  input.Click(WindowOf(editor.cmdOK));
  EXPECT_EQ(PeriodIn(program.ScheduleFile("Double clicks")), shown);
  EXPECT_NE(shown.find('6'), std::string::npos) << "the single click ticked its day";
}

}  // namespace
}  // namespace curfew::test
