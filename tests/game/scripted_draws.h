#pragma once
// Draws given in order, for the pure decisions that take `Draws`: a draw
// asked beyond the script, or outside 1..n, fails the test.

#include "rules/card_outcome.h"

#include <gtest/gtest.h>

#include <vector>

namespace rondor::testing {

class ScriptedDraws final : public Draws {
  public:
    explicit ScriptedDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Int(int n) override {
        if (next_ >= draws_.size()) {
            ADD_FAILURE() << "an unscripted draw Int(" << n << ")";
            return 1;
        }
        const int d = draws_[next_++];
        EXPECT_TRUE(d >= 1 && d <= n) << "draw " << d << " for Int(" << n << ")";
        return d;
    }
    bool allUsed() const { return next_ == draws_.size(); }

  private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

} // namespace rondor::testing
