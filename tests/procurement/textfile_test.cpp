#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/documents/procline.h"
#include "procurement/documents/proctextfile.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur2exp.h"
#include "procurement/forms/na_e_ur2imp.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::onModal;

namespace {

double at(const Recordset& rs, int row, const char* field) {
  const QVariant v = rs.ValueAt(row, rs.FieldIndex(QLatin1String(field)));
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
}
QString textAt(const Recordset& rs, int row, const char* field) {
  return rs.ValueAt(row, rs.FieldIndex(QLatin1String(field))).toString().trimmed();
}

std::unique_ptr<Recordset> linesOf(std::initializer_list<std::pair<const char*, double>> lines) {
  auto rs = procdoc::TmpRs991();
  for (const auto& [art, kol] : lines) {
    procline::Stavka s;
    s.poz = procline::SljedecaPozicija(*rs);
    s.l.art = QString::fromUtf8(art);
    s.l.kol = kol;
    EXPECT_TRUE(procline::Upisi(*rs, s, true, {}));
  }
  return rs;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList preview(QWidget* dlg) {
  QStringList rows;
  auto* list = child<QTreeWidget>(dlg, "lview_ascii_file");
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* it = list->topLevelItem(i);
    rows << it->text(0) + QLatin1Char('|') + it->text(1) + QLatin1Char('|') + it->text(2);
  }
  return rows;
}

void setPath(QWidget* dlg, const QString& path) {
  child<TdbText>(dlg, "tdbt_ascii_file")->setValue(path);
}

void click(QWidget* dlg, const char* button) {
  child<QPushButton>(dlg, QLatin1String(button))->click();
}

}  // namespace

// The export writes the names line and each line's code and quantity with two decimals and a
// point, CR LF, in windows-1250, over an older file of that name; an empty document gives an
// empty file; a path that cannot be written is reported and leaves no success message.
TEST_P(ProcTest, ExportWritesTheLinesOfADocument) {
  ASSERT_TRUE(d->insert("DART", {{"DART_SIF", "ŽITO"}, {"DART_NAZ", "Žito"}, {"DART_TIP", "R"}}));
  const auto two = linesOf({{"A1", 1.234}, {"ŽITO", 2.675}});
  const auto none = linesOf({});
  const QString path = d->t.path("izvoz.txt");
  const QString title = QStringLiteral("Izvoz podataka u datoteku?");
  struct Case {
    Recordset* lines;
    QString path;
    QByteArray file;
    QStringList shown;
  };
  const Case cases[] = {
      {two.get(),
       path,
       QByteArray("POLJE1\tPOLJE2\r\nA1\t1.23\r\n\x8EITO\t2.68\r\n"),
       {title, QStringLiteral("Kreirana je datoteka: ") + path +
                   QStringLiteral("\r\nExportirano slogova:2")}},
      {none.get(),
       path,
       QByteArray(),
       {title, QStringLiteral("Kreirana je datoteka: ") + path +
                   QStringLiteral("\r\nExportirano slogova:0")}},
  };
  // "..." proposes the default name in the program folder and takes the file chosen.
  onModal([&](QWidget* w) {
    onModal([&](QWidget* chooser) {
      auto* fd = qobject_cast<QFileDialog*>(chooser);
      ASSERT_NE(fd, nullptr);
      EXPECT_EQ(fd->windowTitle(), QStringLiteral("Exportiraj podatke kao TXT datoteku"));
      EXPECT_EQ(fd->selectedFiles().value(0),
                QDir(d->t.dataDir()).filePath(QStringLiteral("PNAB202401KAL25.TXT")));
      child<QLineEdit>(fd, "fileNameEdit")->setText(path);
      QMetaObject::invokeMethod(fd, "accept");
    });
    click(w, "cmdb_ascii_file");
    EXPECT_EQ(child<TdbText>(w, "tdbt_ascii_file")->text(), path);
    w->close();
  });
  na_e_ur2exp::Form_Init(QStringLiteral("01"), QStringLiteral("KAL"), 25, *two);

  ASSERT_TRUE(writeFile(path, "stari sadržaj koji je dulji od novoga"));
  for (const Case& c : cases) {
    d->t.answers = {SyLibClsMsg::Yes};
    onModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QStringLiteral("Izvoz pozicija u txt datoteku"));
      EXPECT_EQ(child<TdbText>(w, "tdbt_ascii_file")->text(),
                QDir(d->t.dataDir()).filePath(QStringLiteral("TEMP/PNAB202401KAL25.TXT")));
      EXPECT_TRUE(QDir(d->t.dataDir()).exists(QStringLiteral("TEMP")));
      EXPECT_EQ(child<QComboBox>(w, "cbox_exportfile_delimiter")->currentText(), "{Tab}");
      setPath(w, c.path);
      click(w, "cmdb_ascii_export");
      EXPECT_FALSE(child<QPushButton>(w, "cmdb_ascii_export")->isEnabled());
      EXPECT_TRUE(child<QPushButton>(w, "cmdb_ascii_zatvori")->isEnabled());
      EXPECT_EQ(child<TdbText>(w, "tdbt_ascii_file")->text(), QString());
      click(w, "cmdb_ascii_zatvori");
      EXPECT_FALSE(w->isVisible());
    });
    na_e_ur2exp::Form_Init(QStringLiteral("01"), QStringLiteral("KAL"), 25, *c.lines);
    EXPECT_EQ(bytesOf(c.path), c.file);
    EXPECT_EQ(shown(), c.shown);
  }

  // No: nothing written. A folder that does not exist: the failure is reported, nothing else.
  const QString missing = d->t.path("nema/izvoz.txt");
  for (int answer : {int(SyLibClsMsg::No), int(SyLibClsMsg::Yes)}) {
    d->t.answers = {answer};
    onModal([&](QWidget* w) {
      setPath(w, missing);
      click(w, "cmdb_ascii_export");
      w->close();
    });
    na_e_ur2exp::Form_Init(QStringLiteral("01"), QStringLiteral("KAL"), 25, *two);
    const QStringList p = shown();
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_EQ(p.size(), answer == SyLibClsMsg::Yes ? 2 : 1);
    if (answer == SyLibClsMsg::Yes) {
      EXPECT_TRUE(p[1].contains(missing)) << p[1];
      EXPECT_FALSE(p[1].contains(QStringLiteral("Kreirana je datoteka")));
      EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("Pozicije_Izvezi in na_e_ur2exp")));
    }
  }
}

