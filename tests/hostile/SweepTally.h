// The figures of the hostile sweep: what was tried, what was handled well, what was lost.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

namespace bajty::testing {

struct TVerdict {
    bool HandledWell = true;
    std::string Why;
    // Answers to good requests, or texts a control held, that the case cost.
    std::size_t Lost = 0;
};

struct TGroupFigures {
    std::size_t Tried = 0;
    std::size_t HandledWell = 0;
    std::size_t Kept = 0;  // good answers or texts that had to survive
    std::size_t Lost = 0;
};

class TSweepTally {
public:
    static TSweepTally& Instance() {
        static TSweepTally tally;
        return tally;
    }
    // Counts the case and fails the running test when it was not handled well or lost anything.
    void Record(const std::string& group, const std::string& name, const TVerdict& verdict, std::size_t kept) {
        TGroupFigures& figures = groups_[group];
        ++figures.Tried;
        figures.HandledWell += verdict.HandledWell && verdict.Lost == 0;
        figures.Kept += kept;
        figures.Lost += verdict.Lost;
        EXPECT_TRUE(verdict.HandledWell) << group << ": " << name << ": " << verdict.Why;
        EXPECT_EQ(verdict.Lost, 0u) << group << ": " << name << " lost " << verdict.Lost << ": " << verdict.Why;
    }
    const std::map<std::string, TGroupFigures>& Groups() const { return groups_; }

private:
    std::map<std::string, TGroupFigures> groups_;
};

}  // namespace bajty::testing
