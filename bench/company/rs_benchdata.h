#pragma once
#include <malloc.h>
#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include "company/dbconnection.h"
#include "core/currency.h"

// The benchmark rows: 40 mixed columns (16 texts, 8 integers, 4 doubles, 4 singles,
// 4 currencies, 4 dates), values made up from the row number so every run sees the same data.
namespace rs_bench {

constexpr int kRows = 100000;
constexpr int kFields = 40;

inline QVector<DbColumn> columns() {
  QVector<DbColumn> c;
  const auto add = [&](const char* prefix, int n, int type, int size) {
    for (int i = 1; i <= n; ++i) {
      DbColumn d;
      d.name = QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
      d.adoType = type;
      d.definedSize = size;
      c.push_back(d);
    }
  };
  add("T", 16, AdoType::VarWChar, 40);
  add("N", 8, AdoType::Integer, 0);
  add("R", 4, AdoType::Double, 0);
  add("S", 4, AdoType::Single, 0);
  add("C", 4, AdoType::Currency, 0);
  add("D", 4, AdoType::DBTimeStamp, 0);
  return c;
}

inline uint32_t mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  return x ^ (x >> 16);
}

inline QVariant value(int row, int field) {
  const uint32_t h = mix(uint32_t(row) * 64 + uint32_t(field));
  if (field < 16) {
    static const char* const syl[] = {"ka", "ro", "vi", "če", "lo", "zg",
                                      "ab", "mu", "đi", "ta", "ne", "os"};
    QString s;
    const int n = 2 + int(h % 9);
    uint32_t k = h;
    for (int i = 0; i < n; ++i, k = mix(k)) s += QString::fromUtf8(syl[k % 12]);
    return s;
  }
  if (field < 24) return int(h % 100000);
  if (field < 28) return double(h % 1000000) / 7.0;
  if (field < 32) return float(h % 10000) / 4.0f;
  if (field < 36) return QVariant::fromValue(Currency::fromRaw(int64_t(h % 100000000)));
  return QDateTime(QDate(2020, 1, 1).addDays(h % 1500), QTime(0, 0).addSecs(int(h % 86400)));
}

// Heap bytes in use (every arena, mapped blocks included).
inline size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Heap growth over a piece of work: what is still held at the end, and the highest
// point on the way (sampled every millisecond).
class HeapWatch {
 public:
  HeapWatch()
      : base_(heapInUse()), peak_(base_), sampler_([this] {
          while (!stop_) {
            peak_ = std::max(peak_.load(), heapInUse());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~HeapWatch() { finish(); }
  void finish() {
    if (stop_.exchange(true)) return;
    sampler_.join();
    held_ = heapInUse();
    peak_ = std::max(peak_.load(), held_);
  }
  double heldMb() const { return double(held_ - base_) / (1024.0 * 1024.0); }
  double peakMb() const { return double(peak_ - base_) / (1024.0 * 1024.0); }

 private:
  size_t base_;
  std::atomic<size_t> peak_;
  size_t held_ = 0;
  std::atomic<bool> stop_{false};
  std::thread sampler_;
};

}  // namespace rs_bench
