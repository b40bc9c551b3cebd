/*
 * Stores the "Run at Windows Startup" choice, then registers or removes the quoted start-up
 * command; InstallationOf decides whether AddToRun2 is tried. StartWithWindowsSwitch reads the
 * same choice from the arguments.
 */
#include "settings/apply_run_at_start.h"

#include "platform/ascii.h"
#include "settings/add_remove.h"
#include "settings/installation.h"

namespace curfew {

std::string StartupCommand(std::string_view programFolder, std::string_view exeName) {
  std::string command = std::string(programFolder) + "\\" + std::string(exeName);
  // The whole command is searched, in any letter case. Folder C:\Apps with name Curfew gives
  // "C:\Apps\Curfew.exe", and the name Curfew.EXE gets nothing added.
  if (ascii::ToLower(command).find(".exe") == std::string::npos) command += ".exe";
  return "\"" + command + "\"";
}

void ApplyRunAtStart(int chkRunAtStartValue, const SettingsServices& services, std::string_view programFolder,
                     std::string_view exeName) {
  const std::string& programName = services.identity.strProgramName;
  const std::string startName = programName + "0";
  SaveSettingValue(services, startName, "Settings", "chkRunAtStart", std::to_string(chkRunAtStartValue));

  AddRemove addRemove(services.registry, services.identity);
  const std::string command = StartupCommand(programFolder, exeName);
  // A copy installed for one user lives in that user's profile: it starts for that user alone.
  const bool forOneUser =
      InstallationOf(services.registry, services.identity, programFolder) == Installation::ForOneUser;
  if (chkRunAtStartValue == 1) {
    // The AddToRun entry is removed only when AddToRun2 succeeds, which leaves a single entry. A
    // refused or skipped AddToRun2 falls back to AddToRun.
    if (!forOneUser && addRemove.AddToRun2(startName, command))
      addRemove.RemoveFromRun(startName);
    else
      addRemove.AddToRun(startName, command);
  } else {
    // Any value other than 1 removes the entry from both lists.
    addRemove.RemoveFromRun2(startName);
    addRemove.RemoveFromRun(startName);
  }
  // This runs for every value, ticked or not.
  addRemove.RemoveFromRun2(programName + "1");
}

std::optional<int> StartWithWindowsSwitch(const std::vector<std::string>& arguments) {
  constexpr std::string_view kSwitch = "/startwithwindows=";
  for (const std::string& argument : arguments) {
    const std::string lower = ascii::ToLower(argument);
    if (lower == std::string(kSwitch) + "1") return 1;
    if (lower == std::string(kSwitch) + "0") return 0;
  }
  return std::nullopt;
}

}  // namespace curfew
