/*
 * Turns a schedule record into its file text and writes it into the data folder. SaveScheduleFile
 * checks the name with IsSafeScheduleName and ScheduleNameFits, builds the text with
 * ComposeScheduleFile and passes it to ReplaceScheduleFileText. A bad name or a failed write goes
 * to ShowScheduleFileFault, which picks the message and icon. No state is kept between calls.
 */
#include "scheduling/schedule_writer.h"

#include "platform/ascii.h"

#include <algorithm>
#include <array>

#include "platform/replace_file.h"
#include "platform/utf8.h"
#include "scheduling/file_error_message.h"
#include "scheduling/schedule_paths.h"

namespace curfew {
namespace {

// Repeat, RunOnStart and RunOnEnd are written as "-1" or "0", while Enabled is written as "1" or
// "0".
std::string FlagText(bool value) { return value ? "-1" : "0"; }

bool IsDeviceName(std::string_view name) {
  // "CON.txt" and "con" open the console just the same: the part before the first dot decides.
  std::string stem = ascii::ToUpper(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  // The stem has been upper-cased and its trailing spaces dropped, so "com3 .sch" gives "COM3". A
  // name with no dot is its own stem.
  static constexpr std::array<std::string_view, 4> kFixed = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(kFixed.begin(), kFixed.end(), stem) != kFixed.end()) return true;
  if (!stem.starts_with("COM") && !stem.starts_with("LPT")) return false;
  const std::string_view number = std::string_view(stem).substr(3);
  // Windows takes the superscript digits one to three as port numbers too ("COM¹").
  static constexpr std::array<std::string_view, 3> kSuperscripts = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};
  // Only a single digit from 1 to 9 counts, so "COM0" and "COM10" are ordinary names and "LPT5" is
  // a device.
  return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') ||
         std::find(kSuperscripts.begin(), kSuperscripts.end(), number) != kSuperscripts.end();
}

}  // namespace

void ShowScheduleFileFault(platform::MessageBoxes& messages, platform::FileFault fault,
                           const std::string& folderDeniedMessage) {
  // Only FolderDenied with a text given gets the caller's text and the information icon. Every
  // other fault, and FolderDenied without a text, shows the described file error with no icon.
  const bool administrators = fault == platform::FileFault::FolderDenied && !folderDeniedMessage.empty();
  messages.Show(administrators ? folderDeniedMessage : FileErrorMessage(DescribeFileFault(fault)),
                platform::MessageButtons::Ok,
                administrators ? platform::MessageIcon::Information : platform::MessageIcon::None, "");
}

std::string ComposeScheduleFile(const ScheduleRecord& record) {
  std::string text;
  // Every line, the empty ones too, ends in CR LF, so each section is followed by one blank line.
  const auto line = [&text](std::string_view content) {
    text += content;
    text += "\r\n";
  };
  line("<DATA>");
  line("LastRunTime=" + record.LastRunTime);
  line("ItemType=" + record.ItemType);
  line(std::string("Enabled=") + (record.Enabled ? "1" : "0"));
  line("</DATA>");
  line("");
  line("<SCHEDULER>");
  line("StartDate=" + record.StartDate);
  line("StartTime=" + record.StartTime);
  line("Repeat=" + FlagText(record.Repeat));
  line("SAccurancy=" + std::to_string(record.SAccurancy));
  line("Period=" + record.Period);
  line("RunOnStart=" + FlagText(record.RunOnStart));
  line("RunOnEnd=" + FlagText(record.RunOnEnd));
  line("</SCHEDULER>");
  line("");
  return text;
}

bool IsSafeScheduleName(std::string_view name) {
  if (name == "." || name == "..") return false;
  const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
    // The byte is compared as unsigned, so the bytes of multi-byte UTF-8 characters (0x80 and
    // above) pass.
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  });
  return !badCharacter && !IsDeviceName(name);
}

bool ScheduleNameFits(std::string_view name) {
  std::size_t units = 0;
  // A code point above 0xFFFF counts as two units. For example, 250 ASCII letters and one such
  // character make 252, which is over the limit.
  for (std::size_t pos = 0; pos < name.size();) units += utf8::Next(name, pos) > 0xFFFF ? 2 : 1;
  return units <= kLongestScheduleName;
}

bool SaveScheduleFile(const ScheduleRecord& record, const ScheduleWriterServices& services) {
  if (!IsSafeScheduleName(record.name) || !ScheduleNameFits(record.name)) {
    // Both name checks report the same BadName fault, without the folder-denied text, and nothing
    // is written.
    ShowScheduleFileFault(services.messages, platform::FileFault::BadName);
    return false;
  }
  const platform::FileFault fault = ReplaceScheduleFileText(
      services.files, ScheduleFilePath(services.dataFolder, record.name), ComposeScheduleFile(record));
  if (fault == platform::FileFault::None) return true;
  ShowScheduleFileFault(services.messages, fault, services.folderDeniedMessage);
  return false;
}

platform::FileFault ReplaceScheduleFileText(platform::FileSystem& files, const std::string& path,
                                            std::string_view text) {
  // The file receives the bytes that files.AnsiBytes gives for the text.
  return platform::ReplaceFileBytes(files, path, files.AnsiBytes(text));
}

}  // namespace curfew
