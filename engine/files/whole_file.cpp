/*
 * Reads whole files into memory and replaces them in one step. Reading takes the size from the
 * open file and then fills a buffer of just that size. Replacing writes a temporary file beside
 * the target and renames it over the target, so that a failure before the rename leaves the old
 * contents whole. Errors leave as exceptions that name the path.
 */
#include "engine/files/whole_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "engine/files/descriptor.h"

namespace battlefx {
namespace {

namespace fs = std::filesystem;

// 67,108,864 bytes; a file of exactly this size is still read.
constexpr off_t kLargestFile = off_t{64} << 20;

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes, so what was taken is cut off and the rest tried
    // again. An interrupted call is simply repeated.
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void ThrowFileError(const fs::path& path, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", path.string(), problem));
}

std::optional<std::string> ReadFileIfAny(const fs::path& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // ENOTDIR means that a part of the path is a file, so nothing can exist below it.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  struct stat status = {};
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) {
    ThrowFileError(path, std::strerror(errno));
  }
  // Asked of the open descriptor, so the answer holds for the very file that is read.
  if (!S_ISREG(status.st_mode)) ThrowFileError(path, "is not a regular file");
  if (status.st_size > kLargestFile) ThrowFileError(path, "is too large");

  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(file.Number(), &bytes[done], bytes.size() - done);
    // Without this, a file that ends early would keep the loop turning forever. Bytes added after
    // the size was taken are not read.
    if (count == 0) ThrowFileError(path, "shrank while it was read");
    if (count < 0 && errno != EINTR) ThrowFileError(path, std::strerror(errno));
    if (count > 0) done += static_cast<std::size_t>(count);
  }
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  std::optional<std::string> bytes = ReadFileIfAny(path);
  if (!bytes) ThrowFileError(path, "no such file");
  return std::move(*bytes);
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  // Saving to a link changes the file behind it, and a replaced file keeps its permissions.
  std::error_code error;
  const fs::path target = fs::weakly_canonical(fs::absolute(path), error);
  if (error) ThrowFileError(path, error.message());
  struct stat old = {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) ThrowFileError(path, "is not a regular file");
  // A rename needs permission for the folder alone, and would replace a write-protected file
  // without this check.
  if (exists && access(target.c_str(), W_OK) != 0) ThrowFileError(path, std::strerror(errno));

  const fs::path folder = target.parent_path();
  // It must be in the same folder, since a rename cannot cross file systems. O_EXCL makes a name
  // already taken an error instead of overwriting that file.
  const fs::path temporary = folder / fmt::format(".saving-{:08x}", std::random_device()());
  const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file.IsOpen()) ThrowFileError(path, std::strerror(errno));
  // The mode given to open is cut down by the umask, so the old permissions are set outright.
  if (exists) fchmod(file.Number(), old.st_mode & 0777);
  // The order matters: contents reach the disk before the name points to them, or a crash could
  // leave the name on an incomplete file.
  if (!WriteAll(file, bytes) || fsync(file.Number()) != 0 ||
      rename(temporary.c_str(), target.c_str()) != 0) {
    // Kept because unlink may change errno.
    const int cause = errno;
    unlink(temporary.c_str());
    ThrowFileError(path, std::strerror(cause));
  }

  // Makes the new name last through a power cut, where the file system can.
  const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.Number());
}

}  // namespace battlefx
