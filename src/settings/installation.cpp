/*
 * Decides how the program folder was installed by matching it against the uninstall entry's
 * InstallLocation, first the machine's and then the user's. The schedules folder is then chosen
 * from that result.
 */
#include "settings/installation.h"

#include "platform/ascii.h"
#include "scheduling/schedule_paths.h"
#include "settings/add_remove.h"

namespace curfew {
namespace {

std::string ComparableFolder(std::string_view folder) {
  // Only letter case and trailing separators are evened out, so "C:\Apps\Curfew\" equals
  // "c:\apps\curfew". Separators inside the path must match as written.
  std::string text = ascii::ToLower(folder);
  while (!text.empty() && (text.back() == '\\' || text.back() == '/')) text.pop_back();
  return text;
}

}  // namespace

Installation InstallationOf(platform::Registry& registry, const ProductIdentity& identity,
                            std::string_view programFolder) {
  AddRemove addRemove(registry, identity);
  const std::string entry = std::string(kUninstallPath) + identity.strProgramName;
  const std::string folder = ComparableFolder(programFolder);
  const auto names = [&](platform::RegistryRoot root) {
    const auto location = addRemove.GetString(root, entry, "InstallLocation");
    // An empty folder never matches. When both roots match, LocalMachine is checked first and
    // wins.
    return location && !folder.empty() && ComparableFolder(*location) == folder;
  };
  if (names(platform::RegistryRoot::LocalMachine)) return Installation::ForEveryone;
  if (names(platform::RegistryRoot::CurrentUser)) return Installation::ForOneUser;
  return Installation::None;
}

std::string SchedulesFolder(Installation installation, const platform::FileSystem& files,
                            const ProductIdentity& identity) {
  const std::string local = files.LocalAppDataFolder();
  // Without a local app-data folder, even an installation for everyone uses the data folder beside
  // the program.
  if (installation != Installation::ForEveryone || local.empty()) return DataFolder(files.ProgramFolder());
  return local + "\\" + identity.strCompanyName + "\\" + identity.strProgramName + "\\data";
}

}  // namespace curfew
