#include "report/reportoutput.h"
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include "company/sylibclscompany.h"
#include "report/reporttable.h"
#include "report/reportwindow.h"
#include "reporttools.h"
#include "support/testcontext.h"
#include "support/viewerstub.h"

namespace {

SyLibClsCompany company(const char* drz, const char* ptt, const char* mje, const char* oib) {
  SyLibClsCompany c;
  c.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  c.CompanyUli = QStringLiteral("Vukovarska 12");
  c.CompanyDrz = QString::fromUtf8(drz);
  c.CompanyPtt = QString::fromUtf8(ptt);
  c.CompanyMje = QString::fromUtf8(mje);
  c.CompanyOib = QString::fromUtf8(oib);
  return c;
}

// A shown report window holding a finished list of `rows` rows.
void buildList(ReportWindow& w, int rows) {
  w.addStandardButtons();
  w.resize(900, 700);
  w.show();
  w.doc.setHeaderText(QStringLiteral("Žitar d.o.o.||Stranica: %d"));
  w.doc.startDoc();
  for (int i = 1; i <= rows; ++i) {
    ReportTable t(QStringLiteral("<+20%|<+80%"), TableBorder::BoxColumns);
    t.addRow({QStringLiteral("%1.").arg(i), QStringLiteral("Tablica broj %1").arg(i)});
    w.doc.addTable(t);
  }
  w.doc.endDoc();
}

}  // namespace

