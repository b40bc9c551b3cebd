#pragma once

#include <string>
#include <string_view>

#include "localization/mod_identity.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace curfew {

// How the program in a folder came there: by the installer for everyone (under Program Files,
// written by administrators only), by the installer for one user, or unpacked from the zip.
enum class Installation { None, ForOneUser, ForEveryone };

// The installer's uninstall entry for the machine or for the user whose "InstallLocation" names
// programFolder (letter case and a closing backslash aside) tells which installation it is.
Installation InstallationOf(platform::Registry& registry, const ProductIdentity& identity,
                            std::string_view programFolder);

// Where the user's schedule files are. An installation for everyone keeps each user's own in
// the user's profile, %LOCALAPPDATA%\<company>\<program>\data, where no other user can write:
// nothing in the shared installation folder is ever read as a schedule. Any other copy keeps them
// in "data" beside the program, a folder of whoever put the program there.
std::string SchedulesFolder(Installation installation, const platform::FileSystem& files,
                            const ProductIdentity& identity);

}  // namespace curfew
