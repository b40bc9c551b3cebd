#pragma once

#include <string_view>

#include "platform/files.h"

namespace curfew::platform {

// Makes the folder and each folder above it that is missing; whether the folder is there now.
bool MakeFolders(FileSystem& files, std::string_view folder);

}  // namespace curfew::platform
