// Roster files in memory for tests: the n-th call of an operation fails on purpose, and a failed
// replace keeps the old file, as the system's safe writer does.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/roster_file_access.h"

namespace zuvikan {

// Calls are logged by name: "Read", "ReadOptional", "Exists", "Replace".
class FakeRosterFiles : public RosterFileAccess {
 public:
  std::map<std::u16string, std::string> files;
  std::vector<std::string> calls;

  // The nth call (from 1) of the operation fails: Read and ReadOptional raise `message`,
  // Replace gives it as its reason and writes nothing, Exists says there is no file.
  void FailAt(const std::string& operation, int nth, std::u16string message = u"拒绝访问。") {
    failures_[operation] = {nth, std::move(message)};
  }
  int Count(const std::string& operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
  }

  std::string Read(const std::u16string& path) override {
    if (Fails("Read")) throw AppError::Wide(message_);
    const auto it = files.find(path);
    if (it == files.end()) throw AppError::Wide(u"no such file");
    return it->second;
  }
  bool ReadOptional(const std::u16string& path, std::string& bytes) override {
    if (Fails("ReadOptional")) throw AppError::Wide(message_);
    const auto it = files.find(path);
    if (it == files.end()) return false;
    bytes = it->second;
    return true;
  }
  bool Exists(const std::u16string& path) override {
    return !Fails("Exists") && files.count(path) != 0;
  }
  std::u16string Replace(const std::u16string& path, const std::string& bytes) override {
    if (Fails("Replace")) return message_;
    files[path] = bytes;
    return u"";
  }

 private:
  struct Failure {
    int nth;
    std::u16string message;
  };
  bool Fails(const std::string& operation) {
    calls.push_back(operation);
    const auto it = failures_.find(operation);
    if (it == failures_.end() || Count(operation) != it->second.nth) return false;
    message_ = it->second.message;
    return true;
  }
  std::map<std::string, Failure> failures_;
  std::u16string message_;
};

}  // namespace zuvikan
