/*
 * Backs the program's FileSystem interface with a real host folder: backslash paths become
 * std::filesystem paths, and the hidden, system and read-only bits and the unreadable marks live
 * in maps keyed by the lower-cased normalized path, so they stay with a file only while it keeps
 * that path. Each write passes PrepareWrite, which first spends a fault set by FailNextWrite and
 * then checks the target, before WriteStream touches the disk; MoveOver spends its own injected
 * fault. Listings are sorted by name.
 */
#include "platform/host/host_file_system.h"

#include "platform/ascii.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/wildcard_match.h"

namespace curfew::platform {
namespace fs = std::filesystem;
namespace {

// Lower-cased and lexically normalized so that "Dir\A.TXT" and "dir/./a.txt" share one entry; a
// relative and an absolute path to one file still give two keys.
std::string AttributeKey(const fs::path& path) {
  return ascii::ToLower(HostFileSystem::FromHostPath(path.lexically_normal()));
}

// Windows refuses these characters in any file name.
bool HasForbiddenNameCharacter(const fs::path& path) {
  // Only the last component is checked; a colon in a parent folder's name passes.
  const std::string name = HostFileSystem::FromHostPath(path.filename());
  return name.find_first_of("*?\"<>|:") != std::string::npos;
}

}  // namespace

// programFolder_ is declared before localAppData_, so it is already set when the default is built
// from it; the parameter has been moved from by then.
HostFileSystem::HostFileSystem(std::string programFolder, std::string localAppData)
    : programFolder_(std::move(programFolder)),
      localAppData_(localAppData.empty() ? programFolder_ + "\\AppData\\Local" : std::move(localAppData)) {}

void HostFileSystem::SetUnreadable(std::string_view path, bool unreadable) {
  const std::string key = AttributeKey(ToHostPath(path));
  if (unreadable)
    unreadable_.insert(key);
  else
    unreadable_.erase(key);
}

// Bytes are copied unchanged, keeping UTF-8 names, and every backslash becomes "/": "data\a.txt"
// is "data/a.txt".
fs::path HostFileSystem::ToHostPath(std::string_view path) {
  std::u8string text(path.begin(), path.end());
  std::replace(text.begin(), text.end(), u8'\\', u8'/');
  return fs::path(text);
}

std::string HostFileSystem::FromHostPath(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

std::string HostFileSystem::ProgramFolder() const { return programFolder_; }

bool HostFileSystem::FolderExists(std::string_view path) const {
  std::error_code error;
  return fs::is_directory(ToHostPath(path), error);
}

// create_directory returns false both for an existing folder and for a failure; an existing folder
// is reported as AccessDenied, anything else, such as a missing parent or a file of that name, as
// PathNotFound.
FileFault HostFileSystem::CreateFolder(std::string_view path) {
  std::error_code error;
  if (fs::create_directory(ToHostPath(path), error)) return FileFault::None;
  return fs::is_directory(ToHostPath(path), error) ? FileFault::AccessDenied : FileFault::PathNotFound;
}

unsigned HostFileSystem::AttributesOf(const fs::path& path) const {
  const auto found = attributes_.find(AttributeKey(path));
  return found == attributes_.end() ? 0U : found->second;
}

void HostFileSystem::SetAttributes(std::string_view path, unsigned attributes) {
  attributes_[AttributeKey(ToHostPath(path))] = attributes;
}

// Checked in order: forbidden name characters, an existing parent folder (the current folder when
// the path has none), a folder at the path itself, then the read-only bit.
FileFault HostFileSystem::CheckWritable(const fs::path& path) const {
  if (HasForbiddenNameCharacter(path)) return FileFault::BadName;
  std::error_code error;
  if (!fs::is_directory(path.parent_path().empty() ? fs::path(".") : path.parent_path(), error))
    return FileFault::PathNotFound;
  if (fs::is_directory(path, error)) return FileFault::AccessDenied;
  if (AttributesOf(path) & file_attribute::kReadOnly) return FileFault::AccessDenied;
  return FileFault::None;
}

std::optional<std::string> HostFileSystem::ReadAnsiFile(std::string_view path, std::size_t maxBytes) const {
  return ReadFileBytes(path, maxBytes);
}

std::optional<std::string> HostFileSystem::ReadFileBytes(std::string_view path, std::size_t maxBytes) const {
  const fs::path hostPath = ToHostPath(path);
  std::error_code error;
  if (!fs::is_regular_file(hostPath, error) || unreadable_.contains(AttributeKey(hostPath))) return std::nullopt;
  const auto size = fs::file_size(hostPath, error);
  // A file of exactly maxBytes bytes is still read; one byte more gives nullopt.
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank after its size was taken reads short and gives nullopt.
  if (in.gcount() != static_cast<std::streamsize>(text.size())) return std::nullopt;
  return text;
}

namespace {

// An open failure is Other; a failed write or flush is reported as DiskFull.
FileFault WriteStream(const fs::path& path, std::ios::openmode mode, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | mode);
  if (!out) return FileFault::Other;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return out ? FileFault::None : FileFault::DiskFull;
}

}  // namespace

FileFault HostFileSystem::PrepareWrite(const fs::path& path) {
  // std::exchange clears the injected fault, so it fails exactly one write of any kind and skips
  // the file checks for it.
  if (const FileFault injected = std::exchange(nextWriteFault_, FileFault::None); injected != FileFault::None)
    return injected;
  return CheckWritable(path);
}

FileFault HostFileSystem::WriteFileBytes(std::string_view path, std::string_view text) {
  const fs::path hostPath = ToHostPath(path);
  if (const FileFault fault = PrepareWrite(hostPath); fault != FileFault::None) return fault;
  return WriteStream(hostPath, std::ios::trunc, text);
}

FileFault HostFileSystem::WriteNewFile(std::string_view path, std::string_view bytes) {
  const fs::path hostPath = ToHostPath(path);
  // PrepareWrite runs first, so an injected fault, a bad name or a folder at the path is reported
  // ahead of Exists.
  if (const FileFault fault = PrepareWrite(hostPath); fault != FileFault::None) return fault;
  // Any entry of that name, a link's included, is there already: nothing is opened through it.
  std::error_code error;
  // symlink_status does not follow links, so a dangling link also counts as present.
  if (fs::exists(fs::symlink_status(hostPath, error))) return FileFault::Exists;
  return WriteStream(hostPath, std::ios::trunc, bytes);
}

FileFault HostFileSystem::AppendFileBytes(std::string_view path, std::string_view bytes) {
  const fs::path hostPath = ToHostPath(path);
  if (const FileFault fault = PrepareWrite(hostPath); fault != FileFault::None) return fault;
  return WriteStream(hostPath, std::ios::app, bytes);
}

FileFault HostFileSystem::MoveOver(std::string_view source, std::string_view target) {
  if (const FileFault injected = std::exchange(nextMoveFault_, FileFault::None); injected != FileFault::None)
    return injected;
  const fs::path from = ToHostPath(source);
  const fs::path to = ToHostPath(target);
  std::error_code error;
  if (!fs::is_regular_file(from, error)) return FileFault::NotFound;
  if (const FileFault fault = CheckWritable(to); fault != FileFault::None) return fault;
  fs::rename(from, to, error);
  if (error) return FileFault::Other;
  // The replaced file's recorded bits go with it; the moved file arrives at the target with none.
  attributes_.erase(AttributeKey(to));
  return FileFault::None;
}

FileFault HostFileSystem::RemoveFile(std::string_view path) {
  const fs::path hostPath = ToHostPath(path);
  std::error_code error;
  if (!fs::is_regular_file(hostPath, error)) return FileFault::NotFound;
  if (AttributesOf(hostPath) & file_attribute::kReadOnly) return FileFault::AccessDenied;
  if (!fs::remove(hostPath, error) || error) return FileFault::Other;
  attributes_.erase(AttributeKey(hostPath));
  return FileFault::None;
}

std::vector<std::string> HostFileSystem::ListOrdinaryFiles(std::string_view folder, std::string_view pattern) const {
  std::vector<std::string> names;
  std::error_code error;
  // Iteration stops at the first error, so a folder that cannot be opened gives an empty list.
  for (fs::directory_iterator it(ToHostPath(folder), error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    if (AttributesOf(it->path()) & (file_attribute::kHidden | file_attribute::kSystem)) continue;
    std::string name = FromHostPath(it->path().filename());
    if (MatchesWildcard(name, pattern)) names.push_back(std::move(name));
  }
  // A directory iterator's order is arbitrary; NTFS returns names in order, so do the same.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> HostFileSystem::FindFirstMatch(std::string_view pathPattern, unsigned attributeMask) const {
  const std::size_t cut = pathPattern.find_last_of("\\/");
  // Without a separator the current folder is searched; a leading separator ("\*.txt") leaves an
  // empty folder, taken as "/", and a trailing one leaves an empty pattern, which finds nothing.
  const std::string_view folder = cut == std::string_view::npos ? std::string_view(".") : pathPattern.substr(0, cut);
  const std::string_view pattern = cut == std::string_view::npos ? pathPattern : pathPattern.substr(cut + 1);
  if (pattern.empty()) return std::nullopt;

  std::vector<std::pair<std::string, unsigned>> entries;
  std::error_code error;
  for (fs::directory_iterator it(ToHostPath(folder.empty() ? "/" : folder), error), end; !error && it != end;
       it.increment(error)) {
    unsigned attributes = AttributesOf(it->path());
    // The directory bit comes from the real entry and is added to any recorded bits.
    if (it->is_directory(error)) attributes |= file_attribute::kDirectory;
    entries.emplace_back(FromHostPath(it->path().filename()), attributes);
  }
  // Sorted by name, so "first" is the lowest name in byte order, not the order the folder lists
  // them.
  std::sort(entries.begin(), entries.end());
  constexpr unsigned kGated = file_attribute::kHidden | file_attribute::kSystem | file_attribute::kDirectory;
  for (const auto& [name, attributes] : entries) {
    // An entry is skipped when it has any gated bit the mask lacks: with mask kDirectory, a hidden
    // folder fails on kHidden. Read-only is never gated.
    if ((attributes & kGated & ~attributeMask) != 0) continue;
    if (MatchesWildcard(name, pattern)) return name;
  }
  return std::nullopt;
}

}  // namespace curfew::platform
