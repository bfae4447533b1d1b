/*
 * Checks the script variables as one block of state: flag banks packed into bits, the number store
 * with its V, S and G ranges, and the ten names. Each part is tried at its first and last index
 * and just outside them, since scripts supply these numbers. The random generator is compared with
 * a second calculation of its formula, and the JSON dump with values set beforehand.
 */
#include "script/variables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "script/random.h"
#include "script/variables_dump.h"

namespace qe {
namespace {

// Shared by banks of different sizes; last is the highest valid flag number. Flags at both ends
// are set and cleared, and numbers outside must read as false and leave the bytes as they were.
template <typename Bank>
void CheckBankBounds(Bank& bank, int last) {
  SCOPED_TRACE(last);
  for (const int n : {0, last}) {
    bank.Set(n);
    EXPECT_TRUE(bank.Test(n));
    bank.Clear(n);
    EXPECT_FALSE(bank.Test(n));
  }
  const auto before = bank.bytes;
  for (const int n : {-1, last + 1, 1 << 30}) {
    bank.Set(n);
    EXPECT_FALSE(bank.Test(n));
  }
  EXPECT_EQ(bank.bytes, before);
}

TEST(VariablesTest, BanksKeepTheirBoundsAndByteLayout) {
  VariableState vars;
  CheckBankBounds(vars.flagsE, 1023);
  CheckBankBounds(vars.flagsF, 1023);
  CheckBankBounds(vars.flagsT, 9999);
  CheckBankBounds(vars.cgSeen, 1999);
  CheckBankBounds(vars.recollection, 1999);
  // Here the last number is itself a round 80000, so the bank holds 80001 flags.
  CheckBankBounds(vars.readMarks, 80000);

  // Flag n is bit n mod 8 of byte n div 8.
  vars.flagsT.Set(10);
  // 9999 = 8 * 1249 + 7, so it is the top bit, 0x80, of byte 1249.
  vars.flagsT.Set(9999);
  EXPECT_EQ(vars.flagsT.bytes[1], 0x04);
  EXPECT_EQ(vars.flagsT.bytes[1249], 0x80);
  EXPECT_EQ(vars.flagsT.SetBits(), (std::vector<int>{10, 9999}));
}

TEST(VariablesTest, StoreBanksAndClears) {
  VariableState vars;
  vars.S(5) = 1;
  vars.G(9) = 2;
  vars.V(999) = 3;
  // V starts at 0 of the store, S at 2000 and G at 3000.
  EXPECT_EQ(vars.store[2005], 1);
  EXPECT_EQ(vars.store[3009], 2);
  EXPECT_EQ(vars.store[999], 3);
  // The bank accessors throw outside their range, while SetValue returns false and Value gives 0.
  EXPECT_THROW(vars.S(1000), std::out_of_range);
  EXPECT_THROW(vars.G(10), std::out_of_range);
  EXPECT_THROW(vars.V(-1), std::out_of_range);

  EXPECT_FALSE(vars.SetValue(VariableState::kStoreSize, 7));
  EXPECT_FALSE(vars.SetValue(-1, 7));
  EXPECT_EQ(vars.Value(VariableState::kStoreSize), 0);
  // Slot 1000 lies just past V, so clearing the general variables below must not reach it.
  EXPECT_TRUE(vars.SetValue(1000, 7));
  EXPECT_EQ(vars.Value(1000), 7);

  vars.S(199) = 4;
  vars.S(200) = 5;
  // Clears S0 to S199; S200 is the first one that stays.
  vars.ClearSavedSystemVariables();
  EXPECT_EQ(vars.S(5), 0);
  EXPECT_EQ(vars.S(199), 0);
  EXPECT_EQ(vars.S(200), 5);
  vars.ClearGeneralVariables();
  EXPECT_EQ(vars.V(999), 0);
  EXPECT_EQ(vars.Value(1000), 7);
  EXPECT_EQ(vars.G(9), 2);
}

TEST(VariablesTest, NamesAreBoundedWithoutSplittingCharacters) {
  VariableState vars;
  const std::string kanji = Sjis("名");
  const struct {
    std::string text;
    // At most 63 bytes. 62 + 2 would be 64, so the character is left out whole; 61 + 2 = 63 fits,
    // and the "b" goes.
    size_t kept;
  } cases[] = {
      {std::string(70, 'a'), 63},
      {std::string(62, 'a') + kanji, 62},
      {std::string(61, 'a') + kanji + "b", 63},
      {Sjis("太郎"), 4},
  };
  for (const auto& c : cases) {
    vars.SetName(3, c.text);
    EXPECT_EQ(vars.Name(3), c.text.substr(0, c.kept));
  }
  vars.SetName(10, "x");
  vars.SetName(-1, "x");
  EXPECT_EQ(vars.Name(10), "");
  EXPECT_EQ(vars.Name(-1), "");
}

// The generator's formula computed independently in 64 bits.
std::vector<int> ReferenceSequence(uint64_t seed, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) {
    // The seed is below 2^32 and the factor below 2^25, so the product fits in 64 bits before the
    // remainder is taken.
    seed = (seed * 22695477ull + 1ull) % 4294967296ull;
    // Takes bits 16 to 30, a value from 0 to 32767.
    values.push_back(static_cast<int>((seed / 65536) % 32768));
  }
  return values;
}

TEST(VariablesTest, RandomGeneratorFollowsItsFormula) {
  for (const uint32_t seed : {0u, 1u, 12345u, 0x80000000u, 0xFFFFFFFFu}) {
    RandomGenerator random;
    random.Seed(seed);
    std::vector<int> values;
    for (int i = 0; i < 1000; ++i) values.push_back(random.Next());
    EXPECT_EQ(values, ReferenceSequence(seed, 1000)) << seed;
  }
  // Before any seeding the generator starts as if seeded with 1.
  RandomGenerator fresh;
  EXPECT_EQ(fresh.Next(), ReferenceSequence(1, 1)[0]);
}

TEST(VariablesTest, DumpListsValuesSetBitsAndNames) {
  VariableState vars;
  vars.V(1) = 5;
  vars.S(999) = -3;
  vars.G(9) = 8;
  vars.flagsE.Set(999);
  vars.flagsF.Set(0);
  vars.flagsT.Set(9999);
  vars.cgSeen.Set(1999);
  vars.recollection.Set(3);
  vars.readMarks.Set(80000);
  vars.SetName(1, Sjis("太郎"));
  // A key that is already there must survive, since the dump adds to the object it is given.
  nlohmann::json dump = {{"other", 1}};
  DumpVariables(vars, dump);
  EXPECT_EQ(dump["other"], 1);
  // V, S and G are dumped in full, the flag banks as lists of the numbers that are set.
  ASSERT_EQ(dump["V"].size(), 1000u);
  ASSERT_EQ(dump["S"].size(), 1000u);
  ASSERT_EQ(dump["G"].size(), 10u);
  EXPECT_EQ(dump["V"][1], 5);
  EXPECT_EQ(dump["S"][999], -3);
  EXPECT_EQ(dump["G"][9], 8);
  EXPECT_EQ(dump["E"], nlohmann::json({999}));
  EXPECT_EQ(dump["F"], nlohmann::json({0}));
  EXPECT_EQ(dump["T"], nlohmann::json({9999}));
  EXPECT_EQ(dump["cgSeen"], nlohmann::json({1999}));
  EXPECT_EQ(dump["recollection"], nlohmann::json({3}));
  EXPECT_EQ(dump["readMarks"], nlohmann::json({80000}));
  ASSERT_EQ(dump["names"].size(), 10u);
  // The name was set as CP932 bytes and comes out as UTF-8, the encoding JSON strings need.
  EXPECT_EQ(dump["names"][1], "太郎");
  EXPECT_EQ(dump["names"][0], "");
}

}  // namespace
}  // namespace qe
