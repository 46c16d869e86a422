#include "app/prints/sylibfrmcompanyprint.h"
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include "core/format.h"
#include "core/sy_util_recents.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"

namespace {
const QString kColumns = QStringLiteral("<5%|<45%|<10%|<40%");

ReportFont sized(double size, bool bold = false) {
  ReportFont f;
  f.size = size;
  f.bold = bold;
  return f;
}

}  // namespace

syLibFrmCompanyPrint::syLibFrmCompanyPrint(const ListPrintSettings& s, const QString& recentsFile,
                                           QWidget* parent)
    : ListPrintWindow(s, parent), file_(recentsFile) {
  setObjectName(QStringLiteral("syLibFrmCompanyPrint"));
}

QStringList syLibFrmCompanyPrint::ReadRecentsFile(const QString& path) {
  return sy_util::RecentLines(path);
}

std::vector<syLibFrmCompanyPrint::Recent> syLibFrmCompanyPrint::crTMPRECENT(
    const QStringList& lines) {
  std::vector<Recent> out;
  int counter = 0;
  for (const sy_util::RecentEntry& e : sy_util::ParseRecents(lines)) {
    Recent r;
    r.TMP_RECENT_ID = ++counter;
    r.TMP_RECENT_NAZ = e.value(sy_util::RecentNaz).left(80);
    r.TMP_RECENT_PATH = e.value(sy_util::RecentPath).left(125);
    r.TMP_RECENT_PROVIDER = e.value(sy_util::RecentProvider).left(40);
    r.TMP_RECENT_DRIVER = e.value(sy_util::RecentDriver).left(40);
    r.TMP_RECENT_DATASOURCE = e.value(sy_util::RecentDataSource).left(125);
    r.TMP_RECENT_INITCATALOG = e.value(sy_util::RecentInitCatalog).left(80);
    r.TMP_RECENT_USERNAME = e.value(sy_util::RecentUserName).left(40);
    r.TMP_RECENT_ARHIVA = e.value(sy_util::RecentArhiva) == QLatin1String("1")
                              ? QStringLiteral("1")
                              : QStringLiteral("0");
    if (!r.TMP_RECENT_NAZ.isEmpty()) out.push_back(r);
  }
  std::stable_sort(out.begin(), out.end(), [](const Recent& a, const Recent& b) {
    if (a.TMP_RECENT_ARHIVA != b.TMP_RECENT_ARHIVA)
      return a.TMP_RECENT_ARHIVA < b.TMP_RECENT_ARHIVA;
    return a.TMP_RECENT_ID < b.TMP_RECENT_ID;
  });
  return out;
}

QStringList syLibFrmCompanyPrint::SideColumns() {
  return {QStringLiteral("RedniBroj"), QStringLiteral("NazivFirme"), QStringLiteral("Ostalo")};
}

void syLibFrmCompanyPrint::setPageTexts() {
  doc.setHeaderText(QString());
  doc.setFooterText(QString());
}

void syLibFrmCompanyPrint::buildList(ReportSheet* side) {
  doc.setHeaderText(QFileInfo(file_).absoluteFilePath() + QLatin1Char('\n') +
                    QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
  PrintList(doc, crTMPRECENT(ReadRecentsFile(file_)), side);
}

void syLibFrmCompanyPrint::PrintList(ReportDocument& doc, const std::vector<Recent>& rows,
                                     ReportSheet* side) {
  // Title and column heading on every page, the first included.
  auto pageHead = [](ReportDocument& d) {
    ReportTable title(QStringLiteral("^100%"));
    title.setFont(sized(14));
    title.addRow({QStringLiteral("Popis firmi")});
    d.addTable(title);
    ReportTable head(QStringLiteral("^5%|^45%|^10%|^40%"), TableBorder::BoxColumns);
    head.setFont(sized(8.25));
    head.addRow({QStringLiteral("Red."), QStringLiteral("Naziv"), QStringLiteral("Vrsta"),
                 QStringLiteral("Izvor")});
    head.addRow({QStringLiteral("br."), QStringLiteral("firme"), QStringLiteral("baze podataka"),
                 QStringLiteral("podataka")});
    d.addTable(head);
  };
  doc.onPageStart = pageHead;
  if (doc.state() == ReportDocument::Building && doc.currentPage() == 1 && doc.page(0).ops.empty())
    pageHead(doc);

  QString group;
  int n = 0;
  for (const Recent& r : rows) {
    if (n == 0 || r.TMP_RECENT_ARHIVA != group) {
      group = r.TMP_RECENT_ARHIVA;
      ReportTable g(QStringLiteral("<100%"), TableBorder::BoxColumns);
      g.setFont(sized(10, true));
      g.addRow(
          {group == QLatin1String("1") ? QStringLiteral("Arhiva") : QStringLiteral("Produkcija")});
      doc.addTable(g);
    }
    ++n;
    QString kind = r.TMP_RECENT_PROVIDER;
    if (!r.TMP_RECENT_DRIVER.isEmpty()) kind += QLatin1Char('.') + r.TMP_RECENT_DRIVER;
    QString source = r.TMP_RECENT_DATASOURCE;
    if (r.TMP_RECENT_PROVIDER == QLatin1String("MSSQL"))
      source += QLatin1Char('(') + r.TMP_RECENT_INITCATALOG + QLatin1Char(')');
    const QString no = sy_format::Format(double(n), QStringLiteral("#####0")) + QLatin1Char('.');
    ReportTable t(kColumns, TableBorder::BoxColumns);
    t.setFont(sized(8.25));
    t.addRow({no, r.TMP_RECENT_NAZ, kind, source});
    doc.addTable(t);
    if (side) side->addRow({no, r.TMP_RECENT_NAZ, source});
    if (!doc.keepGoing()) break;
  }
}
