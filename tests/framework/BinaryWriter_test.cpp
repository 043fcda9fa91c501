/*
 * Checks the writer's byte layout: 0x01020304 comes out most significant byte first, -2 as two's
 * complement FF FF FF FE, booleans as one byte each, and embedded null bytes are kept.
 */
#include "framework/BinaryWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryWriter, WritesBigEndianIntegersOneByteBooleansAndRawBytes) {
    BinaryWriter out;
    out.WriteInt32(0x01020304);
    out.WriteInt32(-2);
    out.WriteBoolean(true);
    out.WriteBoolean(false);
    out.Write(std::string("a\0b", 3));
    EXPECT_EQ(out.Bytes(), std::string("\x01\x02\x03\x04\xFF\xFF\xFF\xFE\x01\x00"
                                       "a\0b",
                                       13));
}

} // namespace