TEST(ReportOutput, HeaderTextByCountryAndOptions) {
  const QDateTime now(QDate(2024, 3, 5), QTime(7, 9, 30));
  struct Case {
    SyLibClsCompany c;
    int country;
    int datum;
    const char* expected;
  };
  const Case cases[] = {
      {company(" HR ", "31000", "Osijek", " 12345678901 "), 1, 1,
       "Žitar d.o.o.\nHR-31000 Osijek, Vukovarska 12\nOIB: 12345678901||Datum: "
       "05.03.2024\nVrijeme: 07:09\nStranica: %d"},
      {company("", "31000", "Osijek", ""), 1, 0,
       "Žitar d.o.o.\n31000 Osijek, Vukovarska 12\n||\n\nStranica: %d"},
      {company("", "", "", ""), 6, 0, "Žitar d.o.o.\nVukovarska 12\n||\n\nStranica: %d"},
      {company("BA", "71000", "Sarajevo", "999"), 2, 0,
       "Žitar d.o.o.\nVukovarska 12\n71000 Sarajevo||\n\nStranica: %d"},
      {company("BA", "", "Sarajevo", "999"), 3, 1,
       "Žitar d.o.o.\nVukovarska 12\nSarajevo||Datum: 05.03.2024\nVrijeme: 07:09\nStranica: %d"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sy_util::ReportHeaderText(c.c, c.country, c.datum, now),
              QString::fromUtf8(c.expected))
        << c.expected;
}

TEST(ReportOutput, FooterTextCarriesTheVersionOnlyWhenAsked) {
  EXPECT_EQ(sy_util::ReportFooterText(QStringLiteral("IZV100261"), 0),
            QStringLiteral("IZV100261||"));
  EXPECT_EQ(sy_util::ReportFooterText(QStringLiteral("IZV100261"), 2),
            QStringLiteral("IZV100261||"));
  EXPECT_EQ(sy_util::ReportFooterText(QStringLiteral("IZV100261"), 1),
            QStringLiteral("IZV100261|Nostrel %1|").arg(QStringLiteral(KORVENA_VERSION)));
}

TEST(ReportOutput, SaveAsWritesThePdfOrCopiesTheRtf) {
  TestContext tc;
  ReportWindow w;
  w.pdfViewer = writeViewerStub(tc.dataDir());
  w.doc.exportFile = tc.path(QStringLiteral("report.rtf"));
  buildList(w, 120);

  // Cancelled: nothing written, nothing opened.
  w.cdlg_vsp.responder = [](ReportFileDialog&) { return false; };
  sy_util::ReportSaveAs(w, w.cdlg_vsp, QStringLiteral("IZV100261"));
  EXPECT_FALSE(QFile::exists(QDir(tc.dataDir()).filePath(QStringLiteral("TEMP/IZV100261.pdf"))));

  // PDF under the proposed name, replacing an older file; it opens in the viewer.
  QString title, initDir, filter;
  const QString pdf = tc.path(QStringLiteral("lista tabela.pdf"));
  {
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stari");
  }
  w.cdlg_vsp.responder = [&](ReportFileDialog& d) {
    title = d.DialogTitle;
    initDir = d.InitDir;
    filter = d.Filter;
    EXPECT_EQ(d.FileName, QStringLiteral("IZV100261"));
    d.FileName = pdf;
    d.FilterIndex = 1;
    return true;
  };
  sy_util::ReportSaveAs(w, w.cdlg_vsp, QStringLiteral("IZV100261"));
  EXPECT_EQ(title, QStringLiteral("Pohrani listu kao"));
  EXPECT_EQ(initDir, QDir(tc.dataDir()).filePath(QStringLiteral("TEMP")));
  EXPECT_EQ(filter, QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf|Rich Text Format (*.rtf)|*.rtf"));
  EXPECT_EQ(viewerArgs(tc.dataDir()), QStringList{pdf});
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Tablica broj 120")));
  EXPECT_EQ(pdfPageCount(pdf), w.doc.pageCount());

  // RTF: the copy written while the list was built.
  const QString rtf = tc.path(QStringLiteral("lista.rtf"));
  w.cdlg_vsp.responder = [&](ReportFileDialog& d) {
    d.FileName = rtf;
    d.FilterIndex = 2;
    return true;
  };
  sy_util::ReportSaveAs(w, w.cdlg_vsp, QStringLiteral("IZV100261"));
  EXPECT_TRUE(rtfText(rtf).contains(QStringLiteral("Tablica broj 77")));

  // A hidden preview writes nothing.
  const QString silent = tc.path(QStringLiteral("tiho.pdf"));
  w.hide();
  sy_util::ReportToPdfPath(w, silent);
  EXPECT_FALSE(QFile::exists(silent));
}

TEST(ReportOutput, PdfRoutesWriteDirectly) {
  TestContext tc;
  ReportWindow w;
  w.pdfViewer = writeViewerStub(tc.dataDir());
  buildList(w, 10);

  // Silent route: the given path, an older file replaced.
  const QString silent = tc.path(QStringLiteral("RAC_1_R1_5.pdf"));
  {
    QFile old(silent);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stari");
  }
  sy_util::ReportToPdfPath(w, silent);
  EXPECT_TRUE(pdfText(silent).contains(QStringLiteral("Tablica broj 10")));

  // Route 2: dialog in the TEMP folder (created), a file name relative to it, then the viewer.
  w.cdlg_vsp.responder = [](ReportFileDialog& d) {
    EXPECT_EQ(d.Filter, QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf"));
    EXPECT_TRUE(QDir(d.InitDir).exists());
    d.FileName = QStringLiteral("IZV100261.pdf");
    return true;
  };
  w.exportPdf(2, QStringLiteral("IZV100261"));
  const QString inTemp = QDir(tc.dataDir()).filePath(QStringLiteral("TEMP/IZV100261.pdf"));
  EXPECT_TRUE(pdfText(inTemp).contains(QStringLiteral("Tablica broj 3")));
  EXPECT_EQ(viewerArgs(tc.dataDir()), QStringList{inTemp});

  // Route 1: the file is asked for with no proposed name; no viewer.
  QFile::remove(tc.path(QStringLiteral("args.txt")));
  const QString route1 = tc.path(QStringLiteral("ms.pdf"));
  w.cdlg_vsp.responder = [&](ReportFileDialog& d) {
    EXPECT_TRUE(d.FileName.isEmpty());
    d.FileName = route1;
    return true;
  };
  w.exportPdf(1, QStringLiteral("IZV100261"));
  EXPECT_EQ(pdfPageCount(route1), 1);
  EXPECT_FALSE(QFile::exists(tc.path(QStringLiteral("args.txt"))));
}

TEST(ReportOutput, PrintDialogPrintsTheChosenPages) {
  TestContext tc;
  ReportWindow w;
  buildList(w, 150);
  ASSERT_GE(w.doc.pageCount(), 3);
  const QString out = tc.path(QStringLiteral("print.pdf"));
  w.printDialogResponder = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(out);
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(2, 3);
    return true;
  };
  ASSERT_TRUE(w.printWithDialog());
  EXPECT_EQ(pdfPageCount(out), 2);
  const QString text = pdfText(out);
  EXPECT_TRUE(text.contains(QStringLiteral("Stranica: 2")));
  EXPECT_FALSE(text.contains(QStringLiteral("Stranica: 1\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("Tablica broj 1 ")));

  const QString cancelled = tc.path(QStringLiteral("none.pdf"));
  w.printDialogResponder = [&](QPrinter& p) {
    p.setOutputFileName(cancelled);
    return false;
  };
  EXPECT_FALSE(w.printWithDialog());
  EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(ReportOutput, ToolbarFollowsTheBuildAndEscStopsIt) {
  TestContext tc;
  ReportWindow w;
  w.addStandardButtons();
  w.show();
  QString statusWhileBuilding;
  bool printWhileBuilding = true, setupWhileBuilding = false;
  int rows = 0;
  w.doc.onPageStart = [&](ReportDocument&) {
    statusWhileBuilding = w.statusText();
    printWhileBuilding = w.button(QStringLiteral("tbprint"))->isEnabled();
    setupWhileBuilding = w.button(QStringLiteral("tbsetup"))->isEnabled();
  };
  w.doc.startDoc();
  for (int i = 0; i < 5000; ++i) {
    w.doc.paragraph(QStringLiteral("red %1").arg(i));
    ++rows;
    if (i == 300) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&w, &esc);
    }
    if (!w.doc.keepGoing()) break;
  }
  w.doc.endDoc();
  EXPECT_EQ(rows, 301);
  EXPECT_TRUE(w.isVisible()) << "Esc while building stops the list, it does not close the window";
  EXPECT_EQ(statusWhileBuilding,
            QStringLiteral("Kreiranje liste u toku! Pritisnite tipku ESC za prekid..."));
  EXPECT_FALSE(printWhileBuilding);
  EXPECT_TRUE(setupWhileBuilding);
  EXPECT_EQ(w.statusText(), QString());
  EXPECT_TRUE(w.button(QStringLiteral("tbprint"))->isEnabled());
  EXPECT_FALSE(w.button(QStringLiteral("tbxls"))->isEnabled()) << "no side table";
  EXPECT_FALSE(w.button(QStringLiteral("tbhelp"))->isEnabled()) << "there is no help to show";

  // The hidden state box switches the output buttons.
  w.createXls = true;
  w.chkb_vsp_state->setChecked(true);
  EXPECT_TRUE(w.button(QStringLiteral("tbxls"))->isEnabled());
  w.chkb_vsp_state->setChecked(false);
  EXPECT_FALSE(w.button(QStringLiteral("tbpdf"))->isEnabled());
  EXPECT_FALSE(w.button(QStringLiteral("tbxls"))->isEnabled());
  EXPECT_FALSE(w.button(QStringLiteral("tbprint"))->isEnabled());
  EXPECT_TRUE(w.button(QStringLiteral("tbclose"))->isEnabled());

  // Esc on a finished list closes the window.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &esc);
  EXPECT_FALSE(w.isVisible());
}

TEST(ReportOutput, AltClickShowsAndHidesTheGuideLine) {
  ReportWindow w;
  w.resize(800, 600);
  w.show();
  auto click = [&](Qt::KeyboardModifiers mods) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(50, 120), QPointF(50, 120), Qt::LeftButton,
                  Qt::LeftButton, mods);
    QApplication::sendEvent(w.vsp, &e);
  };
  click(Qt::AltModifier);
  EXPECT_TRUE(w.line_cursor->isVisible());
  EXPECT_EQ(w.vsp->property("Tag").toString(), QStringLiteral("REDLINETRUE"));
  EXPECT_EQ(w.line_cursor->width(), w.width());
  click(Qt::AltModifier);
  EXPECT_FALSE(w.line_cursor->isVisible());
  EXPECT_EQ(w.vsp->property("Tag").toString(), QStringLiteral("REDLINEFALSE"));
  click(Qt::AltModifier);
  click(Qt::NoModifier);
  EXPECT_FALSE(w.line_cursor->isVisible());
}

TEST(ReportOutput, ToolbarPicturesByKeyAndByPosition) {
  ReportWindow w;
  w.addButton(QStringLiteral("tbclose"), QStringLiteral("Zatvori"));
  w.addButton(QStringLiteral("nepoznat"), QStringLiteral("X"));
  sy_util::ReportToolbarSetup(w.tbar_vsp);
  EXPECT_FALSE(w.button(QStringLiteral("tbclose"))->icon().isNull());
  EXPECT_TRUE(w.button(QStringLiteral("nepoznat"))->icon().isNull());
  sy_util::ReportToolbarInit(w.tbar_vsp);
  EXPECT_FALSE(w.button(QStringLiteral("nepoznat"))->icon().isNull());
}

TEST(ReportOutput, PageTextsOfTheRunningProgram) {
  TestContext tc;
  SyLibClsCompany c = company("", "71000", "Sarajevo", "");
  tc.ctx.company = &c;
  tc.ctx.euro.DCFG_DRZ = 2;
  tc.ctx.options.Ispis_DatumListe = 0;
  tc.ctx.options.Ispis_Copyright = 1;
  EXPECT_EQ(sy_util::ReportHeaderText(),
            QStringLiteral("Žitar d.o.o.\nVukovarska 12\n71000 Sarajevo||\n\nStranica: %d"));
  EXPECT_EQ(sy_util::ReportFooterText(QString()),
            QStringLiteral("|Nostrel %1|").arg(QStringLiteral(KORVENA_VERSION)));
  tc.ctx.options.Ispis_Copyright = 0;
  EXPECT_EQ(sy_util::VerzijaProgramaTekst(), QString());
}

// The preview draws the page at the view's top from the document itself, the same pixels the
// page gives drawn on its own, and follows a jump to any page of a long list.
TEST(ReportOutput, PreviewDrawsThePagesInView) {
  ReportWindow w;
  buildList(w, 400);
  ASSERT_GT(w.doc.pageCount(), 5);
  EXPECT_EQ(w.vsp->pageCount(), w.doc.pageCount());
  EXPECT_EQ(w.vsp->currentPage(), 1);
  for (int page : {w.doc.pageCount(), 3}) {
    w.vsp->setCurrentPage(page);
    EXPECT_EQ(w.vsp->currentPage(), page);
    const QImage shown = w.vsp->viewport()->grab().toImage();
    // The page starts 10 pixels in from the left and at the top of the view.
    const double dpi = (w.vsp->viewport()->width() - 20) / w.doc.pageWidth() * kTwipsPerInch;
    const QSize size(int(w.doc.pageWidth() * dpi / kTwipsPerInch), 300);
    QImage alone(size, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
      QPainter p(&alone);
      w.doc.renderPage(p, page - 1, dpi, dpi);
    }
    const QImage top =
        shown.copy(QRect(QPoint(10, 10), size)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(top, alone) << "page " << page;
    int inked = 0;
    for (int y = 0; y < alone.height(); ++y)
      for (int x = 0; x < alone.width(); ++x) inked += alone.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 100) << "page " << page;
  }
}
