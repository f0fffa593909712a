/*
 * Checks which key codes IsNumericKey accepts, that accepted keys stay unchanged, and that a comma
 * is accepted and rewritten as a period.
 */
#include "common/NumericKeys.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(NumericKeys, TheRuleOfTheNumericBoxes) {
  for (int key : {int{'0'}, int{'9'}, int{'E'}, int{'e'}, int{'-'}, int{'.'}, 13, 8, 127}) {
    // A copy, since IsNumericKey may rewrite the key it is given.
    int k = key;
    EXPECT_TRUE(IsNumericKey(k)) << key;
    EXPECT_EQ(k, key);
  }
  int comma = ',';
  EXPECT_TRUE(IsNumericKey(comma));
  EXPECT_EQ(comma, '.');
  for (int key : {int{' '}, int{'a'}, int{'D'}, int{'+'}, int{'/'}}) {
    int k = key;
    EXPECT_FALSE(IsNumericKey(k)) << key;
  }
}

}  // namespace
}  // namespace qv
