// Sets up the platform once for a test program of the window (Qt on the offscreen platform).
#include <gtest/gtest.h>

#include "platform/vcl/Platform.h"

namespace {

class TQtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { startup_ = std::make_unique<bajty::vcl::TPlatformStartup>("window_tests"); }
    void TearDown() override { startup_.reset(); }

private:
    std::unique_ptr<bajty::vcl::TPlatformStartup> startup_;
};

[[maybe_unused]] ::testing::Environment* const QtEnvironment = ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

}  // namespace
