#pragma once
// Lets a test meet "permission denied" also when it runs as root (as CI containers do): while an
// Unprivileged lives, the process acts as the user "nobody". Files made before stay root's.

#include <unistd.h>

namespace engine::test {

class Unprivileged {
 public:
  static constexpr uid_t kNobody = 65534;

  Unprivileged() {
    if (::geteuid() != 0) {
      active_ = true;  // already without the power to read every file
      return;
    }
    switched_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    active_ = switched_;
  }
  ~Unprivileged() {
    if (switched_) {
      (void)::seteuid(0);
      (void)::setegid(0);
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // False when a root process could not give up its rights; the test then skips.
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  bool switched_ = false;
};

}  // namespace engine::test
