#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

#include "company/recordset.h"
#include "core/currency.h"
#include "ledger/vat/vatrecord.h"
#include "support/db/testcompanydb.h"

// A company in R1 of business year 2024 (booking period the whole year) with the tables of
// the journal, the VAT books and their KPI and turnover books made from their definitions:
// journal kinds UR and TEM; partners 100 "Kupac d.o.o." (OIB 12345678901, no VAT id nor kind), 200
// "Lieferant GmbH" (VAT id DE123456789, R1) and 300 "Obrt R2" (kind of invoice 2); no VAT-return
// periods. The KPI and turnover books follow the payments; the journal lines carry their
// VAT-book rows. The session user is "marko".
class VatDb : public TestCompanyDb {
 public:
  explicit VatDb(const std::string& provider);
  bool prepare();
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
};

class VatTest : public EngineTest<VatDb> {
 protected:
  void SetUp() override;
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  // The journal's working lines with one invoice line on them: position 3 of UR/7, kind of
  // turnover vpr, partner ans, invoice R-1 of 05.03.2024, debit and credit.
  std::unique_ptr<Recordset> line(int vpr, const char* ans, double dug, double pot);
  // A complete received invoice of partner 100 (UR/7/1, 100.00) that passes every check.
  pdvk::Kontrole received();
  // The year's PDVK rows (AUTOID order).
  std::unique_ptr<Recordset> book();
  int count(const char* table) { return d->rowCount(QString::fromLatin1(table)); }
};

QVariant money(double v);
QDate day(int y, int m, int d);
