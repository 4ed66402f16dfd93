#include "core/datum.h"
#include <gtest/gtest.h>
TEST(Datum, Platzhalter) { EXPECT_EQ(core::wochentag(QDate(2024, 1, 7)), 1); }
