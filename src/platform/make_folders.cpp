#include "platform/make_folders.h"

#include <string>

namespace curfew::platform {

bool MakeFolders(FileSystem& files, std::string_view folder) {
  if (folder.empty() || files.FolderExists(folder)) return !folder.empty();
  // From the first folder below the drive or share down to the folder itself.
  for (std::size_t slash = folder.find('\\', folder.find('\\') + 1);; slash = folder.find('\\', slash + 1)) {
    const std::string part(folder.substr(0, slash));
    if (!files.FolderExists(part)) files.CreateFolder(part);
    if (slash == std::string_view::npos) break;
  }
  return files.FolderExists(folder);
}

}  // namespace curfew::platform
