#pragma once

#include <functional>
#include <memory>
#include <string>

// A modeless notice without buttons ("CALデータ作成中") shown while a step
// runs: it is up for the life of the object.
class BusyNotice {
 public:
  virtual ~BusyNotice() = default;
};

// Makes a notice with a title and a text (UTF-8). An empty factory, or one
// that returns null, shows nothing.
using BusyNoticeFactory = std::function<std::unique_ptr<BusyNotice>(const std::string& title,
                                                                    const std::string& text)>;
