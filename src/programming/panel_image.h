// The byte image of the panel's programming memory in 64-byte pages: page p occupies bytes
// 64·p .. 64·p + 63. Multi-page sections gather their pages here and are decoded once the last
// page has arrived; the live status uses pages 0..6. The image is never cleared: a section only
// reads the pages the current transfer has just filled. Each panel session owns one and hands it
// to its dispatcher, whose codecs fill and read it.
#pragma once

#include "commands.h"

#include <QtGlobal>

#include <array>
#include <span>

namespace velmora::programming {

// The longest section gathered in the image has 75 pages.
inline constexpr int kImagePages = 75;
inline constexpr int kImageBytes = kImagePages * kPageBytes;

class PanelImage {
public:
  // Page p (0 .. kImagePages - 1); an index outside that range is a programming error.
  std::span<quint8, kPageBytes> page(int p) {
    Q_ASSERT(p >= 0 && p < kImagePages);
    return std::span<quint8, kPageBytes>(data_.data() + p * kPageBytes, kPageBytes);
  }
  std::span<const quint8, kPageBytes> page(int p) const {
    Q_ASSERT(p >= 0 && p < kImagePages);
    return std::span<const quint8, kPageBytes>(data_.data() + p * kPageBytes, kPageBytes);
  }
  // The whole image, for sections that read across page boundaries.
  std::span<quint8, kImageBytes> bytes() { return data_; }
  std::span<const quint8, kImageBytes> bytes() const { return data_; }
  quint8 operator[](int offset) const { return data_[size_t(offset)]; }

private:
  std::array<quint8, kImageBytes> data_{};
};

} // namespace velmora::programming
