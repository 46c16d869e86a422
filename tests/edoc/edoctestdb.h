#pragma once
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "core/currency.h"
#include "edoc/sylibedokument.h"
#include "support/db/testcompanydb.h"

class Recordset;

// A company with the code lists the writers look up per line: tax groups (DPOR), units
// (DJMJ), articles (DART), document kinds (RISP) and countries (DZEM).
class EdocDb : public TestCompanyDb {
 public:
  explicit EdocDb(const std::string& provider);
  // Makes the five code lists with the rows the fixtures use.
  bool codeLists();
};

class EdocTest : public EngineTest<EdocDb> {
 protected:
  void SetUp() override;
  // The prompts shown since the last call.
  QStringList shown();
  QString folder() const { return d->t.dataDir(); }
  // Writes the document into the test's folder under the name and returns the file's path.
  QString write(SyLibEDokument& doc, bool creditNote = false,
                const QString& name = QStringLiteral("t.xml"));
  // The base invoice changed by fill, written.
  QString written(const std::function<void(SyLibEDokument&)>& fill, bool creditNote = false);
};

// One invoice line as the invoice-line table holds it.
struct Line {
  int poz;
  QString vp, art, nart, jart;
  double kol;
  QString por;
  double stp;
  const char *pcbp, *pvbp;
  double sr;
  const char* ir;
  const char* vbp;
  const char* vpn = "0";
  const char* cpn = "0";
  QString isp = QStringLiteral("IRA");
};

Currency money(const char* text);
std::shared_ptr<Recordset> lineRecordset(const std::vector<Line>& lines);

// One VAT element as the send dialog fills it (texts, indexed as the caller gives them).
struct Vat {
  QString oznaka, stopa, osnovica, iznos, tki, hrtkn, oosl;
};
void setVat(SyLibEDokument& d, const std::vector<Vat>& vat);
void setPnp(SyLibEDokument& d, const QStringList& stopa, const QStringList& osnovica,
            const QStringList& iznos);

// A written document of the fixture set: its file name, the company's VAT method, whether
// consumption tax is in use, and how it is filled.
struct Fixture {
  const char* file;
  const char* orac;
  bool pnp;
  bool creditNote;
  std::function<void(SyLibEDokument&)> fill;
};
const std::vector<Fixture>& fixtures();
// The header, parties and two taxed lines (25 % with a 12.5 % discount, 13 %) of an ordinary
// invoice; the fixtures change it.
void baseInvoice(SyLibEDokument& d);

// Text of every node an XPath expression selects in a file, joined by "|", or the number or
// text it gives; prefixes cbc, cac, ext, hrextac and the document's default namespace as "u".
QString xpath(const QString& file, const char* expr);
