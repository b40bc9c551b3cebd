/*
 * Tests the curfewctl command-line tool end to end against real schedule files in a temporary
 * program folder. Each test writes .sch files under data, runs RunCurfewctl with a fixed clock and
 * a pattern locale, and compares the captured output, error text and exit code. Options can
 * override the data folder, the current time and the date form. Usage errors form one
 * parameterized suite that expects kExitUsage and a single line on the error stream.
 */
#include "cli/curfewctl_command.h"

#include <gtest/gtest.h>

#include "platform/headless/fixed_clock.h"
#include "platform/host/host_file_system.h"
#include "platform/host/pattern_locale.h"
#include "scheduling/schedule_paths.h"
#include "support/temp_folder.h"

namespace curfew::cli {
namespace {

using namespace std::chrono;

// Builds a file in the same CRLF-separated DATA and SCHEDULER sections the writer produces, with a
// fixed start time of 23:30:00; flags are passed as stored, such as "-1" for a repeat that is on.
std::string Schedule(const std::string& type, const std::string& enabled, const std::string& startDate,
                     const std::string& repeat, const std::string& accuracy, const std::string& period) {
  return "<DATA>\r\nLastRunTime=\r\nItemType=" + type + "\r\nEnabled=" + enabled +
         "\r\n</DATA>\r\n\r\n<SCHEDULER>\r\nStartDate=" + startDate + "\r\nStartTime=23:30:00\r\nRepeat=" + repeat +
         "\r\nSAccurancy=" + accuracy + "\r\nPeriod=" + period +
         "\r\nRunOnStart=0\r\nRunOnEnd=0\r\n</SCHEDULER>\r\n\r\n";
}

class CurfewctlTest : public testing::Test {
 protected:
  CurfewctlTest() {
    // Weekly on Fridays from 1 December: with the clock at Tuesday 8 December 2026, 10:00, the
    // next run is Friday 11 December at 23:30, as the list test expects.
    program_.Write("data/Fridays.sch", Schedule("Shut Down", "1", "12/1/2026", "-1", "1", "fri"));
    program_.Write("data/Once.sch", Schedule("Reboot", "0", "12/24/2026", "0", "0", ""));
  }

  // Both buffers are cleared so a test that calls Run twice checks only the latest call's text.
  int Run(std::vector<std::string> arguments) {
    out_.clear();
    err_.clear();
    // The data folder is derived from the program folder unless a --data option replaces it.
    return RunCurfewctl(arguments, {files_, clock_, locale_, DataFolder(files_.ProgramFolder())}, out_, err_);
  }

  test::TempFolder program_;
  platform::HostFileSystem files_{program_.path()};
  platform::FixedClock clock_{{year_month_day{year(2026), month(12), day(8)}, {10, 0, 0}}};
  platform::PatternLocale locale_;
  std::string out_;
  std::string err_;
};

TEST_F(CurfewctlTest, ListsTheDataFolderBesideTheProgram) {
  EXPECT_EQ(Run({"list"}), kExitOk);
  // The columns are name, type, an empty column, next run and enabled; the switched-off schedule
  // shows no next run.
  EXPECT_EQ(out_,
            "Fridays\tShut Down\t\t12/11/2026 23:30:00\tYes\n"
            "Once\tReboot\t\t\tNo\n")
      << "a schedule switched off keeps its start but has no next run";
  EXPECT_EQ(err_, "");
}

TEST_F(CurfewctlTest, TakesTheTimeTheFolderAndTheDateForm) {
  test::TempFolder other;
  // Monthly on days 1 and 15, with the start written in the dd.MM.yyyy form.
  other.Write("Monthly.sch", Schedule("Hibernate", "1", "01.12.2026", "-1", "2", "1,15"));
  // At 20 December, 08:00, both the 1st and the 15th have passed this month, so the next run is 1
  // January 2027 at 23:30.
  EXPECT_EQ(Run({"list", "--data", other.path(), "--now=2026-12-20 08:00:00", "--date-format", "dd.MM.yyyy"}), kExitOk);
  EXPECT_EQ(out_, "Monthly\tHibernate\t\t01.01.2027 23:30:00\tYes\n");
  // The same run with "=" forms, a trailing backslash on the folder and a "T" between date and
  // time; d.M.yyyy drops the leading zeros.
  EXPECT_EQ(Run({"list", "--data=" + other.path() + "\\", "--now", "2026-12-20T08:00:00", "--date-format=d.M.yyyy"}),
            kExitOk);
  EXPECT_EQ(out_, "Monthly\tHibernate\t\t1.1.2027 23:30:00\tYes\n");
}

TEST_F(CurfewctlTest, KeepsOneLinePerSchedule) {
  // A type with a tab and a bare line feed inside; both become spaces so the row stays one line,
  // and a file without a SCHEDULER section leaves the next run empty.
  program_.Write("data/Odd.sch", "<DATA>\r\nItemType=Log\tOff\nnow\r\nEnabled=1\r\n</DATA>\r\n");
  EXPECT_EQ(Run({"list", "--now", "2026-12-08 10:00:00"}), kExitOk);
  EXPECT_NE(out_.find("Odd\tLog Off now\t\t\tYes\n"), std::string::npos) << out_;
}

TEST_F(CurfewctlTest, EmptyFolderPrintsNothing) {
  test::TempFolder empty;
  EXPECT_EQ(Run({"list", "--data", empty.path()}), kExitOk);
  EXPECT_EQ(out_, "");
}

struct UsageCase {
  std::vector<std::string> arguments;
  const char* messagePart;
};

// Lets failing parameters be named by their expected message fragment.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.messagePart; }

class CurfewctlUsage : public CurfewctlTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(CurfewctlUsage, NamesTheProblemOnOneLineAndExitsWithTwo) {
  EXPECT_EQ(Run(GetParam().arguments), kExitUsage);
  EXPECT_EQ(out_, "");
  const std::string message = err_;
  EXPECT_TRUE(message.starts_with("curfewctl: ")) << message;
  EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
  // The first line feed must be the last character: exactly one line, ending in a line feed.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line";
}

// Both option forms, a missing value, an impossible date (30 February), hour 24 and a date form
// with only a year all count as usage errors.
INSTANTIATE_TEST_SUITE_P(Arguments, CurfewctlUsage,
                         testing::Values(UsageCase{{}, "no command"}, UsageCase{{"show"}, "unknown command 'show'"},
                                         UsageCase{{"list", "--verbose"}, "unknown option '--verbose'"},
                                         UsageCase{{"list", "extra"}, "unexpected argument 'extra'"},
                                         UsageCase{{"list", "--data", "no-such-folder"},
                                                   "data folder 'no-such-folder' does not exist"},
                                         UsageCase{{"list", "--data"}, "--data needs a value"},
                                         UsageCase{{"list", "--now", "tomorrow"}, "cannot read --now 'tomorrow'"},
                                         UsageCase{{"list", "--now", "2026-02-30 10:00:00"}, "cannot read --now"},
                                         UsageCase{{"list", "--now", "2026-12-08 24:00:00"}, "cannot read --now"},
                                         UsageCase{{"list", "--date-format", "yyyy"}, "--date-format 'yyyy'"}));

TEST_F(CurfewctlTest, HelpPrintsUsage) {
  EXPECT_EQ(Run({"--help"}), kExitOk);
  EXPECT_NE(out_.find("Usage: curfewctl list"), std::string::npos);
  // Help is printed and exits with success even when another argument would be refused.
  EXPECT_EQ(Run({"list", "--data", "no-such-folder", "--help"}), kExitOk) << "help wins over other problems";
}

}  // namespace
}  // namespace curfew::cli
