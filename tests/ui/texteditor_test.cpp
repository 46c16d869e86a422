#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include "fakemainwindow.h"
#include "support/testcontext.h"
#include "ui/formplacement.h"
#include "ui/rk_e_mtxt.h"
#include "ui/rk_e_rtxt.h"
#include "ui/rk_e_rtxt_logic.h"
#include "ui/sy_color.h"
#include "ui/syfontdialog.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/twips.h"
#include "uitest.h"

namespace {

using uitest::onModal;

class TextEditorTest : public ::testing::Test {
 protected:
  TestContext tc;
};

TEST_F(TextEditorTest, PlainEditorTakesTheBoxAndItsLimitAndGivesTheTextBackOnConfirm) {
  TdbText box;
  box.setMaxLength(250);
  box.setValue(QStringLiteral("Napomena"));
  rk_e_mtxt dlg;
  onModal([&dlg](QWidget* w) {
    EXPECT_EQ(w, &dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Unos teksta (250)"));
    EXPECT_EQ(uitest::focused(), dlg.tdbt_mtxt);
    dlg.tdbt_mtxt->moveCursor(QTextCursor::End);
    uitest::type(QStringLiteral(" o isporuci"));
    uitest::key(Qt::Key_Return);
    uitest::type(QString(300, QLatin1Char('x')));
    EXPECT_EQ(dlg.tdbt_mtxt->text().size(), 250);
    uitest::key(Qt::Key_PageDown);
  });
  dlg.Isprava_Mtxt_Edit(&box);
  EXPECT_TRUE(box.text().startsWith(QStringLiteral("Napomena o isporuci\nxxx")));
  EXPECT_EQ(box.text().size(), 250);
}

TEST_F(TextEditorTest, PlainEditorCancelLeavesTheBoxAsItWas) {
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool confirms;
  };
  const Key keys[] = {{Qt::Key_Escape, Qt::NoModifier, false},
                      {Qt::Key_F10, Qt::ShiftModifier, false},
                      {Qt::Key_F2, Qt::ShiftModifier, true}};
  for (const Key& k : keys) {
    TdbTextMulti box;
    box.setValue(QStringLiteral("staro"));
    rk_e_mtxt dlg;
    onModal([&dlg, k](QWidget*) {
      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Unos teksta (0)"));
      uitest::type(QStringLiteral("novo "));
      uitest::key(k.key, k.mods);
    });
    dlg.Isprava_Mtxt_Edit(&box);
    EXPECT_EQ(box.text(), k.confirms ? QStringLiteral("novo staro") : QStringLiteral("staro"))
        << k.key;
  }
}

TEST_F(TextEditorTest, EditorsSizeThemselvesBesideTheMainWindowsMenu) {
  FakeMainWindow host(tc.ctx);
  host.heightTw = 9000;
  host.widthTw = 30000;
  rk_e_mtxt dlg;
  dlg.show();
  const QSizeF size = sy_util::FormSizeTw(&dlg);
  EXPECT_NEAR(size.height(), 8880, 15);
  EXPECT_NEAR(size.width(), 26400, 15);
  EXPECT_NEAR(sy_twips::FromPixels(&dlg, dlg.frameGeometry().left()), 3600, 15);
  // The buttons sit 600 twips above the bottom, 30 twips either side of the
  // middle.
  const int mid = dlg.width() / 2;
  EXPECT_EQ(dlg.cmdb_uredu->geometry().right() + 1, mid - sy_twips::ToPixels(&dlg, 30));
  EXPECT_EQ(dlg.cmdb_odustani->x(), mid + sy_twips::ToPixels(&dlg, 30));
  EXPECT_EQ(dlg.cmdb_uredu->y(), dlg.height() - sy_twips::ToPixels(&dlg, 600));
}

// A caller's rich text box with "Arial 10.5 " then "Tahoma bold" text.
struct RichCaller {
  RichCaller() {
    sy_rtf::Document d;
    sy_rtf::Paragraph p;
    sy_rtf::CharFormat a;
    a.font = QStringLiteral("Arial");
    a.size = 10.5;
    sy_rtf::CharFormat t = a;
    t.font = QStringLiteral("Tahoma");
    t.bold = true;
    p.runs = {{QStringLiteral("Arial tekst "), a}, {QStringLiteral("Tahoma"), t}};
    d.paragraphs = {p};
    box.setTextRTF(sy_rtf::Write(d));
  }
  SyRichTextBox box;
};

void select(SyRichTextBox* b, int from, int to) {
  QTextCursor c = b->textCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  b->setTextCursor(c);
}

TEST_F(TextEditorTest, RichEditorToolRowFollowsTheSelection) {
  RichCaller caller;
  rk_e_rtxt dlg;
  onModal([&dlg](QWidget*) {
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Unos teksta (rtf)"));
    EXPECT_EQ(uitest::focused(), dlg.rtxt_rtxt);
    EXPECT_FALSE(dlg.cmdb_cut->isEnabled());
    select(dlg.rtxt_rtxt, 0, 5);
    EXPECT_EQ(dlg.lblFontColor->text(), QStringLiteral("Arial 10"));
    EXPECT_TRUE(dlg.cmdb_copy->isEnabled());
    EXPECT_FALSE(dlg.chkb_bold->isChecked());
    select(dlg.rtxt_rtxt, 8, 16);  // both fonts
    EXPECT_EQ(dlg.lblFontColor->text(), QString());
    EXPECT_FALSE(dlg.chkb_bold->isChecked());
    select(dlg.rtxt_rtxt, 12, 18);
    EXPECT_TRUE(dlg.chkb_bold->isChecked());
    EXPECT_EQ(dlg.lblFontColor->text(), QStringLiteral("Tahoma 10"));
    // Italic on the selection through its button, then PgDn in the text
    // confirms.
    select(dlg.rtxt_rtxt, 0, 5);
    dlg.chkb_italic->click();
    EXPECT_EQ(uitest::focused(), dlg.rtxt_rtxt);
    dlg.cmdb_center->click();
    uitest::key(Qt::Key_PageDown);
  });
  dlg.Isprava_Rtxt_Edit(&caller.box);
  const sy_rtf::Document back = sy_rtf::Read(caller.box.TextRTF());
  ASSERT_EQ(back.paragraphs.size(), 1);
  EXPECT_EQ(back.paragraphs[0].align, sy_rtf::AlignCenter);
  EXPECT_EQ(back.paragraphs[0].runs[0].text, QStringLiteral("Arial"));
  EXPECT_TRUE(back.paragraphs[0].runs[0].format.italic);
  EXPECT_FALSE(back.paragraphs[0].runs[1].format.italic);
}

TEST_F(TextEditorTest, RichEditorCopiesWithFormatsAndPastesForeignTextPlain) {
  RichCaller caller;
  const QString before = caller.box.TextRTF();
  rk_e_rtxt dlg;
  onModal([&dlg](QWidget*) {
    // Text from another program comes without formatting: it takes the format
    // where it goes.
    QGuiApplication::clipboard()->setText(QStringLiteral("vani "));
    dlg.rtxt_rtxt->moveCursor(QTextCursor::Start);
    dlg.cmdb_paste->click();
    select(dlg.rtxt_rtxt, 17, 23);
    dlg.cmdb_copy->click();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(m->hasFormat(SyRichTextBox::RtfMime));
    EXPECT_EQ(m->text(), QStringLiteral("Tahoma"));
    dlg.rtxt_rtxt->moveCursor(QTextCursor::Start);
    dlg.cmdb_paste->click();
    EXPECT_EQ(dlg.rtxt_rtxt->toPlainText(), QStringLiteral("Tahomavani Arial tekst Tahoma"));
    select(dlg.rtxt_rtxt, 0, 6);
    EXPECT_TRUE(dlg.chkb_bold->isChecked());  // pasted RTF kept its bold
    EXPECT_EQ(dlg.lblFontColor->text(), QStringLiteral("Tahoma 10"));
    select(dlg.rtxt_rtxt, 6, 10);
    EXPECT_FALSE(dlg.chkb_bold->isChecked());
    EXPECT_EQ(dlg.lblFontColor->text(), QStringLiteral("Arial 10"));
    dlg.cmdb_delete->click();
    uitest::key(Qt::Key_Escape);
  });
  dlg.Isprava_Rtxt_Edit(&caller.box);
  EXPECT_EQ(caller.box.TextRTF(), before);
}

TEST_F(TextEditorTest, RichEditorFontDialogAppliesToTheSelectionAndCollapsesIt) {
  RichCaller caller;
  rk_e_rtxt dlg;
  onModal([&dlg](QWidget*) {
    select(dlg.rtxt_rtxt, 0, 5);
    onModal([](QWidget* w) {
      auto* fd = qobject_cast<SyFontDialog*>(w);
      ASSERT_NE(fd, nullptr);
      EXPECT_EQ(fd->cbox_font->currentText(), QStringLiteral("Arial"));
      EXPECT_EQ(fd->cbox_size->currentText(), QStringLiteral("10.5"));
      fd->cbox_size->setEditText(QStringLiteral("14"));
      fd->chkb_underline->setChecked(true);
      fd->cbox_color->setCurrentIndex(fd->cbox_color->findData(sy_color::RGB(255, 0, 0)));
      uitest::child<QPushButton>(fd, QStringLiteral("cmdb_uredu"))->click();
    });
    dlg.cmdb_font->click();
    EXPECT_FALSE(dlg.rtxt_rtxt->textCursor().hasSelection());
    EXPECT_EQ(dlg.rtxt_rtxt->textCursor().position(), 5);
    select(dlg.rtxt_rtxt, 0, 5);
    EXPECT_TRUE(dlg.chkb_underline->isChecked());
    EXPECT_EQ(dlg.lblFontColor->text(), QStringLiteral("Arial 14"));
    EXPECT_EQ(dlg.lblFontColor->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    dlg.cmdb_uredu->click();
  });
  dlg.Isprava_Rtxt_Edit(&caller.box, QString(), 0);
  const auto runs = sy_rtf::Read(caller.box.TextRTF()).paragraphs.value(0).runs;
  ASSERT_FALSE(runs.isEmpty());
  EXPECT_EQ(runs[0].text, QStringLiteral("Arial"));
  EXPECT_EQ(runs[0].format.size, 14);
  EXPECT_EQ(runs[0].format.color, sy_color::RGB(255, 0, 0));
}

TEST(RichEditorLogic, FontLabelFollowsTheSelection) {
  sy_rtf::CharFormat a;
  a.font = QStringLiteral("Arial");
  a.size = 10.5;
  sy_rtf::CharFormat b = a;
  b.size = 12;
  sy_rtf::CharFormat c = a;
  c.font = QStringLiteral("Tahoma");
  using rk_e_rtxt_logic::FontLabelText;
  using rk_e_rtxt_logic::StyleOf;
  EXPECT_EQ(FontLabelText(StyleOf({a, a})), QStringLiteral("Arial 10"));
  EXPECT_EQ(FontLabelText(StyleOf({a, b})), QStringLiteral("Arial"));
  EXPECT_EQ(FontLabelText(StyleOf({a, c})), QString());
  sy_rtf::CharFormat light = a, dark = a;
  light.color = sy_color::RGB(200, 200, 1);
  dark.color = sy_color::RGB(200, 200, 0);
  using rk_e_rtxt_logic::FontLabelColors;
  EXPECT_EQ(FontLabelColors(StyleOf({light})), std::make_pair(light.color, int(sy_color::Black)));
  EXPECT_EQ(FontLabelColors(StyleOf({dark})), std::make_pair(dark.color, int(sy_color::White)));
  EXPECT_EQ(FontLabelColors(StyleOf({light, dark})),
            std::make_pair(int(sy_color::Black), int(sy_color::White)));
  sy_rtf::CharFormat bold = a;
  bold.bold = true;
  EXPECT_FALSE(StyleOf({a, bold}).bold);
  EXPECT_TRUE(StyleOf({bold, bold}).bold);
}

}  // namespace
