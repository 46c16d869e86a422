#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include "dbtools/exchange/recordsetexport.h"

class Recordset;

// The reckoning of the export wizard: the two field lists, the format with its path and
// file dialog, and the export itself with its result text.
class sy_dbexport_logic {
 public:
  enum Format { Xml, Xls, Txt, Json };

  // programDir stands for the program folder (the data folder).
  sy_dbexport_logic(const QString& p_filename, Recordset* p_rs, const QString& programDir,
                    bool xlsEnabled);

  // Fields not chosen and chosen, in list order.
  QStringList Available;
  QStringList Chosen;
  QString Path;
  QString DialogTitle;
  QString DialogFilter;
  Format format() const { return format_; }
  bool XlsEnabled() const { return xlsEnabled_; }

  // Sets the path to the program folder, the base name and the format's extension, and
  // the dialog's title and filter.
  void SetFormat(Format f);
  // ">>" and "<<": the ticked entries (positions) move to the end of the other list in
  // their order; nothing happens without a current entry.
  void MoveRight(const QList<int>& ticked, bool hasCurrent);
  void MoveLeft(const QList<int>& ticked, bool hasCurrent);

  // "&Naprijed >": false after the message when nothing is chosen or the user does not
  // confirm.
  bool ConfirmStart();
  // The export; a failure is logged (sy_dbexport, Form_Init) and shown. The result text
  // as the result page shows it (empty after a failure).
  QString Run(const std::function<void(int)>& progress);

 private:
  QString base_;
  Recordset* rs_;
  QString dir_;
  bool xlsEnabled_;
  Format format_ = Xml;
};
