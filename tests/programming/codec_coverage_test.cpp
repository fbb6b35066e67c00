// Which commands have a section codec. A command without one shows as skipped; each section
// that gains its codec turns its case from skipped to passed.
#include "programming/section_codec.h"

#include <gtest/gtest.h>

using namespace velmora::programming;

class SectionCodecCoverage : public ::testing::TestWithParam<int> {};

TEST_P(SectionCodecCoverage, CommandHasCodec) {
  const int c = GetParam();
  const SectionCodec* codec = sectionCodecs().find(c);
  if (!codec) GTEST_SKIP() << "no codec yet for command " << c;
  EXPECT_EQ(codec->command(), c);
  EXPECT_FALSE(codec->tables().empty()) << "a section fills or reads at least one table";
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionCodecCoverage, ::testing::Range(2, kCommandCount),
                         [](const auto& info) { return "Command" + std::to_string(info.param); });

TEST(SectionCodecCoverage, OnlySectionCommandsHaveCodecs) {
  for (int c : sectionCodecs().commands()) EXPECT_GE(c, 2) << "commands 0 and 1 are not sections";
}
