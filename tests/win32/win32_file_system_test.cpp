/*
 * Exercises the Windows file system adapter in a temporary folder whose data subfolder holds plain
 * schedule files and files carrying hidden, system and read-only marks. It also holds a file with
 * a longer extension and a folder named like a schedule. The fixture builds this layout before
 * each test and takes the marks off afterwards. The tests check existence, listing, saving through
 * the schedule writer, reported faults, link handling, concurrent writers and paths longer than
 * MAX_PATH. They judge each result by the bytes on disk and the messages the scripted boxes
 * recorded.
 */
#include "platform/win32/win32_file_system.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <future>

#include "platform/headless/scripted_message_boxes.h"
#include "platform/win32/text_conversion.h"
#include "scheduling/schedule_list.h"
#include "scheduling/schedule_writer.h"
#include "scheduling/xfile_exists.h"
#include "support/temp_folder.h"

namespace curfew::platform::win32 {
namespace {

class Win32FileSystemTest : public testing::Test {
 protected:
  Win32FileSystemTest() {
    folder_.Write("data\\Nightly.sch", "x");
    folder_.Write("data\\Hidden.sch", "x");
    folder_.Write("data\\System.sch", "x");
    folder_.Write("data\\ReadOnly.sch", "x");
    folder_.Write("data\\notes.schedule", "x");
    // Writing a file inside Folder.sch makes that name a folder, a case that FileExists must
    // reject.
    folder_.Write("data\\Folder.sch\\inner.txt", "x");
    SetAttributes("Hidden.sch", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes("System.sch", FILE_ATTRIBUTE_SYSTEM);
    // SetFileAttributesW replaces the attributes rather than adding to them, so each file carries
    // exactly one mark.
    SetAttributes("ReadOnly.sch", FILE_ATTRIBUTE_READONLY);
  }
  ~Win32FileSystemTest() override {
    // FILE_ATTRIBUTE_NORMAL takes every mark off again, so no read-only, hidden or system file
    // outlives the test.
    for (const char* name : {"Hidden.sch", "System.sch", "ReadOnly.sch"}) SetAttributes(name, FILE_ATTRIBUTE_NORMAL);
  }

  std::string Data() const { return folder_.path() + "\\data"; }
  void SetAttributes(const std::string& name, DWORD attributes) const {
    SetFileAttributesW(Utf8ToWide(Data() + "\\" + name).c_str(), attributes);
  }

  test::TempFolder folder_;
  Win32FileSystem files_;
};

TEST_F(Win32FileSystemTest, FileExistsAnswersForEveryKindOfEntry) {
  EXPECT_TRUE(FileExists(files_, Data() + "\\Nightly.sch"));
  // Names are matched without regard to case.
  EXPECT_TRUE(FileExists(files_, Data() + "\\nightly.SCH"));
  EXPECT_TRUE(FileExists(files_, Data() + "\\Hidden.sch"));
  EXPECT_TRUE(FileExists(files_, Data() + "\\System.sch"));
  EXPECT_TRUE(FileExists(files_, Data() + "\\ReadOnly.sch"));
  EXPECT_FALSE(FileExists(files_, Data() + "\\Folder.sch")) << "a folder";
  // A wildcard is not expanded: N*.sch would match Nightly.sch, yet the answer must be no.
  EXPECT_FALSE(FileExists(files_, Data() + "\\N*.sch")) << "a wildcard matching another file";
  EXPECT_FALSE(FileExists(files_, Data() + "\\Missing.sch"));
  std::string forward = Data() + "\\Nightly.sch";
  std::replace(forward.begin(), forward.end(), '\\', '/');
  EXPECT_FALSE(FileExists(files_, forward)) << "forward slashes";
  EXPECT_FALSE(FileExists(files_, "Q:\\no\\such\\drive.sch"));
  EXPECT_FALSE(FileExists(files_, Data() + "\\bad<name>.sch"));
}

TEST_F(Win32FileSystemTest, ListsOrdinaryScheduleFilesOnly) {
  std::vector<std::string> names = files_.ListOrdinaryFiles(Data(), "*.sch");
  std::sort(names.begin(), names.end());
  // The hidden file, the system file, the folder and notes.schedule are all left out, although the
  // pattern's three letters begin that longer extension. The read-only file is kept. Sorting
  // removes any dependence on the listing order.
  EXPECT_EQ(names, (std::vector<std::string>{"Nightly.sch", "ReadOnly.sch"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(files_.ListOrdinaryFiles(folder_.path() + "\\missing", "*.sch").empty());
}

TEST_F(Win32FileSystemTest, SavedScheduleIsAnsiTextThatListsBack) {
  ScheduleRecord record;
  record.name = "Über Nacht";
  record.ItemType = "Shut Down";
  record.Enabled = true;
  record.StartDate = "12/1/2026";
  record.StartTime = "23:30:00";
  record.Repeat = true;
  record.SAccurancy = 0;
  ScriptedMessageBoxes messages;
  // The file is named after record.name plus .sch in the data folder. No message means the save
  // raised no fault.
  SaveScheduleFile(record, {files_, messages, Data()});
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(folder_.Read("data\\\xC3\x9C"
                         "ber Nacht.sch"),
            ComposeScheduleFile(record));
  // The save must leave no temporary file beside the schedule.
  EXPECT_FALSE(
      folder_.Exists("data\\\xC3\x9C"
                     "ber Nacht.sch.tmp"));

  // A non-ASCII value is stored in the ANSI code page and read back as the same text.
  record.ItemType = "Éteindre";
  SaveScheduleFile(record, {files_, messages, Data()});
  const std::string bytes = folder_.Read(
      "data\\\xC3\x9C"
      "ber Nacht.sch");
  // The value's UTF-8 bytes must not appear, which shows the writer converted it to the ANSI code
  // page. ReadAnsiFile then converts it back for the comparison below.
  EXPECT_EQ(bytes.find("\xC3\x89"), std::string::npos) << "not UTF-8 on disk";
  const auto text = files_.ReadAnsiFile(Data() +
                                            "\\\xC3\x9C"
                                            "ber Nacht.sch",
                                        65534);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("ItemType=Éteindre\r\n"), std::string::npos);
}

TEST_F(Win32FileSystemTest, ReplacingAReadOnlyFileFailsAndKeepsIt) {
  ScheduleRecord record;
  record.name = "ReadOnly";
  ScriptedMessageBoxes messages;
  // This save targets the read-only file. It must report exactly one fault, keep the old content x
  // and remove its temporary file.
  SaveScheduleFile(record, {files_, messages, Data()});
  ASSERT_EQ(messages.shown().size(), 1U);
  EXPECT_EQ(messages.shown()[0].text, "Error 70 - Permission denied");
  EXPECT_EQ(folder_.Read("data\\ReadOnly.sch"), "x");
  EXPECT_FALSE(folder_.Exists("data\\ReadOnly.sch.tmp"));
}

// A user who may write the data folder plants links where the program writes: at the name its
// temporary file once had, and in place of a schedule. The saves write neither through them.
TEST_F(Win32FileSystemTest, LinksPlantedInTheDataFolderAreNeverWrittenThrough) {
  folder_.Write("outside.txt", "keep");
  const std::wstring outside = Utf8ToWide(folder_.path() + "\\outside.txt");
  // ASSERT stops the test when a link cannot be made, for example when the process lacks the right
  // to create symbolic links.
  for (const char* name : {"~schedule.tmp", "Planted.sch"})
    ASSERT_TRUE(CreateSymbolicLinkW(Utf8ToWide(Data() + "\\" + name).c_str(), outside.c_str(), 0)) << name;
  // Windows refuses the taken name and Wine replaces the link; neither opens its target.
  files_.WriteNewFile(Data() + "\\~schedule.tmp", "x");
  ScheduleRecord record;
  ScriptedMessageBoxes messages;
  for (const char* name : {"Evening", "Planted"}) {
    record.name = name;
    EXPECT_TRUE(SaveScheduleFile(record, {files_, messages, Data()})) << name;
  }
  EXPECT_EQ(folder_.Read("outside.txt"), "keep");
  // After the loop, record holds the name Planted, so the composed text is the one from the second
  // save.
  EXPECT_EQ(ReadScheduleFile(files_, Data() + "\\Planted.sch"), ComposeScheduleFile(record))
      << "the link itself was replaced by the schedule";
}

// Every user's session runs its own copy of the program: two writers at once each keep their
// own text, and leave no temporary file.
TEST_F(Win32FileSystemTest, TwoWritersAtOnceKeepTheirOwnTexts) {
  // Returns the first round whose write failed or whose file did not read back as just written, or
  // -1 when all 200 rounds pass.
  const auto write = [this](const std::string& name) {
    for (int round = 0; round < 200; ++round) {
      const std::string text = name + " " + std::to_string(round) + "\r\n";
      if (ReplaceScheduleFileText(files_, Data() + "\\" + name + ".sch", text) != FileFault::None) return round;
      if (folder_.Read("data\\" + name + ".sch") != text) return round;
    }
    return -1;
  };
  // One writer runs on another thread while this thread runs the other. The two files share one
  // folder, so a temporary name shared between the writers would show up as a failure or a foreign
  // text.
  std::future<int> first = std::async(std::launch::async, write, "First");
  const int second = write("Second");
  EXPECT_EQ(first.get(), -1) << "the round that failed or read another text";
  EXPECT_EQ(second, -1);
  // No entry beginning with ~ may remain once both writers have finished.
  EXPECT_EQ(files_.ListOrdinaryFiles(Data(), "~*"), std::vector<std::string>{});
}

TEST_F(Win32FileSystemTest, MissingDataFolderIsReported) {
  ScheduleRecord record;
  record.name = "Anything";
  ScriptedMessageBoxes messages;
  SaveScheduleFile(record, {files_, messages, folder_.path() + "\\missing"});
  ASSERT_EQ(messages.shown().size(), 1U);
  EXPECT_EQ(messages.shown()[0].text, "Error 76 - Path not found");
}

TEST_F(Win32FileSystemTest, ProgramFolderHoldsTheRunningProgram) {
  const std::string folder = files_.ProgramFolder();
  EXPECT_TRUE(files_.FolderExists(folder));
  EXPECT_TRUE(FileExists(files_, folder + "\\curfew_win32_tests.exe"));
  // The folder must come without a trailing backslash.
  EXPECT_NE(folder.back(), '\\');
}

TEST_F(Win32FileSystemTest, ALongestNameDeepInAFolderIsWrittenListedAndReadBack) {
  // A data folder deep enough that its longest schedule file passes MAX_PATH by far.
  std::string deep = folder_.path();
  for (int level = 0; level < 2; ++level) {
    // Example: the first level appends a backslash and 100 a's, the second a backslash and 100
    // b's, so the folders alone add 202 characters to the path.
    deep += "\\" + std::string(100, static_cast<char>('a' + level));
    ASSERT_EQ(files_.CreateFolder(deep), FileFault::None);
  }
  const std::string name(kLongestScheduleName, 'n');
  ScriptedMessageBoxes messages;
  ScheduleRecord record;
  record.name = name;
  record.ItemType = "Reboot";
  ASSERT_TRUE(SaveScheduleFile(record, {files_, messages, deep}));
  // The long file must be listed, read back and removed through the same long paths, each without
  // a fault.
  EXPECT_EQ(files_.ListOrdinaryFiles(deep, "*.sch"), std::vector<std::string>{name + ".sch"});
  EXPECT_EQ(ReadScheduleFile(files_, deep + "\\" + name + ".sch"), ComposeScheduleFile(record));
  EXPECT_EQ(files_.RemoveFile(deep + "\\" + name + ".sch"), FileFault::None);
}

}  // namespace
}  // namespace curfew::platform::win32
