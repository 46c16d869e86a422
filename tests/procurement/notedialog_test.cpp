#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/forms/na_e_ur9.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::onModal;

namespace {

// Documents 15 (posted, paid) and 17 (posted, paid on the empty date) of unit 01, kind KAL.
void twoHeaders(ProcDb& d) {
  for (const auto& [rbr, paid] :
       {std::pair{15, QDate(2024, 7, 9)}, std::pair{17, QDate(1899, 12, 30)}})
    ASSERT_TRUE(d.insert("ZNAB2024", {{"ZNAB_JED", "01"},
                                      {"ZNAB_ISP", "KAL"},
                                      {"ZNAB_RBR", rbr},
                                      {"ZNAB_DAT", QDateTime(QDate(2024, 7, 2), QTime(0, 0))},
                                      {"ZNAB_PAR", "1"},
                                      {"ZNAB_NAP", "stara"},
                                      {"ZNAB_FIN", "FZGP/5"},
                                      {"ZNAB_IZNPLA", QVariant::fromValue(money(50))},
                                      {"ZNAB_DATPLA", QDateTime(paid, QTime(0, 0))}}));
}

QStringList row(ProcDb& d, int rbr) {
  return d.column(
      "SELECT ZNAB_NAP || '|' || COALESCE(ZNAB_FIN, '') || '|' || "
      "CAST(CAST(ZNAB_IZNPLA * 100 AS INTEGER) AS VARCHAR(20)) || '|' || "
      "COALESCE(CAST(ZNAB_DATPLA AS VARCHAR(30)), 'null') FROM ZNAB2024 WHERE ZNAB_RBR = ?",
      {rbr});
}

void setText(QWidget* dlg, const char* name, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QString::fromLatin1(name));
  ASSERT_NE(box, nullptr) << name;
  box->setText(text);
}

}  // namespace

// Note mode with payment tracking: the note is cut to 255, the posting mark stays whatever the
// hidden field holds, the empty payment date opens empty and an emptied one is written as null;
// the other document is untouched.
TEST_P(ProcTest, NoteDialogWritesTheNoteAndPaymentButNeverTheMark) {
  twoHeaders(*d);
  app().session.settings.DCFG_TRG_NAPLATARAC = 1;
  Recordset& l = list();
  ASSERT_TRUE(l.Find("ZNAB_RBR = 17"));
  const QString longNote = QString(300, QChar(u'č'));
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Napomena...");
    EXPECT_FALSE(child<QWidget>(w, "tdbt_znab_fin")->isVisible());
    EXPECT_TRUE(child<QWidget>(w, "cbox_znab_vrspla")->isVisible());
    EXPECT_TRUE(child<TdbDate>(w, "tdbd_znab_datpla")->isNull());
    EXPECT_EQ(child<TdbNumber>(w, "tdbn_znab_iznpla")->value().toDouble(), 50.0);
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "tdbt_znab_nap"));
    setText(w, "tdbt_znab_nap", longNote);
    setText(w, "tdbt_znab_fin", "");
    child<TdbNumber>(w, "tdbn_znab_iznpla")->setValue(123.45);
    QTest::keyClick(w, Qt::Key_PageDown);
  });
  na_e_ur9 dlg;
  EXPECT_TRUE(dlg.Isprava_Napomena(l));
  app().session.settings.DCFG_TRG_NAPLATARAC = 0;
  EXPECT_EQ(row(*d, 17), QStringList{longNote.left(255) + "|FZGP/5|12345|null"});
  EXPECT_EQ(row(*d, 15).value(0).section('|', 0, 2), "stara|FZGP/5|5000");
}

// Correction mode without payment tracking starts on the mark; emptying it writes an empty
// mark and leaves the payment as it was; Esc writes nothing.
TEST_P(ProcTest, CorrectionDialogEmptiesTheMarkAndCancelWritesNothing) {
  twoHeaders(*d);
  Recordset& l = list();
  ASSERT_TRUE(l.Find("ZNAB_RBR = 15"));
  const QStringList before = row(*d, 15);
  onModal([&](QWidget* w) {
    setText(w, "tdbt_znab_fin", "");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  {
    na_e_ur9 dlg;
    EXPECT_FALSE(dlg.Isprava_Shift_Edit(l));
  }
  EXPECT_EQ(row(*d, 15), before);

  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Ispravak...");
    EXPECT_FALSE(child<QWidget>(w, "tdbn_znab_iznpla")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "tdbt_znab_fin"));
    setText(w, "tdbt_znab_fin", "");
    setText(w, "tdbt_znab_nap", "ispravljeno");
    QTest::keyClick(w, Qt::Key_PageDown);
  });
  na_e_ur9 dlg;
  EXPECT_TRUE(dlg.Isprava_Shift_Edit(l));
  EXPECT_EQ(row(*d, 15).value(0).section('|', 0, 2), "ispravljeno||5000");
  EXPECT_EQ(row(*d, 15).value(0).section('|', 3), before.value(0).section('|', 3));
}
