#include "core/sylibclsstringbuilder.h"
#include <gtest/gtest.h>

TEST(StringBuilder, GrowsByWholeChunks) {
  syLibClsStringBuilder sb;
  EXPECT_EQ(sb.Capacity(), 0);
  EXPECT_EQ(sb.toString(), "");
  const QString text(8193, QLatin1Char('a'));
  sb.Append(text);
  EXPECT_EQ(sb.Capacity(), 16384);
  EXPECT_EQ(sb.Length(), 8193);
  EXPECT_EQ(sb.toString(), text);

  sb.Clear();
  sb.setChunkSize(100);
  sb.Append("x");
  EXPECT_EQ(sb.Capacity(), 100);
  sb.Append(QString(150, QLatin1Char('y')));
  EXPECT_EQ(sb.Capacity(), 200);
  sb.setChunkSize(0);  // refused
  EXPECT_EQ(sb.ChunkSize(), 100);
  sb.AppendNL("z");
  EXPECT_EQ(sb.toString(), "x" + QString(150, QLatin1Char('y')) + "z\r\n");
}

TEST(StringBuilder, InsertRemoveAndBounds) {
  syLibClsStringBuilder sb;
  sb.Append("abcdef");
  ASSERT_TRUE(sb.Insert(0, "<"));
  ASSERT_TRUE(sb.Insert(3, "--"));
  ASSERT_TRUE(sb.Insert(sb.Length(), ">"));  // at the end: as Append
  EXPECT_EQ(sb.toString(), "<ab--cdef>");
  EXPECT_FALSE(sb.Insert(sb.Length() + 1, "x"));
  EXPECT_FALSE(sb.Insert(-1, "x"));
  ASSERT_TRUE(sb.Remove(3, 2));
  EXPECT_EQ(sb.toString(), "<abcdef>");
  EXPECT_FALSE(sb.Remove(7, 2));
  EXPECT_FALSE(sb.Remove(9, 0));
  EXPECT_EQ(sb.toString(), "<abcdef>");
  const int capacity = sb.Capacity();
  ASSERT_TRUE(sb.Remove(0, sb.Length()));
  EXPECT_EQ(sb.toString(), "");
  EXPECT_EQ(sb.Capacity(), capacity);
  // Inserting past the room grows it and keeps the content in place.
  syLibClsStringBuilder small;
  small.setChunkSize(4);
  small.Append("abcd");
  ASSERT_TRUE(small.Insert(2, "XYZ"));
  EXPECT_EQ(small.toString(), "abXYZcd");
  EXPECT_EQ(small.Capacity(), 8);
}

TEST(StringBuilder, TheStringReplacesAndKeepsLargerRoom) {
  syLibClsStringBuilder sb;
  sb.Append(QString(9000, QLatin1Char('a')));
  sb.TheString("short");
  EXPECT_EQ(sb.toString(), "short");
  EXPECT_EQ(sb.Capacity(), 16384);
  EXPECT_EQ(sb.Find("a"), 0);  // the old content is gone from the room
  sb.TheString("");
  EXPECT_EQ(sb.Capacity(), 0);
  EXPECT_EQ(sb.Length(), 0);
}

TEST(StringBuilder, Find) {
  syLibClsStringBuilder sb;
  sb.Append("Korvena KORVENA");
  EXPECT_EQ(sb.Find("Korv"), 1);
  EXPECT_EQ(sb.Find("Korv", 2), 0);
  EXPECT_EQ(sb.Find("korv", 2, 1), 9);
  EXPECT_EQ(sb.Find("A", -5), 15);  // the last character
  EXPECT_EQ(sb.Find("A "), 0);      // would run into the spare room
  EXPECT_EQ(sb.Find(" "), 8);
  EXPECT_EQ(sb.Find("  "), 0);
}

TEST(StringBuilder, HeapMinimize) {
  struct Case {
    int append, remove, capacityBefore, capacityAfter;
  };
  const Case cases[] = {
      {20000, 12000, 24576, 8192},
      {8000, 0, 8192, 8192},
      {9000, 8900, 16384, 8192},
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    syLibClsStringBuilder sb;
    sb.Append(QString(c.append, QLatin1Char('q')));
    ASSERT_TRUE(sb.Remove(0, c.remove));
    EXPECT_EQ(sb.Capacity(), c.capacityBefore) << c.append;
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), c.capacityAfter) << c.append;
    EXPECT_EQ(sb.toString(), QString(c.append - c.remove, QLatin1Char('q')));
  }
}
