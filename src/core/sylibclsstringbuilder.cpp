#include "core/sylibclsstringbuilder.h"
#include <algorithm>

void syLibClsStringBuilder::setChunkSize(int iChunkSize) {
  if (iChunkSize >= 1) chunkSize_ = iChunkSize;
}

void syLibClsStringBuilder::ensureRoom(qsizetype needed) {
  qsizetype capacity = buffer_.size();
  while (capacity < needed) capacity += chunkSize_;
  if (capacity > buffer_.size()) buffer_.resize(capacity, QLatin1Char(' '));
}

void syLibClsStringBuilder::TheString(const QString& sThis) {
  if (sThis.isEmpty()) {
    Clear();
    return;
  }
  ensureRoom(sThis.size());
  std::copy(sThis.begin(), sThis.end(), buffer_.begin());
  std::fill(buffer_.begin() + sThis.size(), buffer_.end(), QLatin1Char(' '));
  length_ = int(sThis.size());
}

void syLibClsStringBuilder::Clear() {
  buffer_.clear();
  length_ = 0;
}

void syLibClsStringBuilder::Append(const QString& sThis) {
  ensureRoom(qsizetype(length_) + sThis.size());
  std::copy(sThis.begin(), sThis.end(), buffer_.begin() + length_);
  length_ += int(sThis.size());
}

void syLibClsStringBuilder::AppendNL(const QString& sThis) {
  Append(sThis);
  Append(QStringLiteral("\r\n"));
}

bool syLibClsStringBuilder::Insert(int iIndex, const QString& sThis) {
  if (iIndex < 0 || iIndex > length_) return false;
  ensureRoom(qsizetype(length_) + sThis.size());
  auto at = buffer_.begin() + iIndex;
  std::copy_backward(at, buffer_.begin() + length_, buffer_.begin() + length_ + sThis.size());
  std::copy(sThis.begin(), sThis.end(), at);
  length_ += int(sThis.size());
  return true;
}

bool syLibClsStringBuilder::Remove(int iIndex, int lLen) {
  if (iIndex < 0 || lLen < 0 || iIndex > length_ || qsizetype(iIndex) + lLen > length_)
    return false;
  auto from = buffer_.begin() + iIndex + lLen;
  auto end = buffer_.begin() + length_;
  std::copy(from, end, buffer_.begin() + iIndex);
  std::fill(end - lLen, end, QLatin1Char(' '));
  length_ -= lLen;
  return true;
}

int syLibClsStringBuilder::Find(const QString& sToFind, int lStartIndex, int compare) const {
  const int from = std::max(lStartIndex, 1) - 1;
  if (from > length_) return 0;
  const QStringView content(buffer_.constData(), length_);
  const qsizetype at =
      content.indexOf(sToFind, from, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return at < 0 ? 0 : int(at) + 1;
}

void syLibClsStringBuilder::HeapMinimize() {
  qsizetype capacity = buffer_.size();
  while (chunkSize_ < capacity - length_) capacity -= chunkSize_;
  buffer_.truncate(capacity);
}