// A file read back into the header's working lines: the preview shows each code as the article
// table knows it (by code, EAN or, when allowed, an additional EAN), marks unknown articles and
// quantities that are no number; the import adds a line per found article priced from the
// unit's price list (all 0 without a row, with the article's tax code) and the totals follow.
TEST_P(ProcTest, ImportAddsTheLinesOfAFileToTheHeader) {
  ASSERT_TRUE(d->insert("DEAN", {{"DEAN_EAN", "99901"}, {"DEAN_ART", "A3"}}));
  const QString path = d->t.path("uvoz.txt");
  ASSERT_TRUE(writeFile(path,
                        "POLJE1\tPOLJE2\r\n"
                        "A1\t1.23\r\n"
                        "385000A2\t2,5\r\n"
                        "A6\t3.00\r\n"
                        "ZZ\t1\r\n"
                        "99901\tx4\r\n"
                        "samo jedno polje\r\n"));
  const QStringList expected{
      "A1|1.23|Artikl A1",
      "A2|2,5|Artikl A2",
      "A6|3.00|Artikl A6",
      "ZZ|1|GREŠKA - artikl nije pronađen u datoteci artikala",
      "A3|x4|Artikl A3GREŠKA - količina",
  };
  na_e_ur1 form;
  onModal([&](QWidget* header) {
    onModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QStringLiteral("Uvoz pozicija iz datoteke"));
      EXPECT_TRUE(child<QCheckBox>(w, "chkb_importfile_header")->isChecked());
      EXPECT_EQ(child<QComboBox>(w, "cbox_importfile_delimiter")->currentText(), "{Tab}");
      EXPECT_FALSE(child<QPushButton>(w, "cmdb_ascii_import")->isEnabled());
      setPath(w, path);
      app().session.settings.DCFG_TRG_ADDEAN = 0;
      click(w, "cmdb_ascii_file_ucitaj");
      EXPECT_EQ(preview(w).value(4),
                "99901|x4|GREŠKA - artikl nije pronađen u datoteci artikalaGREŠKA - količina");
      app().session.settings.DCFG_TRG_ADDEAN = 1;
      click(w, "cmdb_ascii_file_ucitaj");
      EXPECT_EQ(preview(w), expected);
      EXPECT_TRUE(child<QPushButton>(w, "cmdb_ascii_import")->isEnabled());
      EXPECT_EQ(shown(), QStringList());
      d->t.answers = {SyLibClsMsg::Yes};
      click(w, "cmdb_ascii_import");
      EXPECT_EQ(shown(),
                (QStringList{"Uvoz podataka u bazu?", "Import podataka uspješno završen!"}));
      EXPECT_FALSE(child<QPushButton>(w, "cmdb_ascii_import")->isEnabled());
      EXPECT_EQ(child<TdbText>(w, "tdbt_ascii_file")->text(), QString());
      click(w, "cmdb_ascii_zatvori");
    });
    na_e_ur2imp::Form_Init(form);
    app().session.settings.DCFG_TRG_ADDEAN = 0;

    const Recordset& l = form.Lines();
    ASSERT_EQ(l.RecordCount(), 4);
    struct Line {
      const char* art;
      double kol, bfc, sr, nv, cbp, vsp;
      const char* por;
    };
    const Line lines[] = {{"A1", 1.23, 0, 0, 0, 0, 0, "P25"},
                          {"A2", 2.5, 0, 0, 0, 0, 0, "P13"},
                          {"A6", 3, 12, 10, 32.4, 13, 48.75, "P25"},
                          {"A3", 0, 0, 0, 0, 0, 0, "P05"}};
    for (int i = 0; i < 4; ++i) {
      const Line& e = lines[i];
      SCOPED_TRACE(e.art);
      EXPECT_EQ(at(l, i, "PNAB_POZ"), i + 1);
      EXPECT_EQ(textAt(l, i, "PNAB_ART"), QLatin1String(e.art));
      EXPECT_FLOAT_EQ(float(at(l, i, "PNAB_KOL")), float(e.kol));
      EXPECT_DOUBLE_EQ(at(l, i, "PNAB_BFC"), e.bfc);
      EXPECT_FLOAT_EQ(float(at(l, i, "PNAB_SR")), float(e.sr));
      EXPECT_DOUBLE_EQ(at(l, i, "PNAB_NV"), e.nv);
      EXPECT_DOUBLE_EQ(at(l, i, "PNAB_CBP"), e.cbp);
      EXPECT_DOUBLE_EQ(at(l, i, "PNAB_CSP"), e.cbp == 0 ? 0 : 16.25);
      EXPECT_DOUBLE_EQ(at(l, i, "PNAB_VSP"), e.vsp);
      EXPECT_FLOAT_EQ(float(at(l, i, "PNAB_STP")), e.cbp == 0 ? 0.f : 25.f);
      EXPECT_EQ(textAt(l, i, "PNAB_POR"), QLatin1String(e.por));
    }
    EXPECT_DOUBLE_EQ(child<TdbNumber>(header, "tdbn_uk_nv")->toDouble(), 32.4);
    EXPECT_DOUBLE_EQ(child<TdbNumber>(header, "tdbn_uk_vsp")->toDouble(), 48.75);
    EXPECT_TRUE(form.chkb_update->isChecked());
    form.chkb_update->setChecked(false);
    header->close();
  });
  form.Isprava_Add(list(), QStringLiteral("01"), QStringLiteral("KAL"));
}

