#pragma once
// The faults a sweep of windows finds: all counted, the first `cap` written out with where they were found,
// so that one broken layout does not flood the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

class FaultReport {
  public:
    explicit FaultReport(int cap) : cap_(cap) {}
    void Note(const std::string& where, const std::vector<std::string>& faults) {
        for (const std::string& f : faults) {
            if (++count_ <= cap_) report_ += where + ": " + f + "\n";
        }
    }
    void ExpectNone() const { EXPECT_EQ(count_, 0) << report_; }

  private:
    int cap_;
    int count_ = 0;
    std::string report_;
};
