/*
 * Tests SaveScheduleFile and ComposeScheduleFile on a real temporary folder: the exact file text,
 * replacement of an existing file, failures that must keep the old file and show one message, and
 * which schedule names are written or refused. HostFileSystem can be told to fail its next write
 * or move, and ScriptedMessageBoxes records each message shown instead of displaying it. Listing
 * tests expect no temporary file left beside the schedule, whether the save succeeded or failed.
 */
#include "scheduling/schedule_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/headless/scripted_message_boxes.h"
#include "platform/host/host_file_system.h"
#include "support/temp_folder.h"

namespace curfew {
namespace {

using platform::FileFault;

class ScheduleWriterTest : public testing::Test {
 protected:
  // The .keep file makes the data folder exist; the listing tests therefore always expect it.
  ScheduleWriterTest() { folder_.Write("data/.keep", ""); }

  ScheduleWriterServices Services() { return {files_, messages_, folder_.path() + "\\data"}; }

  // Lists the folder through the host file system directly, so any file left behind by the writer
  // is seen.
  std::set<std::string> DataFiles() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.host() / "data"))
      names.insert(entry.path().filename().string());
    return names;
  }

  // An enabled weekly schedule on Mondays and Fridays, the record most tests save.
  static ScheduleRecord Record(std::string name) {
    ScheduleRecord record;
    record.name = std::move(name);
    record.ItemType = "Shut Down";
    record.Enabled = true;
    record.StartDate = "12/8/2026";
    record.StartTime = "23:30:00";
    record.Repeat = true;
    record.SAccurancy = 1;
    record.Period = "mon,fri";
    return record;
  }

  test::TempFolder folder_;
  platform::HostFileSystem files_{folder_.path()};
  platform::ScriptedMessageBoxes messages_;
};

// Sixteen lines including both blank ones, each ending in CRLF, with LastRunTime written empty.
TEST_F(ScheduleWriterTest, WritesTheSixteenLines) {
  SaveScheduleFile(Record("Weekdays"), Services());
  EXPECT_EQ(folder_.Read("data/Weekdays.sch"),
            "<DATA>\r\nLastRunTime=\r\nItemType=Shut Down\r\nEnabled=1\r\n</DATA>\r\n\r\n"
            "<SCHEDULER>\r\nStartDate=12/8/2026\r\nStartTime=23:30:00\r\nRepeat=-1\r\nSAccurancy=1\r\n"
            "Period=mon,fri\r\nRunOnStart=0\r\nRunOnEnd=0\r\n</SCHEDULER>\r\n\r\n");
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_EQ(DataFiles(), (std::set<std::string>{".keep", "Weekdays.sch"}));
}

// Enabled uses 1 and 0 while Repeat and the run-on flags use -1 and 0: a default record gives
// Enabled=0 and Repeat=0, and RunOnStart set gives -1.
TEST_F(ScheduleWriterTest, FlagsUseTheirTwoEncodings) {
  ScheduleRecord record;
  record.name = "Flags";
  record.RunOnStart = true;
  const std::string text = ComposeScheduleFile(record);
  EXPECT_NE(text.find("\r\nEnabled=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nRepeat=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nRunOnStart=-1\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nSAccurancy=0\r\n"), std::string::npos);
}

TEST_F(ScheduleWriterTest, ReplacesAnExistingFileCompletely) {
  // The old file is longer than the new text, so any leftover tail would show in the comparison.
  folder_.Write("data/Weekdays.sch", "<DATA>\r\nOldKey=1\r\n</DATA>\r\n" + std::string(5000, 'x'));
  SaveScheduleFile(Record("Weekdays"), Services());
  const std::string text = folder_.Read("data/Weekdays.sch");
  EXPECT_EQ(text, ComposeScheduleFile(Record("Weekdays")));
  EXPECT_EQ(DataFiles(), (std::set<std::string>{".keep", "Weekdays.sch"}));
}

struct FailureCase {
  const char* description;
  bool failWrite;
  FileFault fault;
  const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.description; }

class ScheduleWriterFailure : public ScheduleWriterTest, public testing::WithParamInterface<FailureCase> {};

