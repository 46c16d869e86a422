#include "app/prints/sylibfrmcompanyprint.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include "core/format.h"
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

// Rest of the line after the key and its "=", trimmed; false when the line has another key.
bool valueOf(const QString& line, const QString& key, QString& out) {
  if (!line.startsWith(key, Qt::CaseInsensitive)) return false;
  QString rest = line.mid(key.size()).trimmed();
  if (rest.startsWith(QLatin1Char('='))) rest = rest.mid(1);
  out = rest.trimmed();
  return true;
}
}  // namespace

syLibFrmCompanyPrint::syLibFrmCompanyPrint(const ListPrintSettings& s, const QString& recentsFile,
                                           QWidget* parent)
    : ListPrintWindow(s, parent), file_(recentsFile) {
  setObjectName(QStringLiteral("syLibFrmCompanyPrint"));
}

QStringList syLibFrmCompanyPrint::ReadRecentsFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringDecoder dec("windows-1250");
  const QString text =
      dec.isValid() ? QString(dec.decode(f.readAll())) : QString::fromLatin1(f.readAll());
  return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

std::vector<syLibFrmCompanyPrint::Recent> syLibFrmCompanyPrint::crTMPRECENT(
    const QStringList& lines) {
  std::vector<Recent> out;
  Recent cur;
  int counter = 1;
  auto cut = [](const QString& s, int n) { return s.left(n); };
  for (const QString& line : lines) {
    QString v;
    if (valueOf(line, QStringLiteral("COMPANYNAZ"), v))
      cur.TMP_RECENT_NAZ = cut(v, 80);
    else if (valueOf(line, QStringLiteral("COMPANYPROVIDER"), v))
      cur.TMP_RECENT_PROVIDER = cut(v, 40);
    else if (valueOf(line, QStringLiteral("COMPANYDRIVER"), v))
      cur.TMP_RECENT_DRIVER = cut(v, 40);
    else if (valueOf(line, QStringLiteral("COMPANYPATH"), v))
      cur.TMP_RECENT_PATH = cut(v, 125);
    else if (valueOf(line, QStringLiteral("COMPANYDATASOURCE"), v))
      cur.TMP_RECENT_DATASOURCE = cut(v, 125);
    else if (valueOf(line, QStringLiteral("COMPANYINITCATALOG"), v))
      cur.TMP_RECENT_INITCATALOG = cut(v, 80);
    else if (valueOf(line, QStringLiteral("COMPANYUSERNAME"), v))
      cur.TMP_RECENT_USERNAME = cut(v, 40);
    else if (valueOf(line, QStringLiteral("COMPANYARHIVA"), v))
      cur.TMP_RECENT_ARHIVA = v == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    else if (line.startsWith(QLatin1String("COMPANYDEF"), Qt::CaseInsensitive)) {
      cur.TMP_RECENT_ID = counter++;
      if (!cur.TMP_RECENT_NAZ.isEmpty()) out.push_back(cur);
      cur = Recent();
    }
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
