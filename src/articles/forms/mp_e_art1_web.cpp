#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art5.h"
#include "articles/forms/mp_e_art51.h"
#include "articles/forms/mp_e_art6.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"

using form_parts::Named;

// The web page's two sub-lists: the article's web attribute values and web labels. Their
// dialogs work on a recordset of the working rows, which goes back into the working set.

namespace {

struct Sub {
  const char* table;
  std::vector<std::pair<const char*, int>> fields;  // the working rows' fields and widths
};

const Sub kAttributes{"DWAA",
                      {{"DWAA_ART", 25},
                       {"DWAA_ATR", 20},
                       {"DWAA_NATR", 40},
                       {"DWAA_TERM", 250},
                       {"DWAA_NTERM", 250},
                       {"DWAA_TIMESTAMP", 20}}};
const Sub kLabels{"DWOA",
                  {{"DWOA_ART", 25}, {"DWOA_OZN", 20}, {"DWOA_NOZN", 40}, {"DWOA_TIMESTAMP", 20}}};

bool toRecordset(const Sub& sub, const QList<article::Record>& rows, Recordset& rs) {
  for (const auto& [name, size] : sub.fields)
    if (!rs.Fields().Append(QLatin1String(name), AdoType::VarWChar, size)) return false;
  if (!rs.Open()) return false;
  for (const article::Record& r : rows) {
    if (!rs.AddNew()) return false;
    for (auto it = r.cbegin(); it != r.cend(); ++it)
      if (rs.FieldIndex(it.key()) >= 0) rs.Fields(it.key()).SetValue(it.value());
    if (!rs.Update()) return false;
  }
  return true;
}

// The rows as the save writes them: every field but the article and the stamp, which the
// save sets.
QList<article::Record> fromRecordset(const Sub& sub, Recordset& rs) {
  QList<article::Record> rows;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    article::Record r;
    for (const auto& [name, size] : sub.fields) {
      const QString f = QLatin1String(name);
      if (f.endsWith(QLatin1String("_ART")) || f.endsWith(QLatin1String("_TIMESTAMP"))) continue;
      r.insert(f, rs.Fields(f).Value().toString());
    }
    rows << r;
  }
  return rows;
}

}  // namespace

void mp_e_art1::buildWeb(QFormLayout* page) {
  const auto grid = [this](const char* name, const QStringList& headers) {
    auto* g = Named<QTableWidget>(this, name);
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
  };
  const auto button = [this, page](const char* name, const QString& text,
                                   std::function<void()> act) {
    auto* b = Named<QPushButton>(this, name);
    b->setText(text);
    connect(b, &QPushButton::clicked, this, std::move(act));
    page->addRow(b);
  };
  TDBGrid_WebAtr =
      grid("TDBGrid_WebAtr", {QStringLiteral("Atribut"), QStringLiteral("Vrijednost")});
  page->addRow(TDBGrid_WebAtr);
  button("cmdb_webatr_poz_add", QStringLiteral("&Dodaj [F9]"), [this] { webSub(true, 0); });
  button("cmdb_webatr_poz_edit", QStringLiteral("&Ispravi [F4]"), [this] { webSub(true, 1); });
  button("cmdb_webatr_poz_del", QStringLiteral("&Obriši [F8]"), [this] { webSub(true, 2); });
  button("cmdb_webatr_poz_view", QStringLiteral("&Prikaži"), [this] {
    mp_e_art51::Form_Init(static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text());
  });
  connect(TDBGrid_WebAtr, &QTableWidget::cellDoubleClicked, this, [this] { webSub(true, 1); });
  TDBGrid_WebOzn = grid("TDBGrid_WebOzn", {QStringLiteral("Oznaka")});
  page->addRow(TDBGrid_WebOzn);
  button("cmdb_webozn_poz_add", QStringLiteral("&Dodaj [F9]"), [this] { webSub(false, 0); });
  button("cmdb_webozn_poz_edit", QStringLiteral("&Ispravi [F4]"), [this] { webSub(false, 1); });
  button("cmdb_webozn_poz_del", QStringLiteral("&Obriši [F8]"), [this] { webSub(false, 2); });
  connect(TDBGrid_WebOzn, &QTableWidget::cellDoubleClicked, this, [this] { webSub(false, 1); });
}

void mp_e_art1::webSub(bool attributes, int action) {
  QList<article::Record>& rows = attributes ? edit_.sets.webAttributes : edit_.sets.webLabels;
  QTableWidget* g = attributes ? TDBGrid_WebAtr : TDBGrid_WebOzn;
  const int row = g->currentRow() >= 0 && g->currentRow() < rows.size() ? g->currentRow() : -1;
  if (action == 2) {
    if (row < 0 ||
        !confirmDelete(
            attributes ? QStringLiteral("Jeste li sigurni da želite obrisati izabrani atribut?")
                       : QStringLiteral("Jeste li sigurni da želite obrisati izabranu oznaku?")))
      return;
    rows.removeAt(row);
    showWeb();
    g->setFocus();
    return;
  }
  if (action == 1 && row < 0) return;
  const Sub& sub = attributes ? kAttributes : kLabels;
  Recordset rs;
  if (!toRecordset(sub, rows, rs)) return;
  if (action == 1) rs.SetAbsolutePosition(row + 1);
  const QString code = static_cast<TdbText*>(control(QStringLiteral("tdbt_dart_sif")))->text();
  if (attributes)
    action == 0 ? mp_e_art5::Stavka_Add(code, rs) : mp_e_art5::Stavka_Edit(code, rs);
  else
    action == 0 ? mp_e_art6::Stavka_Add(code, rs) : mp_e_art6::Stavka_Edit(code, rs);
  rows = fromRecordset(sub, rs);
  showWeb();
}

void mp_e_art1::showWeb() {
  const auto fill = [](QTableWidget* g, const QList<article::Record>& rows,
                       const QStringList& fields) {
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
      for (int c = 0; c < fields.size(); ++c)
        g->setItem(i, c, new QTableWidgetItem(rows[i].value(fields[c]).toString()));
  };
  fill(TDBGrid_WebAtr, edit_.sets.webAttributes,
       {QStringLiteral("DWAA_NATR"), QStringLiteral("DWAA_NTERM")});
  fill(TDBGrid_WebOzn, edit_.sets.webLabels, {QStringLiteral("DWOA_NOZN")});
}
