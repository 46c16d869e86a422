#pragma once
#include <QString>

// A growable text buffer: the room grows by whole chunks, so appending does not copy the
// content each time. Positions count UTF-16 characters, from 0 for Insert and Remove and
// from 1 for Find.
class syLibClsStringBuilder {
 public:
  int Length() const { return length_; }
  int Capacity() const { return int(buffer_.size()); }
  int ChunkSize() const { return chunkSize_; }
  // A chunk size below 1 is refused: the buffer could not grow.
  void setChunkSize(int iChunkSize);

  // The content, without the spare room.
  QString toString() const { return buffer_.left(length_); }
  // Replaces the content; an empty text empties the buffer and its room.
  void TheString(const QString& sThis);
  void Clear();

  void Append(const QString& sThis);
  void AppendNL(const QString& sThis);
  // Inserts before position iIndex (0 to Length). False (subscript out of range) and
  // nothing changed when iIndex lies outside the content.
  [[nodiscard]] bool Insert(int iIndex, const QString& sThis);
  // Removes lLen characters from iIndex. False and nothing changed when the range does
  // not lie within the content.
  [[nodiscard]] bool Remove(int iIndex, int lLen);
  // The 1-based position of sToFind at or after lStartIndex within the content, or 0;
  // compare 0 exact, 1 without regard to case.
  int Find(const QString& sToFind, int lStartIndex = 1, int compare = 0) const;
  // Gives back room beyond one chunk of spare space.
  void HeapMinimize();

 private:
  void ensureRoom(qsizetype needed);

  QString buffer_;  // Capacity characters; those past length_ are blanks
  int length_ = 0;
  int chunkSize_ = 8192;
};
