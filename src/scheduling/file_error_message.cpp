/*
 * Turns a platform file fault into a numbered error and formats it as one message line.
 */
#include "scheduling/file_error_message.h"

namespace curfew {

FileError DescribeFileFault(platform::FileFault fault) {
  using platform::FileFault;
  switch (fault) {
    case FileFault::BadName: return {52, "Bad file name or number"};
    case FileFault::NotFound: return {53, "File not found"};
    case FileFault::DiskFull: return {61, "Disk full"};
    // Both kinds of denial give 70.
    case FileFault::AccessDenied:
    case FileFault::FolderDenied: return {70, "Permission denied"};
    case FileFault::PathNotFound: return {76, "Path not found"};
    case FileFault::Exists: return {58, "File already exists"};
    case FileFault::None:
    case FileFault::Other: break;
  }
  // None, Other and any unlisted value fall through to 75.
  return {75, "Path/File access error"};
}

std::string FileErrorMessage(const FileError& error) {
  // {53, "File not found"} gives "Error 53 - File not found".
  return "Error " + std::to_string(error.number) + " - " + error.description;
}

}  // namespace curfew
