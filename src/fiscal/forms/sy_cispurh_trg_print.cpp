#include "fiscal/forms/sy_cispurh_trg_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrintPreviewWidget>
#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "report/reportoutput.h"
#include "report/reporttable.h"

namespace prijava_ispis {

namespace {

ReportFont font(double size, bool bold = false, bool italic = false) {
  ReportFont f;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

void heading(ReportDocument& doc, const QString& text) {
  ReportTable t(QStringLiteral("<100%"));
  t.setFont(font(10, true));
  t.addRow({text});
  doc.addTable(t);
}

void section(ReportDocument& doc, const QString& title,
             const QList<std::pair<QString, QString>>& rows) {
  heading(doc, title);
  ReportTable t(QStringLiteral("<40%|<60%"), TableBorder::All);
  t.setFont(font(10));
  for (const auto& [label, value] : rows) {
    ReportRow& r = t.addRow({label, value});
    r.cells[1].font.bold = 1;
  }
  doc.addTable(t);
  doc.paragraph(QString());
}

QString joined(const QString& a, const QString& sep, const QString& b) {
  return a.isEmpty() ? b : a + sep + b;
}

}  // namespace

void Obrazac(ReportDocument& doc, const SyLibClsCompany& c, const poslovni_prostor::Prostor& p,
             const poslovni_prostor::Proizvodac& proizvodac) {
  ReportTable title(QStringLiteral("<100%"));
  title.setFont(font(12, true));
  title.addRow({QStringLiteral("OBRAZAC PRIJAVE PODATAKA U SUSTAVU FISKALIZACIJE")});
  doc.addTable(title);
  doc.paragraph(QString());
  const QString adresaFirme =
      joined(c.CompanyUli.trimmed(), QStringLiteral(", "),
             (c.CompanyPtt.trimmed() + QLatin1Char(' ') + c.CompanyMje.trimmed()).trimmed());
  const QString ulica = (p.ulica + QLatin1Char(' ') + p.kucniBroj + p.kucniBrojDodatak).trimmed();
  const QString adresaProstora =
      p.postoji ? joined(p.ulica.isEmpty() ? QString() : ulica, QStringLiteral(", "),
                         (p.naselje + QLatin1Char(' ') + p.opcina).trimmed())
                : QString();
  section(doc, QStringLiteral("Podaci o obvezniku fiskalizacije:"),
          {{QStringLiteral("OIB"), c.CompanyOib.trimmed()},
           {QStringLiteral("Ime i prezime/Naziv"),
            (c.CompanyNaz.trimmed() + QLatin1Char(' ') + c.CompanyOpi.trimmed()).trimmed()},
           {QStringLiteral("Adresa"), adresaFirme},
           {QStringLiteral("Oznaka poslovnog prostora"), p.postoji ? p.oznaka : QString()},
           {QStringLiteral("Adresa poslovnog prostora"), adresaProstora},
           {QStringLiteral("Tip poslovnog prostora"), QString()},
           {QStringLiteral("Vrsta djelatnosti koja se obavlja u poslovnom prostoru"), QString()},
           {QStringLiteral("Radno vrijeme i radni dani"), p.radnoVrijeme},
           {QStringLiteral("Datum otvaranja poslovnog prostora"), QString()},
           {QStringLiteral("Datum zatvaranja poslovnog prostora"), QString()},
           {QStringLiteral("Status poslovnog prostora"), QString()}});
  const QList<std::pair<QString, QString>> software{
      {QStringLiteral("OIB"), proizvodac.oib},
      {QStringLiteral("Ime i prezime/Naziv"), proizvodac.naziv},
      {QStringLiteral("Adresa"), proizvodac.adresa}};
  section(doc, QStringLiteral("Podaci o proizvođaču programskog rješenja:"), software);
  section(doc, QStringLiteral("Podaci o održavatelju programskog rješenja:"), software);
  heading(doc, QStringLiteral("NAPOMENA*:"));
  ReportTable note(QStringLiteral("<100%"), TableBorder::Box);
  note.addRow({QStringLiteral("\n\n\n\n")});
  doc.addTable(note);
  doc.paragraph(QString());
  ReportTable foot(QStringLiteral("<100%"));
  foot.setFont(font(10, false, true));
  for (const char* line :
       {"* Ako je proizvođač i/ili održavatelj programskog rješenja strana fizička ili pravna "
        "osoba koja u",
        "Republici Hrvatskoj nema dodijeljen OIB, upisuju se podaci te osobe koji obvezno moraju "
        "sadržavati",
        "ime i prezime/naziv, adresu, oznaku države i identifikacijski broj strane fizičke ili "
        "pravne osobe iz",
        "države u kojoj ista ima poslovni nastan"})
    foot.addRow({QString::fromUtf8(line)});
  doc.addTable(foot);
}

}  // namespace prijava_ispis

void sy_cispurh_trg_print::Form_Init(const QString& pvar_jed, Recordset* prsSFPP) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  sy_cispurh_trg_print w(pvar_jed, prsSFPP, QApplication::activeWindow());
  w.ShowModal();
}

sy_cispurh_trg_print::sy_cispurh_trg_print(const QString& jed, Recordset* prsSFPP, QWidget* parent)
    : ReportWindow(parent), jed_(jed), prsSFPP_(prsSFPP) {
  setObjectName(QStringLiteral("sy_cispurh_trg_print"));
  setWindowTitle(QStringLiteral("Obrazac prijave podataka u sustav fiskalizacije - ispis"));
  addPrintButtons();
  connect(this, &ReportWindow::toolbarClicked, this, &sy_cispurh_trg_print::onToolbar);
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
}

sy_cispurh_trg_print::~sy_cispurh_trg_print() = default;

void sy_cispurh_trg_print::showEvent(QShowEvent* e) {
  ReportWindow::showEvent(e);
  Ispis();
}

void sy_cispurh_trg_print::Ispis() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setStatusText(QStringLiteral("Kreiranje liste u toku! Pritisnite tipku ESC za prekid..."));
  poslovni_prostor::Prostor p;
  QString why;
  DbConnection* conn = app().dbCompany ? &app().dbCompany->Connection() : nullptr;
  if (conn && !poslovni_prostor::Procitaj(*conn, jed_, &p, &why))
    app().err.Log(-1, why, objectName(), QStringLiteral("Ispis"), objectName());
  doc.clear();
  for (int* m : {&doc.pageSetup.marginLeft, &doc.pageSetup.marginTop, &doc.pageSetup.marginRight,
                 &doc.pageSetup.marginBottom})
    *m = 720;
  doc.font.size = 10;
  doc.setHeaderText(QString());
  doc.setFooterText(sy_util::VerzijaProgramaTekst());
  doc.startDoc();
  static const SyLibClsCompany none;
  prijava_ispis::Obrazac(doc, app().company ? *app().company : none, p,
                         poslovni_prostor::ProizvodacIzPostavki(conn));
  doc.endDoc();
  setStatusText(QString());
  chkb_vsp_state->setChecked(false);
  chkb_vsp_state->setChecked(true);
  QApplication::restoreOverrideCursor();
}

void sy_cispurh_trg_print::onToolbar(const QString& key) {
  if (key == QLatin1String("tbpdf"))
    sy_util::ReportSaveAs(*this, cdlg_vsp, QStringLiteral("IZV300302"));
}
