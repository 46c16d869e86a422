#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

class QWidget;

#include "company/recordset.h"
#include "support/db/testcompanydb.h"

// A company of business year 2024 with the tables of the journal entries made from their
// definitions: kinds TEM (journal voucher), PS (opening balance) and STA (inactive); the entry
// TEM/15 of 10.03.2024 written by "marko", posted from a procurement document (FZGP_KANAL
// "ZNAB:01/KAL/7"), with two lines of 100.00 debit and credit, and TEM/16 with one line.
class LedgerFormDb : public TestCompanyDb {
 public:
  explicit LedgerFormDb(const std::string& provider);
  bool prepare();
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
};

class LedgerFormTest : public EngineTest<LedgerFormDb> {
 protected:
  void SetUp() override;
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  // The year's headers as the journal-entry list opens them, on the entry kind/number.
  Recordset& list(const char* isp = "TEM", int rbr = 15);
  std::unique_ptr<Recordset> list_;
};

// A key to whatever has the focus in the form, making it the active window again first.
void keyIn(QWidget* form, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
