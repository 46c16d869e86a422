#include "ledger/reports/journalprint.h"

#include <QDateTime>
#include <QHash>
#include <memory>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "core/format.h"
#include "ledger/reports/accountcard.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace journalprint {

namespace {

const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kLineFormat = QStringLiteral("<5%|<10%|<3%|<12%|<6%|<20%|<10%|<10%|>12%|>12%");
const QColor kShade(225, 225, 225);

struct Entry {
  QString kind;
  qint32 number = 0;
  QDate date;
  QString text;
  int page = 0;
};

struct Account {
  int analytics = 0, currency = 0;
};

ReportFont sized(double points) {
  ReportFont f;
  f.size = points;
  return f;
}

QString date(const QDate& d) {
  return IsEmptyDate(d) ? QString() : d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString money(const QVariant& v) {
  return sy_format::Format(dbvalue::toCurrency(v), kAmount);
}

}  // namespace

class Printer::Writer {
  Entry entryOf(const QVector<QVariant>& h) const {
    return {o_.kind, tradedb::whole(h[1]), tradedb::date(h[2]), tradedb::text(h[3]), 0};
  }

 public:
  Writer(DbConnection& c, ReportDocument& doc, Options o) : c_(c), doc_(doc), o_(std::move(o)) {}

  void pageStart(ReportDocument& d) {
    ++entry_.page;
    QString right;
    if (o_.dateTime) {
      const QDateTime now = QDateTime::currentDateTime();
      right = QStringLiteral("Datum: ") + now.toString(QStringLiteral("dd.MM.yyyy")) +
              QStringLiteral("\nVrijeme: ") + now.toString(QStringLiteral("hh:mm"));
    } else {
      right = QStringLiteral("\n");
    }
    right += QStringLiteral("\nStranica: ") + QString::number(entry_.page);
    d.setHeaderText(o_.companyName + QLatin1Char('\n') + o_.street + QLatin1Char('\n') +
                    o_.postCode + QLatin1Char(' ') + o_.place + QStringLiteral("||") + right);
    const ReportFont body = d.font;
    d.font = sized(10);
    d.paragraph(QString());
    ReportTable title(QStringLiteral("^100%"));
    title.setFont(sized(12));
    title.addRow({QStringLiteral("TEMELJNICA: ") + entry_.kind.trimmed() + QLatin1Char('/') +
                  sy_format::Format(double(entry_.number), QStringLiteral("######")).trimmed()});
    d.addTable(title);
    ReportTable block(QStringLiteral("^100%"));
    block.setFont(sized(10));
    block.addRow({entry_.text.trimmed()});
    block.addRow({QStringLiteral("datum: ") + date(entry_.date)});
    block.addRow({QString()});
    d.addTable(block);
    ReportTable heads(kLineFormat, TableBorder::All);
    heads.setFont(sized(8));
    const QString br = QStringLiteral("\n") + o_.currency;
    if (o_.extended) {
      heads.addRow({QStringLiteral("Poz"), QStringLiteral("Datum"), QStringLiteral("V"),
                    QStringLiteral("Konto"), QStringLiteral("MT"), QStringLiteral("Opis knjiženja"),
                    QString(), QString(), QStringLiteral("Duguje"), QStringLiteral("Potražuje")});
      heads.addRow({QString(), QString(), QString(), QStringLiteral("Anal.šifra"),
                    QStringLiteral("ŠK"), QStringLiteral("Broj računa"),
                    QStringLiteral("Dat.računa"), QStringLiteral("Dat.plaćanja"), o_.currency,
                    o_.currency});
    } else {
      heads.addRow({QStringLiteral("Poz"), QStringLiteral("Datum"), QStringLiteral("V"),
                    QStringLiteral("Konto"), QStringLiteral("MT"), QStringLiteral("Opis knjiženja"),
                    QString(), QString(), QStringLiteral("Duguje") + br,
                    QStringLiteral("Potražuje") + br});
    }
    heads.row(0).cells[5].span = 3;
    for (int r = 0; r < heads.rowCount(); ++r) heads.row(r).fill = kShade;
    d.addTable(heads);
    d.font = body;
  }

  // The header set; the first entry becomes current, so that the document's first page
  // carries its heading. False with the error when the read fails.
  bool load(QString* error) {
    headers_.rows.clear();
    entry_ = {o_.kind, 0, QDate(), QString(), 0};
    if (!c_.query(QStringLiteral("SELECT FZGP_ISP, FZGP_RBR, FZGP_DAT, FZGP_TXT FROM FZGP%1 "
                                 "WHERE FZGP_ISP = ? AND FZGP_RBR >= ? AND FZGP_RBR <= ? "
                                 "ORDER BY FZGP_ISP, FZGP_RBR")
                      .arg(o_.year),
                  {o_.kind.trimmed(), o_.first, o_.last}, headers_)) {
      if (error) *error = c_.lastError();
      return false;
    }
    if (!headers_.rows.isEmpty()) entry_ = entryOf(headers_.rows.first());
    return true;
  }

  int count() const { return int(headers_.rows.size()); }

  Result run(const std::function<bool()>& keepGoing) {
    Result res;
    bool first = true;
    for (const auto& h : headers_.rows) {
      if (!first && tradedb::whole(h[1]) != entry_.number) {
        entry_ = entryOf(h);
        doc_.newPage();
      }
      first = false;
      ++res.entries;
      if (!entryLines(res, keepGoing)) return res;
    }
    return res;
  }

