// Every section command (2..62) has its codec: a command without one would be read without
// filling any table and left out of every send.
#include "programming/section_codec.h"

#include <gtest/gtest.h>

using namespace velmora::programming;

class SectionCodecCoverage : public ::testing::TestWithParam<int> {};

TEST_P(SectionCodecCoverage, CommandHasCodec) {
  const int c = GetParam();
  const SectionCodec* codec = sectionCodecs().find(c);
  ASSERT_NE(codec, nullptr) << "no codec for command " << c;
  EXPECT_EQ(codec->command(), c);
  EXPECT_FALSE(codec->tables().empty()) << "a section fills or reads at least one table";
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionCodecCoverage, ::testing::Range(2, kCommandCount),
                         [](const auto& info) { return "Command" + std::to_string(info.param); });

TEST(SectionCodecCoverage, OnlySectionCommandsHaveCodecs) {
  for (int c : sectionCodecs().commands()) EXPECT_GE(c, 2) << "commands 0 and 1 are not sections";
}