// What the preview refuses: a missing file, a first line that holds no field names, a file that
// ends after its names line (logged, the import stays off); with the names box off the names line
// is a row like any other.
TEST_P(ProcTest, ImportPreviewRefusals) {
  const QString names = d->t.path("imena.txt");
  const QString single = d->t.path("jedno.txt");
  ASSERT_TRUE(writeFile(names, "POLJE1;POLJE2\r\n"));
  ASSERT_TRUE(writeFile(single, "POLJE1\r\nA1;2\r\n"));
  na_e_ur1 form;
  onModal([&](QWidget* header) {
    onModal([&](QWidget* w) {
      child<QComboBox>(w, "cbox_importfile_delimiter")->setCurrentText(";");
      auto* import = child<QPushButton>(w, "cmdb_ascii_import");
      setPath(w, d->t.path("nema.txt"));
      click(w, "cmdb_ascii_file_ucitaj");
      EXPECT_EQ(shown(), QStringList{"Tekst datoteka ne postoji!"});
      // The import checks the file again (the button is off until a file was read).
      qobject_cast<na_e_ur2imp*>(w)->Import();
      EXPECT_EQ(shown(), QStringList{"Tekst datoteka ne postoji!"});

      setPath(w, single);
      click(w, "cmdb_ascii_file_ucitaj");
      EXPECT_EQ(shown(), QStringList{"Prva linija datoteke mora sadržavati nazive polja tabele!"});
      EXPECT_EQ(preview(w), QStringList());

      child<QCheckBox>(w, "chkb_importfile_header")->setChecked(false);
      setPath(w, names);
      click(w, "cmdb_ascii_file_ucitaj");
      EXPECT_EQ(preview(w), QStringList{"POLJE1|POLJE2|GREŠKA - artikl nije pronađen u datoteci "
                                        "artikalaGREŠKA - količina"});
      EXPECT_TRUE(import->isEnabled());

      child<QCheckBox>(w, "chkb_importfile_header")->setChecked(true);
      click(w, "cmdb_ascii_file_ucitaj");
      const QStringList p = shown();
      ASSERT_EQ(p.size(), 1);
      EXPECT_TRUE(p[0].contains("cmdb_ascii_file_ucitaj_Click in na_e_ur2imp")) << p[0];
      EXPECT_EQ(preview(w), QStringList());
      EXPECT_FALSE(import->isEnabled());
      w->close();
    });
    na_e_ur2imp::Form_Init(form);
    EXPECT_EQ(form.Lines().RecordCount(), 0);
    header->close();
  });
  form.Isprava_Add(list(), QStringLiteral("01"), QStringLiteral("KAL"));
}

// The import's names box and separator follow the customer profile.
TEST_P(ProcTest, ImportDefaultsFollowTheProfile) {
  struct Case {
    int profile;
    bool header;
    const char* separator;
  };
  na_e_ur1 form;
  for (const Case& c : {Case{5, true, ";"}, Case{7, false, ","}, Case{2, true, "{Tab}"}}) {
    app().session.settings.DCFG_KOR = c.profile;
    na_e_ur2imp dlg(form);
    EXPECT_EQ(dlg.header->isChecked(), c.header) << c.profile;
    EXPECT_EQ(dlg.divider->currentText(), QLatin1String(c.separator)) << c.profile;
    EXPECT_FALSE(dlg.action->isEnabled());
  }
}
