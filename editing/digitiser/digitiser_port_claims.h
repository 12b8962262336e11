#pragma once

// Which digitiser link of the program holds each serial device: one at a
// time. A link that takes a device another holds makes that one give it
// up first (its reading, if any, ends). User-interface thread only.

#include <map>
#include <string>

// What holds a device: told to give it up when another takes it.
class DigitiserPortHolder {
 public:
  virtual void give_up_port() = 0;

 protected:
  ~DigitiserPortHolder() = default;
};

class DigitiserPortClaims {
 public:
  static DigitiserPortClaims& program();

  // Makes the holder of `device`, other than `by`, give it up; `by` holds
  // it then.
  void take(const std::string& device, DigitiserPortHolder& by);
  // `holder` no longer holds a device.
  void let_go(const DigitiserPortHolder& holder);

 private:
  std::map<std::string, DigitiserPortHolder*> holders_;
};
