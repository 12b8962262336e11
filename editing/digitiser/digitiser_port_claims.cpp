#include "editing/digitiser/digitiser_port_claims.h"

#include <filesystem>
#include <map>
#include <system_error>


namespace {

// One name for each device, however the path spells it.
std::string device_key(const std::string& device) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(device, error);
  return error ? device : canonical.string();
}

}  // namespace

DigitiserPortClaims& DigitiserPortClaims::program() {
  // Never destroyed: a link may let go of its device among the static
  // destructors at exit.
  static auto* const claims = new DigitiserPortClaims;
  return *claims;
}

void DigitiserPortClaims::take(const std::string& device, DigitiserPortHolder& by) {
  let_go(by);
  const std::string key = device_key(device);
  const auto it = holders_.find(key);
  if (it != holders_.end()) {
    DigitiserPortHolder* holder = it->second;
    holders_.erase(it);
    holder->give_up_port();
  }
  holders_[key] = &by;
}

void DigitiserPortClaims::let_go(const DigitiserPortHolder& holder) {
  std::erase_if(holders_, [&holder](const auto& entry) { return entry.second == &holder; });
}
