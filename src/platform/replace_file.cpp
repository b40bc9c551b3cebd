#include "platform/replace_file.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace curfew::platform {
namespace {

// A name no other writer is likely to have chosen, in the file's folder; making the file new
// settles the rest. Short, so that the longest file name the folder takes still has its
// temporary file: "~" and twelve hexadecimal digits. A name another writer took at the same
// moment (a second copy of the program) fails to be made new, and the next attempt has another.
std::string TemporaryName(std::string_view path, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const unsigned long long mixed = ticks ^ (++counter * 0x9E3779B97F4A7C15ULL);
  char name[24];
  std::snprintf(name, sizeof name, "~%010llx%02x.tmp", mixed & 0xFFFFFFFFFFULL, attempt & 0xFFU);
  const std::size_t folderEnd = path.find_last_of("\\/");
  return std::string(path.substr(0, folderEnd == std::string_view::npos ? 0 : folderEnd + 1)) + name;
}

}  // namespace

FileFault ReplaceFileBytes(FileSystem& files, std::string_view path, std::string_view bytes) {
  constexpr unsigned kAttempts = 8;
  for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string temporary = TemporaryName(path, attempt);
    FileFault fault = files.WriteNewFile(temporary, bytes);
    if (fault == FileFault::Exists) continue;
    if (fault == FileFault::None) fault = files.MoveOver(temporary, path);
    if (fault != FileFault::None) files.RemoveFile(temporary);
    return fault;
  }
  return FileFault::Exists;
}

}  // namespace curfew::platform
