#include <gtest/gtest.h>
TEST(Physics, Placeholder) {}