 private:
  bool entryLines(Result& res, const std::function<bool()>& keepGoing) {
    DbResult lines;
    if (!c_.query(QStringLiteral("SELECT FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, "
                                 "FPGP_MJT, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_KOM, FPGP_RAC, "
                                 "FPGP_DVO, FPGP_VAL, FPGP_DDUG, FPGP_DPOT, FPGP_DVAL FROM FPGP%1 "
                                 "WHERE FPGP_ISP = ? AND FPGP_RBR = ? "
                                 "ORDER BY FPGP_ISP, FPGP_RBR, FPGP_POZ")
                      .arg(o_.year),
                  {entry_.kind.trimmed(), entry_.number}, lines)) {
      res.error = c_.lastError();
      return false;
    }
    Currency debit, credit;
    for (const auto& l : lines.rows) {
      if (keepGoing && !keepGoing()) {
        res.stopped = true;
        return false;
      }
      debit += dbvalue::toCurrency(l[7]);
      credit += dbvalue::toCurrency(l[8]);
      const QString kon = tradedb::text(l[3]).trimmed(), ans = tradedb::text(l[4]).trimmed();
      Account a;
      if (!account(kon, &a, &res)) return false;
      QString partner;
      if (a.analytics == 1 && !this->partner(ans, &partner, &res)) return false;
      ReportTable t(kLineFormat, TableBorder::None);
      t.setFont(sized(8));
      const QString konto = !o_.extended && !ans.isEmpty() ? kon + QLatin1Char('/') + ans : kon;
      ReportRow& r = t.addRow(
          {sy_format::Format(tradedb::num(l[0]), QStringLiteral("####")) + QLatin1Char('.'),
           date(tradedb::date(l[1])), QString::number(tradedb::whole(l[2])), konto,
           tradedb::text(l[5]), tradedb::text(l[6]), QString(), QString(), money(l[7]),
           money(l[8])});
      r.cells[5].span = 3;
      if (o_.extended && a.analytics == 1) {
        t.addRow({QString(), QString(), QString(), ans, tradedb::text(l[9]), tradedb::text(l[10]),
                  date(tradedb::date(l[11])), date(tradedb::date(l[12])), QString(), QString()});
        ReportRow& p = t.addRow({QString(), QString(), QString(), partner});
        p.cells[3].span = 6;
      }
      if (o_.foreignRows && a.currency == 1)
        t.addRow({QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                  tradedb::text(l[15]), money(l[13]), money(l[14])});
      doc_.addTable(t);
    }
    ReportTable totals(QStringLiteral("<76%|>12%|>12%"), TableBorder::None);
    totals.setFont(sized(8));
    ReportRow& u = totals.addRow({QStringLiteral("Ukupno"), sy_format::Format(debit, kAmount),
                                  sy_format::Format(credit, kAmount)});
    u.cells[1].fill = u.cells[2].fill = kShade;
    if (debit != credit) {
      const Currency zero;
      ReportRow& s =
          totals.addRow({QStringLiteral("Saldo"),
                         sy_format::Format(debit > credit ? debit - credit : zero, kAmount),
                         sy_format::Format(debit > credit ? zero : credit - debit, kAmount)});
      s.cells[1].fill = s.cells[2].fill = kShade;
    }
    doc_.addTable(totals);
    return true;
  }

  bool account(const QString& kon, Account* a, Result* res) {
    const auto it = accounts_.constFind(kon);
    if (it != accounts_.cend()) {
      *a = *it;
      return true;
    }
    QVector<QVariant> row;
    const auto found = tradedb::firstRow(c_, QStringLiteral("FKON_ANA, FKON_DEV"),
                                         QStringLiteral("FKON") + sy_util::FkonSufiks(),
                                         QStringLiteral("FKON_SIF = ?"), {kon}, &row);
    if (found == tradedb::Found::Failed) {
      res->error = c_.lastError();
      return false;
    }
    if (found == tradedb::Found::Row) *a = {tradedb::whole(row[0]), tradedb::whole(row[1])};
    accounts_.insert(kon, *a);
    return true;
  }

  bool partner(const QString& code, QString* name, Result* res) {
    const auto it = partners_.constFind(code);
    if (it != partners_.cend()) {
      *name = *it;
      return true;
    }
    QVector<QVariant> row;
    const auto found = tradedb::firstRow(c_, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                                         QStringLiteral("PART_SIF = ?"), {code}, &row);
    if (found == tradedb::Found::Failed) {
      res->error = c_.lastError();
      return false;
    }
    *name = found == tradedb::Found::Row ? tradedb::text(row[0]) : QString();
    partners_.insert(code, *name);
    return true;
  }

  DbConnection& c_;
  ReportDocument& doc_;
  const Options o_;
  Entry entry_{};
  DbResult headers_;
  QHash<QString, Account> accounts_;
  QHash<QString, QString> partners_;
};

Printer::Printer(DbConnection& c, ReportDocument& doc, Options o)
    : w_(std::make_unique<Writer>(c, doc, std::move(o))) {}

Printer::~Printer() = default;

void Printer::pageStart(ReportDocument& d) {
  w_->pageStart(d);
}

bool Printer::load(QString* error) {
  return w_->load(error);
}

int Printer::count() const {
  return w_->count();
}

Result Printer::run(const std::function<bool()>& keepGoing) {
  return w_->run(keepGoing);
}

}  // namespace journalprint