// The old file holds a full record named Old; after the failure its text must be unchanged.
TEST_P(ScheduleWriterFailure, KeepsTheOldFileAndReportsTheError) {
  const std::string old = ComposeScheduleFile(Record("Old"));
  folder_.Write("data/Weekdays.sch", old);
  // Chooses whether writing the new text or moving it over the old file fails.
  if (GetParam().failWrite)
    files_.FailNextWrite(GetParam().fault);
  else
    files_.FailNextMove(GetParam().fault);

  SaveScheduleFile(Record("Weekdays"), Services());

  EXPECT_EQ(folder_.Read("data/Weekdays.sch"), old);
  EXPECT_EQ(DataFiles(), (std::set<std::string>{".keep", "Weekdays.sch"})) << "no temporary file stays behind";
  // Exactly one message, with an Ok button and an empty title.
  ASSERT_EQ(messages_.shown().size(), 1U);
  EXPECT_EQ(messages_.shown()[0].text, GetParam().message);
  EXPECT_EQ(messages_.shown()[0].buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(messages_.shown()[0].title, "");
}

// A refused access shows the same permission message whether the write or the replace fails; any
// other failure gives the path/file access message.
INSTANTIATE_TEST_SUITE_P(
    Faults, ScheduleWriterFailure,
    testing::Values(FailureCase{"disk full while writing", true, FileFault::DiskFull, "Error 61 - Disk full"},
                    FailureCase{"write refused", true, FileFault::AccessDenied, "Error 70 - Permission denied"},
                    FailureCase{"replace refused", false, FileFault::AccessDenied, "Error 70 - Permission denied"},
                    FailureCase{"unexpected failure", false, FileFault::Other, "Error 75 - Path/File access error"}));

// The read-only attribute keeps the old text and reports a permission error.
TEST_F(ScheduleWriterTest, ReadOnlyFileIsNotReplaced) {
  folder_.Write("data/Locked.sch", "old");
  files_.SetAttributes(folder_.path() + "\\data\\Locked.sch", platform::file_attribute::kReadOnly);
  SaveScheduleFile(Record("Locked"), Services());
  EXPECT_EQ(folder_.Read("data/Locked.sch"), "old");
  ASSERT_EQ(messages_.shown().size(), 1U);
  EXPECT_EQ(messages_.shown()[0].text, "Error 70 - Permission denied");
}

TEST_F(ScheduleWriterTest, MissingDataFolderIsReported) {
  SaveScheduleFile(Record("Weekdays"), {files_, messages_, folder_.path() + "\\missing"});
  ASSERT_EQ(messages_.shown().size(), 1U);
  EXPECT_EQ(messages_.shown()[0].text, "Error 76 - Path not found");
  // The writer reports the missing folder and does not create it.
  EXPECT_FALSE(folder_.Exists("missing"));
}

class UnsafeScheduleName : public ScheduleWriterTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnsafeScheduleName, IsRefusedWithoutTouchingAnyFile) {
  // A name such as "..\\x" would resolve to this x.sch outside the data folder, so it must stay
  // untouched.
  folder_.Write("x.sch", "outside");
  SaveScheduleFile(Record(GetParam()), Services());
  ASSERT_EQ(messages_.shown().size(), 1U);
  EXPECT_EQ(messages_.shown()[0].text, "Error 52 - Bad file name or number");
  EXPECT_EQ(DataFiles(), std::set<std::string>{".keep"});
  EXPECT_EQ(folder_.Read("x.sch"), "outside");
}

// Path separators, a drive prefix, wildcard and reserved characters, control characters, the dot
// names, and device names in any case, with an extension or with a trailing space.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeScheduleName,
                         testing::Values("..\\x", "../x", "sub\\x", "c:x", "a*", "a?", "say \"hi\"", "<a>", "a|b",
                                         "tab\there", "line\nend", ".", "..", "CON", "con", "Con.txt", "PRN", "AUX",
                                         "NUL", "NUL ", "COM1", "com9.log", "LPT1", "LPT9"));

class SafeScheduleName : public ScheduleWriterTest, public testing::WithParamInterface<const char*> {};

TEST_P(SafeScheduleName, IsWrittenUnderItsName) {
  SaveScheduleFile(Record(GetParam()), Services());
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_TRUE(folder_.Exists(std::string("data/") + GetParam() + ".sch"));
}

TEST_F(ScheduleWriterTest, TheLongestLegalNameIsWrittenAndNoTemporaryFileStays) {
  // 250 letters plus ".sch" make 254 characters.
  const std::string name(250, 'n');  // with ".sch", 254 characters: a legal file name
  SaveScheduleFile(Record(name), Services());
  EXPECT_TRUE(messages_.shown().empty());
  EXPECT_TRUE(folder_.Exists("data/" + name + ".sch"));
  EXPECT_EQ(DataFiles(), (std::set<std::string>{".keep", name + ".sch"}))
      << "the temporary file took the schedule's place";
}

// Names close to device names but not among them, dot names with other text, non-Latin letters,
// and a name already ending in ".sch".
INSTANTIATE_TEST_SUITE_P(Names, SafeScheduleName,
                         testing::Values("Nightly shut down", "CONSOLE", "COM0", "COM10", "LPT", "a.b", "...x",
                                         "Über Nacht", "Ночь", "x.sch"));

}  // namespace
}  // namespace curfew
