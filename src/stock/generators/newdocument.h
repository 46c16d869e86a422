#pragma once
#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>
#include "core/currency.h"

class DbConnection;

// A stock document made by a tool (a copy, a return, a shrinkage) rather than typed in the
// header form, and its save: header, lines and the follow-ups of a stored document (price-list
// stock, the unit's cost-of-goods mark, price list, automatic price-change record) in one
// unit of work, under a number taken inside it.
namespace stockgen {

using Values = QVector<QPair<QString, QVariant>>;

struct NewLine {
  QString vp, art;
  double kol = 0;
  // Every other column of the line (PDOK_POR, PDOK_NC, ...); the save adds the key, the date,
  // the direction, the position and the user.
  Values values;
};

struct NewDocument {
  QString jed, isp;
  qint32 rbr = 0;  // the number to start the search from; the number used after the save
  QDate dat;
  QString time;   // "hh:mm:ss"
  int smjer = 0;  // RISP_TIP of the kind
  QString par, npar, txt;
  std::vector<NewLine> lines;
};

// The sums of the lines' PDOK_NV, PDOK_VBP, PDOK_VPN and PDOK_VSP.
struct Sums {
  Currency nv, vbp, vpn, vsp;
};
Sums Zbroj(const NewDocument& d);

// A key is free when neither a header nor a stray line holds it; the first free number from
// d.rbr upward is taken under the series' lock. d.rbr becomes the number used. One unit of
// work: a failure rolls everything back and is reported (with the question to try again).
bool Isprava_Spremi(NewDocument& d, const QString& module);

// The same on a connection inside the caller's open transaction, without asking; the reason
// of a failure goes to error; noneFree says that no number is left.
bool Isprava_Zapisi(DbConnection& c, NewDocument& d, QString* error, bool* noneFree = nullptr);

// A money value as read from either engine.
Currency AsCurrency(const QVariant& v);

// RISP_TIP of a kind; 0 without a row, -1 when it cannot be read.
int SmjerIsprave(DbConnection& c, const QString& isp);

}  // namespace stockgen
