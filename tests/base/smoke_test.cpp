/*
 * Checks that kv::Error hands back a non-ASCII message unchanged.
 */
#include <gtest/gtest.h>

#include "base/error.h"

TEST(BaseError, CarriesItsMessage)
{
    kv::Error e(QString::fromUtf8("파일 없음"));
    EXPECT_EQ(e.message(), QString::fromUtf8("파일 없음"));
}
