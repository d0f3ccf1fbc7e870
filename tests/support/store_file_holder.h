// Another program that holds a store file: the file opened apart and locked until the
// object goes. A lock belongs to its opening of the file, so the program's own opening
// waits for it as for another program's.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace tmb::test {

class StoreFileHolder {
 public:
  explicit StoreFileHolder(const std::filesystem::path& file)
      : fd_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    holding_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~StoreFileHolder() {
    if (fd_ >= 0) close(fd_);
  }
  StoreFileHolder(const StoreFileHolder&) = delete;
  StoreFileHolder& operator=(const StoreFileHolder&) = delete;
  bool holding() const { return holding_; }

 private:
  int fd_;
  bool holding_ = false;
};

}  // namespace tmb::test
