#pragma once
#include "dbtools/exchange/rowsource.h"

namespace exchange {

// A text file of rows: the first line names the fields, values are separated by TAB, or
// by ";" or "," when the first line has no TAB. A value in double quotes may hold the
// separator, line breaks and doubled quotes. Lines end with CR LF or LF.
// The code page is windows-1250 unless the file starts with a UTF-8 or UTF-16 byte order
// mark or is valid UTF-8 with letters beyond ASCII; a chosen code page overrides it.
// Values are texts; an empty value is Null.
class TextSource : public RowSource {
 public:
  TextSource(const QString& path, const SourceOptions& options);
  bool open() override;
  bool next(QVector<QVariant>& values) override;
  int progress() const override;
  // The code page the file was read in.
  CodePage codePage() const { return used_; }
  QChar separator() const { return sep_; }

 private:
  bool readRecord(QStringList& out, QVector<int>* badColumn);
  SourceOptions options_;
  CodePage used_ = CodePage::Win1250;
  QString text_;
  qsizetype pos_ = 0;
  int line_ = 0;
  QChar sep_ = u'\t';
};

}  // namespace exchange
