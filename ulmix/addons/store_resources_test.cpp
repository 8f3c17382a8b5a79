/*
 * Checks that a box's files come through the stream unaltered and that a failed open carries the
 * same message as the box itself.
 */
#include "ulmix/addons/store_resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace ulmix::addons {
namespace {

const std::uint8_t kBinary[] = {0, 255, 10, 13, 26, 0};
const std::uint8_t kText[] = {'d', 'w', 'a', 'r', 'f'};
const BoxFile kFiles[] = {{"images/raw.bin", kBinary}, {"list.txt", kText}};

std::string ReadAll(std::istream& in) {
  // Stream buffer iterators read raw characters; istream_iterator would skip white space and lose
  // bytes.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StoreResources, StreamsFilesByteForByte) {
  Box box("store-test", kFiles);
  auto resources = std::make_unique<StoreResources>(box);
  auto opened = resources->OpenResource("images/raw.bin");
  ASSERT_TRUE(opened.has_value()) << opened.error().Message;
  // The size is passed because the data begins with a zero byte, at which a C-string constructor
  // would stop.
  EXPECT_EQ(ReadAll(**opened), std::string(reinterpret_cast<const char*>(kBinary), sizeof kBinary));
  auto again = resources->OpenResource("list.txt");
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(ReadAll(**again), "dwarf");
}

TEST(StoreResources, MissingFilesGiveTheBoxError) {
  Box box("store-test", kFiles);
  auto resources = std::make_unique<StoreResources>(box);
  auto opened = resources->OpenResource("images/none.png");
  ASSERT_FALSE(opened.has_value());
  EXPECT_EQ(opened.error().Message, box.Open("images/none.png").error().Message);
}

}  // namespace
}  // namespace ulmix::addons
