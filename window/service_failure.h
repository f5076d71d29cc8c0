// The error through which a platform service reports that it failed.
#pragma once

#include <stdexcept>

namespace zolvane {

// What an operation throws when it fails. An operation never shows anything itself: the calling
// handler decides what the user sees.
class ServiceFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zolvane
